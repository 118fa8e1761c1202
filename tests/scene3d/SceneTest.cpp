// The scene, camera and lights built on the retained-mode layer, without a device or a window.
#include "TestFiles.h"

#include "platform/core/Faults.h"
#include "platform/core/Math.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXFog.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "scene3d/DirectX3DRM.h"
#include "scene3d/Errors.h"

#include <gtest/gtest.h>

namespace {

// Builds a scene from two lights and a camera, then checks the frames, lights, fog and meshes that
// result. The fixture fills in the settings but leaves Create to the test, so a test can change
// them first. The scene works through pointers to the fixture's camera and lights, which are
// declared before it and so outlive it. Armed faults make a chosen platform call fail, and a
// counter shows whether a message box came up on the way. A separate table checks the vector
// normalising that the directions rely on.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The responder captures this, so TearDown has to replace it before the fixture goes. It
        // answers idRetry, and an error that follows a box must still reach the caller.
        win::setMessageBoxResponder([this](const win::MessageBoxRequest&) {
            ++boxes;
            return win::idRetry;
        });
        white.Color = clWhite;
        white.CFactor = 60;
        white.Mode = lmDirectional;
        ambient.Color = clWhite;
        ambient.CFactor = 70;
        ambient.Mode = lmAmbient;
        camera.PosX = 0;
        camera.PosY = 3000;
        camera.PosZ = -2000;
        // Neither this view nor the light direction below has length one, so a test can see Create
        // scale them.
        camera.ViewX = 0;
        camera.ViewY = -3;
        camera.ViewZ = 2;
        scene.BGColor = 0x00FF8000;  // blue 255, green 128, red 0
        scene.Light1 = &white;
        scene.Light2 = &ambient;
        scene.LightPosX = 200;
        scene.LightPosY = 200;
        scene.LightPosZ = -100;
        scene.LightDirX = -1;
        scene.LightDirY = -1;
        scene.LightDirZ = 1;
        scene.LightUpY = 1;
        scene.Camera = &camera;
    }
    void TearDown() override
    {
        // An assertion that ends a test early can leave a fault armed; clearing it first keeps it
        // out of Destroy and out of the next test.
        core::faults::clear();
        scene.Destroy();
        win::setMessageBoxResponder({});
    }

    // Finds the light frame as the first child of the root that has lights or is not the camera's
    // frame. A mesh frame would match too, so this relies on the light frame standing before any
    // mesh. The scene must have been created; the result is null when no child qualifies.
    rm::Frame* lightFrame() const
    {
        for (const auto& child : scene.SceneFrame()->children()) {
            if (!child->lights().empty() || child.get() != camera.Frame())
                return child.get();
        }
        return nullptr;
    }

    TDirectX3DRM holder{nullptr, nullptr};
    TDXLight white, ambient;
    TDXCamera camera;
    TDXScene scene;
    int boxes = 0;
};

