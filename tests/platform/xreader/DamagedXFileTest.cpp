/*
 * Feeds broken ".x" models to the loader and checks that each ends in an error code or a usable
 * model, never in a crash of the test program. The texts are built here, with one damaged face or
 * with far too many open frames, and are read both from memory and from a file in a directory of
 * the test's own. One intact model goes through the same path to show that the rest of the text is
 * sound.
 */
#include "platform/rm/AnimationSet.h"
#include "platform/rm/Frame.h"
#include "platform/rm/XFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A square in a frame, with an animation; `face` is the first of its two faces, as written.
std::string squareWith(const std::string& face)
{
    // The face brings its own closing semicolon, and the second face follows after a comma. With
    // "3;0,1,2;" the list reads "2; 3;0,1,2;, 3;0,2,3;;", which is two triangles over four
    // corners.
    return "xof 0303txt 0032\n"
           "Frame Body {\n"
           "  FrameTransformMatrix { 1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;; }\n"
           "  Mesh Square {\n"
           "    4; -1.0;-1.0;0.0;, -1.0;1.0;0.0;, 1.0;1.0;0.0;, 1.0;-1.0;0.0;;\n"
           "    2; "
        + face
        + ", 3;0,2,3;;\n"
          "  }\n"
          "}\n"
          "AnimationSet Walk { Animation { {Body} AnimationKey { 2; 1; 0;3;0.0,0.0,0.0;;; } } }\n";
}

// Opens frames and closes none. At ten characters a frame, a depth of 100000 gives about a
// megabyte of text.
std::string nestedOpenFrames(int depth)
{
    std::string text = "xof 0303txt 0032\n";
    for (int i = 0; i < depth; ++i)
        text += "Frame F {\n";
    return text;
}

class DamagedXFileTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's directory,
    // which TearDown removes whole.
    fs::path directory = fs::temp_directory_path() / ("damaged-x-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(directory); }
    void TearDown() override { fs::remove_all(directory); }

    std::string write(const std::string& name, const std::string& text) const
    {
        const fs::path path = directory / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a reader gets the path.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // The source only points into the caller's text, which must live until the read returns. Each
    // read also checks that a model comes back exactly when the code is kOk.
    static rm::ResultCode readFromMemory(const std::string& text, std::unique_ptr<rm::XFile>* file = nullptr)
    {
        rm::LoadSource source;
        source.data = text.data();
        source.size = text.size();
        rm::ResultCode error = rm::kOk;
        std::unique_ptr<rm::XFile> read = rm::XFile::read(source, rm::loadFromMemory, &error);
        EXPECT_EQ(read != nullptr, error == rm::kOk);
        if (file)
            *file = std::move(read);
        return error;
    }

    static rm::ResultCode readFile(const std::string& path)
    {
        rm::LoadSource source;
        source.fileName = path;
        rm::ResultCode error = rm::kOk;
        const std::unique_ptr<rm::XFile> read = rm::XFile::read(source, rm::loadFromFile, &error);
        EXPECT_EQ(read != nullptr, error == rm::kOk);
        return error;
    }
};

// Files that crashed the program while the importer ran inside it. With the importer in a process
// of its own each is an ordinary failure, or (where the importer leaves the bad face out) a model
// that passed our checks.
TEST_F(DamagedXFileTest, FilesThatCrashedTheImporterAreLoadFailures)
{
    struct Case {
        const char* what;
        std::string text;
        // True accepts either outcome, kErrBadFile or a model that passes the checks below; false
        // demands kErrBadFile.
        bool mayLoad;
    };
    const Case cases[] = {
        {"a face of 99999999 indices", squareWith("99999999;0,1,2;"), false},
        {"a face of -1 indices", squareWith("-1;0,1,2;"), false},
        {"a face index of -1", squareWith("3;0,-1,2;"), true},
        {"a face index of 2147483647", squareWith("3;0,2147483647,2;"), true},
        {"100000 nested open frames", nestedOpenFrames(100000), false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<rm::XFile> file;
        const rm::ResultCode fromMemory = readFromMemory(c.text, &file);
        const rm::ResultCode fromFile = readFile(write("damaged.x", c.text));
        // The two ways in must agree on the same bytes, so the model read from memory can stand
        // for both in the checks that follow.
        EXPECT_EQ(fromMemory, fromFile) << c.what;
        if (!c.mayLoad || fromMemory != rm::kOk) {
            EXPECT_EQ(fromMemory, rm::kErrBadFile) << c.what;
            continue;
        }
        // Loaded: the one good face is there, and nothing the renderer gets points outside it.
        const auto meshes = file->meshesInOrder();
        ASSERT_EQ(meshes.size(), 1u) << c.what;
        for (const rm::MeshGroup& group : meshes[0].first->groups) {
            // Vertices come three to a triangle. The corners of the square lie at -1 or 1 on each
            // axis, so |x| + |y| is 2 at each of them; a position fetched from outside the mesh
            // would hardly stay within that, and a NaN fails the comparison too.
            EXPECT_EQ(group.vertices.size() % 3, 0u) << c.what;
            for (const rm::MeshVertex& v : group.vertices)
                EXPECT_LE(std::abs(v.position.x) + std::abs(v.position.y), 2.0f) << c.what;
        }
    }
}

// The control for the damaged cases: the same text with a good face loads, and its two triangles
// give 2 * 3 = 6 vertices.
TEST_F(DamagedXFileTest, TheUndamagedSquareLoads)
{
    std::unique_ptr<rm::XFile> file;
    ASSERT_EQ(readFromMemory(squareWith("3;0,1,2;"), &file), rm::kOk);
    EXPECT_TRUE(file->hasAnimation);
    ASSERT_EQ(file->meshesInOrder().size(), 1u);
    EXPECT_EQ(file->meshesInOrder()[0].first->groups[0].vertices.size(), 6u);
}

// Here each frame is properly closed, so the nesting of 1000 is what gets the file refused, not a
// text that breaks off.
TEST_F(DamagedXFileTest, FramesNestedTooDeepForTheSceneAreRefused)
{
    std::string closed = "xof 0303txt 0032\n";
    for (int i = 0; i < 1000; ++i)
        closed += "Frame F" + std::to_string(i) + " {\n";
    closed += std::string(1000, '}');
    EXPECT_EQ(readFromMemory(closed), rm::kErrBadFile);
}

TEST_F(DamagedXFileTest, OnlyRegularFilesAreOpenedAndNothingWaits)
{
    // A plain blocking open of a pipe for reading waits until a writer comes. No writer ever does,
    // so the test can only finish if the loader does not wait.
    const fs::path pipe = directory / "pipe.x";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(readFile(pipe.string()), rm::kErrFileNotFound) << "a named pipe with no writer";
    EXPECT_EQ(readFile(directory.string()), rm::kErrFileNotFound) << "a directory";
    EXPECT_EQ(readFile((directory / "missing.x").string()), rm::kErrFileNotFound);
    // An empty file can be opened, so the fault is in its content and the code differs from the
    // three above.
    EXPECT_EQ(readFile(write("empty.x", "")), rm::kErrBadFile);
}

// Loading an animation set is a second way to the same reader. After a failure the parent must be
// as it was, with no partly built frames under it.
TEST_F(DamagedXFileTest, ACharacterThatCrashesTheReaderIsALoadFailure)
{
    const std::string text = nestedOpenFrames(100000);
    rm::LoadSource source;
    source.data = text.data();
    source.size = text.size();
    const rm::Ref<rm::Frame> parent(new rm::Frame(nullptr));
    const rm::Ref<rm::AnimationSet> set(new rm::AnimationSet);
    EXPECT_EQ(set->load(source, rm::loadFromMemory, nullptr, nullptr, parent.get()), rm::kErrBadFile);
    EXPECT_TRUE(parent->children().empty());
}

}  // namespace
