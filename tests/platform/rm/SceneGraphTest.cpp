/*
 * Checks the scene objects without a window, by building frames, meshes, animation sets and a
 * viewport directly and reading back their state. The tests cover who holds a frame and for how
 * long, how placements convert between reference frames, and what loading a model does with good
 * and bad input. Models are small texts, read from memory or from a temporary file, and textures
 * come from a callback. The last two tests use armed faults and the last-error value, which
 * outlive a single call, so they reset them before they end.
 */
#include "TestFiles.h"

#include "platform/core/Faults.h"
#include "platform/rm/AnimationSet.h"
#include "platform/rm/Frame.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/System.h"
#include "platform/rm/Viewport.h"
#include "platform/win/LastError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace rm;

// Compares each component to within 0.0001. A failure is reported at these lines, so the label is
// what tells which check in the test went wrong.
void expectNear(Vector a, Vector b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The source keeps a pointer into the text and no copy of it. The text must outlive the load; a
// temporary lasts just to the end of the full expression.
LoadSource memory(const std::string& text)
{
    LoadSource s;
    s.data = text.data();
    s.size = text.size();
    return s;
}

TEST(SceneGraphTest, ParentsHoldTheirChildrenAndReleaseThemOnce)
{
    Ref<Frame> root(new Frame);
    Ref<Frame> child(new Frame(root.get()));
    Ref<Frame> grandchild(new Frame(child.get()));
    // One reference is the local Ref, which took over the one the new frame began with; the other
    // is the root's.
    EXPECT_EQ(child->refCount(), 2u);
    EXPECT_EQ(grandchild->parent(), child.get());
    EXPECT_EQ(grandchild->scene(), root.get());

    // Moving a frame takes it from its old parent.
    EXPECT_EQ(root->addChild(grandchild.get()), kOk);
    EXPECT_TRUE(child->children().empty());
    // Still two: the old parent gave up its reference when the new one took its own.
    EXPECT_EQ(grandchild->refCount(), 2u);
    EXPECT_NE(grandchild->addChild(root.get()), kOk);  // no cycles

    Frame* kept = child.get();
    child.reset();
    EXPECT_EQ(kept->refCount(), 1u);  // only the root holds it now
    EXPECT_EQ(root->deleteChild(grandchild.get()), kOk);
    EXPECT_EQ(grandchild->parent(), nullptr);
    EXPECT_EQ(grandchild->refCount(), 1u);

    // A child someone else still holds outlives its parent as a root of its own.
    Ref<Frame> survivor(new Frame(root.get()));
    // A child does not hold its parent, so dropping this last reference destroys the root, which
    // lets go of its children and clears their parent pointers.
    root.reset();
    EXPECT_EQ(survivor->parent(), nullptr);
    EXPECT_EQ(survivor->refCount(), 1u);
}

TEST(SceneGraphTest, PlacementIsRelativeToTheReferenceFrame)
{
    Ref<Frame> root(new Frame);
    Ref<Frame> turned(new Frame(root.get()));
    ASSERT_EQ(turned->setPosition(root.get(), {100, 0, 0}), kOk);
    // Facing +x: its own z axis is the world's x axis, its x axis the world's -z.
    ASSERT_EQ(turned->setOrientation(root.get(), {1, 0, 0}, {0, 1, 0}), kOk);
    // The x axis is up cross forward: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
    expectNear(turned->worldTransform().axis(0), {0, 0, -1}, "x axis");
    expectNear(turned->worldTransform().axis(2), {1, 0, 0}, "z axis");

    Ref<Frame> child(new Frame(turned.get()));
    ASSERT_EQ(child->setPosition(turned.get(), {0, 0, 10}), kOk);  // 10 ahead of the turned frame
    expectNear(child->position(root.get()), {110, 0, 0}, "child in the world");
    ASSERT_EQ(child->setPosition(root.get(), {0, 5, 0}), kOk);
    expectNear(child->position(root.get()), {0, 5, 0}, "placed by world coordinates");
    // From the parent at (100, 0, 0) the child is at (-100, 5, 0) in world directions. Along the
    // parent's axes that is 0 on x, 5 on y and -100 on z, since its z axis is the world's x.
    expectNear(child->transform().origin(), {0, 5, -100}, "stored relative to its parent");

    // Orientation keeps the position; a view straight along the up vector still gives axes.
    ASSERT_EQ(child->setOrientation(root.get(), {0, -1, 0}, {0, 1, 0}), kOk);
    expectNear(child->position(root.get()), {0, 5, 0}, "position kept");
    const Matrix w = child->worldTransform();
    expectNear(w.axis(2), {0, -1, 0}, "looks down");
    // With view and up in one line, many x axes are equally right, so the test asks just for unit
    // length and a right angle to y.
    EXPECT_NEAR(length(w.axis(0)), 1.0f, 1e-4f);
    EXPECT_NEAR(dot(w.axis(0), w.axis(1)), 0.0f, 1e-4f);
}

TEST(SceneGraphTest, MeshesLoadByPositionFromFilesAndMemory)
{
    const std::string text = rmtest::kHeader + rmtest::square("A", 0, 0, 0, 2, "1.0;0.0;0.0")
        + rmtest::square("B", 5, 0, 0, 2, "0.0;1.0;0.0") + rmtest::square("C", 0, 5, 0, 2, "0.0;0.0;1.0");
    const auto path = std::filesystem::temp_directory_path() / ("three-" + std::to_string(::getpid()) + ".x");
    // The unnamed stream is destroyed at the end of this statement, so the file is written out and
    // closed before a load opens it. The process id in the name keeps parallel runs apart.
    std::ofstream(path) << text;
    LoadSource file;
    file.fileName = path.string();

    for (const auto& [source, flags] :
        {std::pair{memory(text), loadFromMemory}, std::pair{file, loadFromFile}}) {
        std::vector<Color> colors;
        // The loop ends at the first position without a mesh; the count of three below proves that
        // it ended neither early nor late.
        for (uint32_t position = 0;; ++position) {
            Ref<MeshBuilder> builder(new MeshBuilder);
            if (builder->load(source, position, flags | loadByPosition, nullptr, nullptr) != kOk)
                break;
            ASSERT_EQ(builder->groups().size(), 1u);
            // Two triangles with three vertices each, shared corners repeated.
            EXPECT_EQ(builder->groups()[0].vertices.size(), 6u);
            colors.push_back(builder->groups()[0].color);
        }
        ASSERT_EQ(colors.size(), 3u);
        EXPECT_EQ(colors[1].g, 1.0f);
        EXPECT_EQ(colors[2].b, 1.0f);
    }
    std::filesystem::remove(path);
}

TEST(SceneGraphTest, BadSourcesFailWithoutCrashing)
{
    const std::string good = rmtest::kAnimatedSquare;
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not a .x file", "hello, this is not a model at all"},
        {"header only", rmtest::kHeader},
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage after header", rmtest::kHeader + std::string(200, '\x01')},
    };
    for (const auto& [what, text] : cases) {
        Ref<MeshBuilder> builder(new MeshBuilder);
        EXPECT_NE(builder->load(memory(text), 0, loadFromMemory | loadByPosition, nullptr, nullptr), kOk)
            << what;
        // A failed load must leave its target as it was: no groups in the builder here, and no
        // half-built frames under the parent below.
        EXPECT_TRUE(builder->groups().empty()) << what;
        Ref<Frame> parent(new Frame);
        Ref<AnimationSet> set(new AnimationSet);
        EXPECT_NE(set->load(memory(text), loadFromMemory, nullptr, nullptr, parent.get()), kOk) << what;
        EXPECT_TRUE(parent->children().empty()) << what;
    }
    // The importer repairs a face that names a vertex past the end; it must not read past it.
    const std::string badIndex
        = rmtest::kHeader + "Mesh M { 3; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 0.0;1.0;0.0;; 1; 3;0,1,9;; }";
    Ref<MeshBuilder> repaired(new MeshBuilder);
    // The mesh has vertices 0 to 2 and its face asks for 9. The result is left unchecked because
    // the point is that the load returns at all.
    repaired->load(memory(badIndex), 0, loadFromMemory | loadByPosition, nullptr, nullptr);
    LoadSource missing;
    missing.fileName = "/nonexistent/floor.x";
    Ref<MeshBuilder> builder(new MeshBuilder);
    EXPECT_EQ(builder->load(missing, 0, loadFromFile, nullptr, nullptr), kErrFileNotFound);
}