TEST_F(SceneTest, CreateBuildsBackgroundLightsAndCamera)
{
    ASSERT_TRUE(scene.Create(&holder));
    rm::Frame* root = scene.SceneFrame();
    EXPECT_FLOAT_EQ(root->sceneBackground().b, 1.0f);
    EXPECT_NEAR(root->sceneBackground().g, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(root->sceneFog().enabled);

    rm::Frame* lights = lightFrame();
    ASSERT_NE(lights, nullptr);
    // Light1 comes first and Light2 second. CFactor works as a percentage: 60 turns white into 0.6
    // and 70 turns it into 0.7.
    ASSERT_EQ(lights->lights().size(), 2u);
    EXPECT_EQ(lights->lights()[0]->type(), rm::lightDirectional);
    EXPECT_NEAR(lights->lights()[0]->color().r, 0.6f, 1e-6);
    EXPECT_EQ(lights->lights()[1]->type(), rm::lightAmbient);
    EXPECT_NEAR(lights->lights()[1]->color().g, 0.7f, 1e-6);
    EXPECT_EQ(lights->refCount(), 1u) << "the root alone holds the light frame";
    EXPECT_EQ(lights->lights()[0]->refCount(), 1u) << "the light frame alone holds the light";

    // The settings are written back as unit vectors; the frames follow them.
    EXPECT_NEAR(scene.LightDirX, -0.57735f, 1e-5);
    EXPECT_NEAR(scene.LightDirZ, 0.57735f, 1e-5);
    // The view (0, -3, 2) has the length 3.60555, the root of 13, so -3 becomes -0.83205 and 2
    // becomes 0.5547.
    EXPECT_NEAR(camera.ViewY, -0.83205f, 1e-5);
    EXPECT_NEAR(camera.ViewZ, 0.5547f, 1e-4);
    // Axis 2 is the frame's own z axis, the way it faces, so it must equal the normalised
    // direction.
    EXPECT_NEAR(lights->worldTransform().axis(2).x, -0.57735f, 1e-5);
    EXPECT_NEAR(lights->worldTransform().origin().z, -100.0f, 1e-4);
    ASSERT_NE(camera.Frame(), nullptr);
    EXPECT_NEAR(camera.Frame()->worldTransform().origin().y, 3000.0f, 1e-3);
    EXPECT_NEAR(camera.Frame()->worldTransform().axis(2).z, 0.5547f, 1e-4);
    EXPECT_EQ(boxes, 0);
}

TEST_F(SceneTest, LightAndFogSettingsPassUnclamped)
{
    white.CFactor = 200;
    ambient.CFactor = 0;
    TDXFog fog;
    fog.FogEnable = true;
    fog.FogColor = 0x000000FF;
    fog.FogStart = 100;
    fog.FogEnd = 5000;
    scene.Fog = &fog;
    scene.LightUpY = 0;  // all zero: becomes (1, 0, 0)
    ASSERT_TRUE(scene.Create(&holder));
    // 200 percent of white is 2.0, which must come through without being cut to 1.0.
    EXPECT_NEAR(lightFrame()->lights()[0]->color().r, 2.0f, 1e-5);
    EXPECT_EQ(lightFrame()->lights()[1]->color().r, 0.0f);
    EXPECT_EQ(scene.LightUpX, 1.0f);
    const rm::SceneFog& applied = scene.SceneFrame()->sceneFog();
    EXPECT_TRUE(applied.enabled);
    // Red sits in the lowest byte, so 0x000000FF is full red, while the background's 0x00FF8000
    // has its blue in the third byte.
    EXPECT_EQ(applied.color.r, 1.0f);
    EXPECT_EQ(applied.end, 5000.0f);
}

TEST_F(SceneTest, AddMeshLoadsEveryObjectIntoOnePlacedFrame)
{
    ASSERT_TRUE(scene.Create(&holder));
    const std::string three = rmtest::kHeader + rmtest::square("A", 0, 0, 0, 2, "1.0;0.0;0.0")
        + rmtest::square("B", 5, 0, 0, 2, "0.0;1.0;0.0") + rmtest::square("C", 0, 5, 0, 2, "0.0;0.0;1.0");
    rm::LoadSource memory;
    // The source takes a pointer and a length, so the string has to stay alive and unchanged until
    // AddMesh returns.
    memory.data = three.data();
    memory.size = three.size();
    rm::Frame* frame = scene.AddMesh(memory, rm::loadFromMemory, 10, 20, 30);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->visuals().size(), 3u);
    EXPECT_EQ(frame->refCount(), 1u) << "held by the root only";
    EXPECT_EQ(frame->parent(), scene.SceneFrame());
    EXPECT_NEAR(frame->worldTransform().origin().y, 20.0f, 1e-5);

    // Nothing to load is no failure: an empty frame at the place.
    rm::LoadSource missing;
    missing.fileName = "/nonexistent/00.x";
    rm::Frame* empty = scene.AddMesh(missing, rm::loadFromFile, 1, 2, 3);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->visuals().empty());
    EXPECT_NEAR(empty->worldTransform().origin().z, 3.0f, 1e-5);

    scene.DelMesh(empty);
    // Before DelMesh the root had four children, the empty frame being the fourth.
    EXPECT_EQ(scene.SceneFrame()->children().size(), 3u);  // lights, camera, the three squares

    scene.SetCamOrientation(0, 0, 0);  // looks along +x
    EXPECT_NEAR(camera.Frame()->worldTransform().axis(2).x, 1.0f, 1e-5);
}

