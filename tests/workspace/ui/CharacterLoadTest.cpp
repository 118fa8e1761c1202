// A character that the archive cannot give, or that cannot be read, is reported at start-up as
// any character failure is, and the workspace goes on without it.
#include "platform/win/MessageBox.h"
#include "workspace/ui/MainForm.h"

#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// "AniMesh.jx" with the one entry 03B, placed as given, its bytes after the directory.
std::string archiveWith(int32_t offset, int32_t size, const std::string& data)
{
    // The explicit length of 4 keeps the zero byte after "ANI"; built from the bare literal, the
    // string would end at the third letter.
    std::string bytes("ANI\0", 4);
    // Writes the low byte first, so 1 becomes 01 00 00 00. The cast to unsigned lets -1 go out as
    // four FF bytes.
    const auto add32 = [&bytes](int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>(static_cast<uint32_t>(value) >> shift));
    };
    add32(1);
    // Three letters and 13 zeros make a name field of 16 bytes. With 4 + 4 bytes before it and 4 +
    // 4 after it the directory ends at byte 32, the offset the cases give for data that follows
    // it.
    bytes += std::string("03B") + std::string(13, '\0');
    add32(offset);
    add32(size);
    return bytes + data;
}

// Opens frames and closes none, so a reader that follows them goes as deep as depth. At 10 bytes a
// frame after a 17-byte header, 100000 frames make 1000017 bytes.
std::string nestedOpenFrames(int depth)
{
    std::string text = "xof 0303txt 0032\n";
    for (int i = 0; i < depth; ++i)
        text += "Frame F {\n";
    return text;
}

TEST(CharacterLoadTest, ACharacterThatCannotBeHadIsReportedAndTheWorkspaceGoesOn)
{
    const std::string crashing = nestedOpenFrames(100000);
    struct Case {
        const char* what;
        std::string archive;
    };
    // The first entry starts at 1048576 in a file of 32 bytes. In the second, 0x7FFFFFF0 + 0x20 is
    // 0x80000010, which a signed 32-bit sum cannot hold.
    const Case cases[] = {
        {"entry past the end of the file", archiveWith(1 << 20, 100, "")},
        {"offset and size that wrap", archiveWith(0x7FFFFFF0, 0x20, "")},
        {"size FFFFFFFF", archiveWith(32, -1, "")},
        {"entry that crashes the model reader",
            archiveWith(32, static_cast<int32_t>(crashing.size()), crashing)},
    };
    const fs::path directory = fs::temp_directory_path() / ("character-load-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    fs::copy_file(fs::path(DATA_DIR) / "00.x", directory / "00.x", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(directory.string())));

    std::vector<win::MessageBoxRequest> boxes;
    win::setMessageBoxResponder([&boxes](const win::MessageBoxRequest& r) {
        boxes.push_back(r);
        return win::idNo;
    });
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, so the whole archive is on
        // disk before the form is made.
        std::ofstream(directory / "AniMesh.jx", std::ios::binary | std::ios::trunc) << c.archive;
        boxes.clear();
        TMainForm form;
        form.Components().TextureArchive = PROGRAM_DIR "/bmp.mte";
        form.Components().StartTimer.stop();
        form.show();
        bool ran = false;
        bool characterShown = true;
        QTimer whenRunning;
        // With interval 0 this runs on each pass of the event loop and returns until the workspace
        // is up and drawing, then takes its reading and closes the form.
        QObject::connect(&whenRunning, &QTimer::timeout, [&] {
            if (!form.Workspace().Life().HasWorkspace() || !form.Components().DXCore.Running)
                return;
            ran = true;
            characterShown = form.Components().DXAnimation.Loaded();
            whenRunning.stop();
            form.close();
        });
        whenRunning.start(0);
        form.StartTimerTimer();

        EXPECT_TRUE(ran) << c.what;
        EXPECT_FALSE(characterShown) << c.what;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].caption, "DirectX Component Error 602") << c.what;
        EXPECT_EQ(boxes[0].text, "D3DRMERR_BADFILE") << c.what;
    }
    // The responder holds a reference to boxes, so it is taken away before boxes goes out of
    // scope.
    win::setMessageBoxResponder({});
    fs::remove_all(directory);
}

}  // namespace