ResultCode paintRed(const char* name, void*, Texture** out)
{
    if (std::string(name) != "red.bmp")
        return kErrBadFile;
    Image image;
    image.width = image.height = image.bytesPerLine = 1;
    image.paletted = true;
    image.palette = {{255, 0, 0}};
    image.pixels = {0};
    *out = new Texture(std::move(image));
    return kOk;
}

TEST(SceneGraphTest, TexturesComeThroughTheCallback)
{
    const std::string text = rmtest::kHeader + rmtest::square("A", 0, 0, 0, 2, "1.0;1.0;1.0", "red.bmp")
        + rmtest::square("B", 0, 0, 0, 2, "1.0;1.0;1.0", "missing.bmp");
    for (uint32_t position : {0u, 1u}) {
        Ref<MeshBuilder> builder(new MeshBuilder);
        // Both loads succeed: a texture the callback refuses costs the mesh its texture, not the
        // load.
        ASSERT_EQ(
            builder->load(memory(text), position, loadFromMemory | loadByPosition, paintRed, nullptr), kOk);
        EXPECT_EQ(static_cast<bool>(builder->groups()[0].texture), position == 0);
    }
}

TEST(SceneGraphTest, AnimationSetHangsItsFramesAndPosesThem)
{
    Ref<Frame> root(new Frame);
    Ref<Frame> character(new Frame(root.get()));
    Ref<AnimationSet> set(new AnimationSet);
    ASSERT_EQ(
        set->load(memory(rmtest::kAnimatedSquare), loadFromMemory, nullptr, nullptr, character.get()), kOk);
    ASSERT_EQ(character->children().size(), 1u);

    // Find the animated frame below whatever root node the file brings.
    Frame* body = character->children()[0].get();
    // Goes down through first children until the name matches or a leaf is reached; the assertion
    // after the loop tells the two endings apart.
    while (body->name != "Body" && !body->children().empty())
        body = body->children()[0].get();
    ASSERT_EQ(body->name, "Body");
    expectNear(body->transform().origin(), {10, 0, 0}, "rest placement");
    ASSERT_EQ(body->visuals().size(), 1u);

    // Times outside 0 to 10 hold the nearest end pose, and 5 gives the halfway point (5, 2.5, 0).
    // At time 0 the pose replaces the rest placement of (10, 0, 0).
    const std::pair<float, Vector> poses[]
        = {{-5, {0, 0, 0}}, {0, {0, 0, 0}}, {5, {5, 2.5f, 0}}, {10, {10, 5, 0}}, {50, {10, 5, 0}}};
    for (const auto& [time, origin] : poses) {
        ASSERT_EQ(set->setTime(time), kOk);
        expectNear(body->transform().origin(), origin, "pose");
    }

    // A file without an animation set is no character.
    Ref<AnimationSet> still(new AnimationSet);
    const std::string plain = rmtest::kHeader + rmtest::square("A", 0, 0, 0, 2, "1.0;0.0;0.0");
    EXPECT_EQ(still->load(memory(plain), loadFromMemory, nullptr, nullptr, character.get()), kErrBadFile);
}