TEST_F(SceneTest, PlatformFailuresRaiseTheirErrors)
{
    // The call of operation numbered occurrence, counting from one, fails; Create must then throw
    // expected, and errorBox tells whether a box comes up before the throw.
    struct Case {
        const char* operation;
        int occurrence;
        Errors expected;
        bool errorBox;
    };
    const Case cases[] = {
        {"CreateFrame", 1, erCreateFrame, false},
        {"SetSceneBackground", 1, erSceneBackground, false},
        {"CreateLight", 2, erCreateLight, false},
        {"CreateFrame", 2, erCreateFrame, false},  // the light frame
        {"SetPosition", 1, erFramePosition, false},
        {"SetOrientation", 1, erFrameOrientation, false},
        {"AddLight", 2, erAddLight, false},
        {"CreateFrame", 3, erCreateFrame, true},  // the camera frame, after the error box
        {"SetPosition", 2, erFramePosition, true},
    };
    for (const Case& c : cases) {
        TDXScene fresh;
        fresh.Light1 = &white;
        fresh.Light2 = &ambient;
        fresh.Camera = &camera;
        // The counter belongs to the fixture, so without this reset a box from one case would
        // count in the next.
        boxes = 0;
        core::faults::arm(c.operation, static_cast<rm::ResultCode>(0x88760316), c.occurrence);
        try {
            fresh.Create(&holder);
            // This records the failure without leaving the loop body, so the fault is still
            // cleared and the scene still destroyed.
            ADD_FAILURE() << c.operation << " " << c.occurrence << " raised nothing";
        } catch (Errors e) {
            EXPECT_EQ(e, c.expected) << c.operation << " " << c.occurrence;
        }
        EXPECT_EQ(boxes > 0, c.errorBox) << c.operation << " " << c.occurrence;
        core::faults::clear();
        // Create stopped partway, at a different step from case to case, so Destroy has to cope
        // with a scene that is half built.
        fresh.Destroy();
    }

    ASSERT_TRUE(scene.Create(&holder));
    const std::string one = rmtest::kHeader + rmtest::square("A", 0, 0, 0, 2, "1.0;0.0;0.0");
    rm::LoadSource memory;
    memory.data = one.data();
    memory.size = one.size();
    const std::pair<const char*, Errors> meshCases[]
        = {{"CreateFrame", erCreateFrame}, {"CreateMeshBuilder", erCreateMeshBuilder},
            {"AddVisual", erAddMesh}, {"SetPosition", erFramePosition}};
    for (const auto& [operation, expected] : meshCases) {
        // Create has already made its frames, so the fault must count from the moment of arming
        // for AddMesh's own call to be the one that fails.
        core::faults::arm(operation, static_cast<rm::ResultCode>(0x88760316));
        // The inner handler checks the value and throws it again, so EXPECT_THROW still sees the
        // type and also fails when nothing was thrown.
        EXPECT_THROW(
            try { scene.AddMesh(memory, rm::loadFromMemory, 0, 0, 0); } catch (Errors e) {
                EXPECT_EQ(e, expected) << operation;
                throw;
            },
            Errors);
        core::faults::clear();
    }
}

// The camera's and the lights' directions are made unit vectors, a zero one pointing along x.
TEST(VectorMathTest, NormalizedWithAFallback)
{
    struct Case {
        float in[3], out[3];
    };
    const Case cases[] = {
        {{0, -3, 2}, {0, -0.83205f, 0.5547f}},
        {{0, 0, 0}, {1, 0, 0}},
        {{0, 0, 5}, {0, 0, 1}},
        {{-1, -1, 1}, {-0.57735f, -0.57735f, 0.57735f}},
    };
    for (const Case& c : cases) {
        // The fallback (1, 0, 0) stands in for the zero vector, which has no direction to scale;
        // (0, 0, 5) is divided by its length and gives (0, 0, 1).
        const rm::Vector v = core::normalized({c.in[0], c.in[1], c.in[2]}, {1, 0, 0});
        EXPECT_NEAR(v.x, c.out[0], 1e-4);
        EXPECT_NEAR(v.y, c.out[1], 1e-4);
        EXPECT_NEAR(v.z, c.out[2], 1e-4);
    }
}

}  // namespace