TEST(SceneGraphTest, ArmedFaultsFailTheNamedOperationOnce)
{
    Ref<System> system;
    {
        System* raw = nullptr;
        ASSERT_EQ(System::create(&raw), kOk);
        system = Ref<System>(raw);
    }
    // The count of 2 lets the first call through and fails the second; the third succeeds again
    // because the fault is used up.
    core::faults::arm("CreateFrame", kErrBadAlloc, 2);
    Frame* frame = nullptr;
    EXPECT_EQ(system->createFrame(nullptr, &frame), kOk);
    Ref<Frame> first(frame);
    EXPECT_EQ(system->createFrame(nullptr, &frame), kErrBadAlloc);
    // The slot still held the first frame's pointer, so this shows that a failing call clears it.
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(system->createFrame(nullptr, &frame), kOk);
    Ref<Frame> third(frame);
    core::faults::clear();
}

// The error box names the last recorded failure: every failing call records its own, and a
// call that can fail starts from none, so nothing stale is ever reported.
TEST(SceneGraphTest, EachFailureIsRecordedAndNoneOutlivesTheNextCall)
{
    Ref<Frame> camera(new Frame);
    Ref<Viewport> viewport(new Viewport(nullptr, camera.get(), {0, 0, 4, 3, 3}));
    Ref<Frame> parent(new Frame);
    Ref<AnimationSet> set(new AnimationSet);
    const std::string noAnimation = rmtest::kHeader + rmtest::square("S", 0, 0, 0, 4, "1.0;1.0;1.0");
    struct Case {
        const char* what;
        std::function<ResultCode()> call;
        ResultCode recorded;
    };
    // The order matters. The back plane has to stand at 100 before a front plane of 200 can be
    // refused, and the good character file gives the parent the child that the cycle case takes
    // from children().front(). Wrapping the calls in functions delays each one until the loop has
    // planted its stale error.
    const Case cases[] = {
        {"a back plane in front of the front", [&] { return viewport->setBack(0.5f); }, kErrBadValue},
        {"a good back plane", [&] { return viewport->setBack(100); }, kOk},
        {"a front plane beyond the back", [&] { return viewport->setFront(200); }, kErrBadValue},
        {"a good front plane", [&] { return viewport->setFront(1); }, kOk},
        {"a character file without animation",
            [&] { return set->load(memory(noAnimation), loadFromMemory, nullptr, nullptr, parent.get()); },
            kErrBadFile},
        {"a good character file",
            [&] {
                return set->load(
                    memory(rmtest::kAnimatedSquare), loadFromMemory, nullptr, nullptr, parent.get());
            },
            kOk},
        {"a child that would make a cycle",
            [&] { return parent->children().front()->addChild(parent.get()); }, kErrBadValue},
    };
    for (const Case& c : cases) {
        // The planted value matches no expected result, so a call that left the last error alone
        // would be caught, whether it succeeds or fails.
        win::setLastError(0x12345678);  // what an earlier, unrelated failure left
        const ResultCode result = c.call();
        EXPECT_EQ(result, c.recorded) << c.what;
        EXPECT_EQ(win::lastError(), static_cast<uint32_t>(c.recorded)) << c.what;
    }
    win::setLastError(0);
}

}  // namespace
