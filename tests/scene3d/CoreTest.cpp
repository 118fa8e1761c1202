// The core on a real form: its render window, device and frame loop.
#include "FakeClock.h"
#include "TestFiles.h"

#include "platform/core/Faults.h"
#include "platform/rm/RenderWindow.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "platform/win/QuitRequest.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"
#include "scene3d/FramePacer.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <vector>

namespace {

// A form laid out like the workspace: a 400 x 300 placeholder at (220, 48).
class CoreTest : public ::testing::Test {
protected:
    // Prepares the form, scene and core but leaves Create to the tests, because several of them
    // check the state before it or make it fail. The responder comes first, so that an error is
    // recorded in boxes and no dialog waits for a user.
    void SetUp() override
    {
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& r) {
            boxes.push_back(r);
            return win::idOk;
        });
        form.resize(640, 480);
        viewport = new TDXViewport(&form);
        viewport->setGeometry(220, 48, 400, 300);
        light.Color = clWhite;
        light.CFactor = 100;
        light.Mode = lmAmbient;
        camera.PosZ = -10;
        camera.ViewZ = 1;
        // The colour is laid out as 0x00BBGGRR, so the same background reads back as qRgb(0, 0,
        // 255).
        scene.BGColor = 0x00FF0000;  // blue
        scene.Light1 = &light;
        scene.Camera = &camera;
        scene.LightDirZ = 1;
        scene.LightUpY = 1;
        core.DXViewport = viewport;
        core.DXScene = &scene;
        core.Front = 1;
        core.Back = 8000;
        form.show();
        QApplication::processEvents();
    }
    // Armed faults go first, so that one a test did not use up cannot strike in Destroy or in the
    // next test. The responder and the clock are global, and the responder captures this fixture,
    // so both must be taken out before it is gone.
    void TearDown() override
    {
        core::faults::clear();
        core.Destroy();
        win::setMessageBoxResponder({});
        win::setClock({});
    }

    // Draws one frame and reads the middle of the 400 x 300 picture. It needs a device, so Create
    // must have succeeded. Frames are kept from the first call on, since lastFrame is read after
    // RenderScene has finished.
    QRgb centrePixel()
    {
        rm::Device* device = core.GetD3DRM()->Device.get();
        device->setKeepFrames(true);
        EXPECT_TRUE(core.RenderScene());
        return device->lastFrame().pixel(200, 150);
    }

    QWidget form;
    TDXViewport* viewport = nullptr;
    TDXLight light;
    TDXCamera camera;
    TDXScene scene;
    // Declared after the form, camera, light and scene it points to, so it is destroyed before
    // them.
    TDXCore core{&form};
    std::vector<win::MessageBoxRequest> boxes;
};

// The first round sees a core that was never created, the second one that was created and
// destroyed; both must answer alike. Having nothing to draw counts as success for the render
// calls, unlike a lost device, for which RenderScene answers false.
TEST_F(CoreTest, RenderingBeforeCreateAndAfterDestroyDoesNothing)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(core.RenderScene());
        EXPECT_TRUE(core.SceneRender());
        EXPECT_TRUE(core.SceneUpdate());
        EXPECT_TRUE(core.DummyRenderScene());
        EXPECT_FALSE(core.IsHardwareDevice());
        EXPECT_FALSE(core.ActivateWindow(1));
        EXPECT_EQ(core.RenderForm(), nullptr);
        ASSERT_TRUE(core.Create(nullptr, nullptr));
        core.Destroy();
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CoreTest, CreateCoversThePlaceholderAndDraws)
{
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    ASSERT_NE(core.RenderForm(), nullptr);
    EXPECT_EQ(core.RenderForm()->geometry(), QRect(220, 48, 400, 300));
    EXPECT_EQ(core.RenderForm()->cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(core.GetD3DRM()->Device->width(), 400);
    EXPECT_EQ(core.GetD3DRM()->Viewport->back(), 8000.0f);
    EXPECT_EQ(centrePixel(), qRgb(0, 0, 255));

    // The mesh is built as text in memory and loaded from there. Its colour 1;1;0 is yellow, and
    // it lies at the origin, 10 units in front of the camera, so it covers the centre pixel.
    const std::string square = rmtest::kHeader + rmtest::square("S", 0, 0, 0, 4, "1.0;1.0;0.0");
    rm::Frame* frame = core.AddMeshFromMem(square.data(), static_cast<int>(square.size()), 0, 0, 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(centrePixel(), qRgb(255, 255, 0));

    // A second Create starts from nothing.
    const QWidget* first = core.RenderForm();
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    EXPECT_NE(core.RenderForm(), first);
    // Blue again at the centre shows that the square went with the old scene.
    EXPECT_EQ(centrePixel(), qRgb(0, 0, 255));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CoreTest, DeviceFallsBackToSoftwareThenFails)
{
    // The window system's driver gives no context: Mesa's software renderer, reached apart
    // from it, draws the scene, and the picture reaches the window.
    core::faults::arm("CreateDevice", static_cast<rm::ResultCode>(0x88760315));
    // The armed failure hits the first attempt only, so Create goes on to the software device and
    // still succeeds without a box.
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    EXPECT_FALSE(core.IsHardwareDevice());
    EXPECT_TRUE(core.GetD3DRM()->Device->isSoftware());
    const std::string square = rmtest::kHeader + rmtest::square("S", 0, 0, 0, 4, "1.0;1.0;0.0");
    ASSERT_NE(core.AddMeshFromMem(square.data(), static_cast<int>(square.size()), 0, 0, 0), nullptr);
    EXPECT_EQ(centrePixel(), qRgb(255, 255, 0));
    QWindow* window = core.GetD3DRM()->Window;
    QApplication::processEvents();
    // Grabs the window from the screen, not from the device's kept frame, to show that the picture
    // was really presented. Events are handled first so that the window system can take it in.
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixel(200, 150), qRgb(255, 255, 0)) << "the square is on the screen";
    EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 0, 255)) << "in the blue of the background";

    core::faults::arm("CreateDevice", static_cast<rm::ResultCode>(0x88760315));
    // With the fallback failing as well there is no device left to try, so Create answers false
    // after a single box.
    core::faults::arm("CreateSoftwareDevice", static_cast<rm::ResultCode>(0x88760315));
    EXPECT_FALSE(core.Create(nullptr, nullptr));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "DirectX Component Error 102");
    EXPECT_EQ(boxes[0].text, "D3DRMERR_BADDEVICE");
    EXPECT_FALSE(core.IsCreated());
    // A failed Create leaves the core as if it had never been created, so rendering is again a
    // successful no-op.
    EXPECT_TRUE(core.RenderScene());
}

// Changing a device setting on a created core builds the device anew. If that fails, the exception
// reaches the caller and the core stays created but without a device, until Destroy resets it.
TEST_F(CoreTest, FailedRebuildLeavesNoDeviceBehind)
{
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    EXPECT_FALSE(core.SetTextureQuality(0, true)) << "already in force";
    EXPECT_TRUE(core.SetTextureQuality(1, true));
    EXPECT_EQ(core.GetD3DRM()->Device->textureQuality(), 1);

    const bool hardware = core.IsHardwareDevice();
    EXPECT_EQ(hardware, !core.GetD3DRM()->Device->isSoftware()) << "the device in use, told truly";
    core.SetHardware(false);  // only for the next device
    EXPECT_EQ(core.IsHardwareDevice(), hardware);

    // SetHardware(false) makes the rebuild ask for a software device, so this is the operation
    // that has to fail.
    core::faults::arm("CreateSoftwareDevice", static_cast<rm::ResultCode>(0x88760315));
    core::faults::arm("CreateSoftwareDevice", static_cast<rm::ResultCode>(0x88760315), 2);
    EXPECT_THROW(core.SetDither(true), Errors);
    EXPECT_EQ(core.GetD3DRM()->Device.get(), nullptr);
    // False here, because the core is created but has no device; after Destroy below the same call
    // answers true.
    EXPECT_FALSE(core.RenderScene());
    EXPECT_FALSE(core.SceneUpdate());
    EXPECT_THROW(core.SetQuality(rm::shadeGouraud | rm::lightOn | rm::fillSolid, true), Errors);
    core.Destroy();
    EXPECT_TRUE(core.RenderScene());
}

// The fake clock moves only when a test moves it, so the times measured by Step and Step10 are
// exact.
TEST_F(CoreTest, PumpStopsTheLoopOnQuitAndMeasuresFrames)
{
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    FakeClock clock(1000000);
    win::setClock(clock.milliseconds());
    core.Step10();  // ten frames in no time at all
    // No time passes between the frames, so the rate cannot be found by division and is given as
    // the largest value instead.
    EXPECT_EQ(core.FrameRate, std::numeric_limits<int32_t>::max());

    // Step answers how long its pump took: here a handler that takes 25 ms.
    core.Running = true;
    // The timer is due at once but fires only when Step handles events, so the 25000 microseconds
    // pass inside the pump and are measured as 25 ms.
    QTimer::singleShot(0, [&clock] { clock.advanceUs(25000); });
    EXPECT_EQ(core.Step(), 25);
    EXPECT_TRUE(core.Running);
    EXPECT_EQ(core.Step(), 0) << "nothing to handle takes no time";
    // Step notices the quit and clears Running, but it must not use the quit up: the application's
    // own loop still has to see it and its code 3.
    win::postQuit(3);
    EXPECT_EQ(core.Step(), 0);
    EXPECT_FALSE(core.Running);
    int code = 0;
    EXPECT_TRUE(win::takeQuit(&code)) << "the quit stays pending for the application";
    EXPECT_EQ(code, 3);

    // Run returns once a handler clears Running.
    QTimer::singleShot(0, [this] { core.Running = false; });
    core.Run();
    EXPECT_FALSE(core.Running);
}

// The loop runs inside a handler of exec, as a frame loop started from the form would. A quit
// asked for in there must end the inner loop too, or exec could never return.
TEST_F(CoreTest, PumpEndsTheLoopOnQtsOwnQuit)
{
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    int frames = 0;
    QTimer::singleShot(0, [&] {
        core.Running = true;
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        // The limit turns a quit that is not noticed into a failed test instead of a hang.
        while (core.Running && ++frames < 100000)
            core.Step();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(core.Running);
    EXPECT_LT(frames, 100000);
}

// SceneChanged tells whether a new frame would differ from the one shown, and RenderScene resets
// it. RenderScene itself presents a frame each time it is called, so leaving out needless frames
// is up to the caller who asks first.
TEST_F(CoreTest, OnlyAChangedSceneIsDrawnAgain)
{
    EXPECT_FALSE(core.SceneChanged()) << "nothing to draw before Create";
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    EXPECT_TRUE(core.SceneChanged()) << "nothing shown yet";
    ASSERT_TRUE(core.RenderScene());
    EXPECT_FALSE(core.SceneChanged());

    const std::string square = rmtest::kHeader + rmtest::square("S", 0, 0, 0, 4, "1.0;1.0;0.0");
    rm::Frame* frame = nullptr;
    rm::Device* device = core.GetD3DRM()->Device.get();
    // Hides and shows the window, waiting for each state to arrive. Without the first wait the two
    // requests could pass before the window was ever unexposed, and nothing would have changed.
    const auto exposeAgain = [this] {
        auto* window = static_cast<QWindow*>(core.GetD3DRM()->Window);
        // The X server answers in its own time: a busy machine needs more than a round of events.
        for (const bool show : {false, true}) {
            core.ShowForm(show);
            EXPECT_TRUE(QTest::qWaitFor([&] { return window->isExposed() == show; }, 5000))
                << (show ? "shown" : "hidden");
        }
    };
    struct Change {
        const char* what;
        std::function<void()> make;
        bool changes;
    };
    // The order matters: the first entry sets frame, which the next ones move, and "placed where
    // it is" expects no change only because the entry before it already moved the frame to (1, 0,
    // 0).
    const Change changes[] = {
        {"a mesh added",
            [&] { frame = core.AddMeshFromMem(square.data(), static_cast<int>(square.size()), 0, 0, 0); },
            true},
        {"a frame moved",
            [&] {
                frame->setPosition(nullptr, {1, 0, 0});
            },
            true},
        {"placed where it is",
            [&] {
                frame->setPosition(nullptr, {1, 0, 0});
            },
            false},
        {"the camera turned", [&] { scene.SetCamOrientation(0.1, 0, 1); }, true},
        {"the background",
            [&] {
                scene.SceneFrame()->setSceneBackground({0, 1, 0});
            },
            true},
        {"the render quality",
            [&] { core.SetQuality(rm::shadeGouraud | rm::lightOn | rm::fillSolid, false); }, true},
        {"the window shown again", exposeAgain, true},
        {"nothing", [] {}, false},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(core.SceneChanged(), change.changes) << change.what;
        const uint64_t presented = device->presentedFrames();
        ASSERT_TRUE(core.RenderScene()) << change.what;
        // One more frame is presented even for the entries that change nothing.
        EXPECT_EQ(device->presentedFrames(), presented + 1) << change.what;
        EXPECT_FALSE(core.SceneChanged()) << change.what;
    }
    EXPECT_TRUE(boxes.empty());
}

// The period is a second divided by the rate, in whole nanoseconds: 1000000000 / 60 gives
// 16666666, and a rate of 50 gives 20 ms.
TEST(FramePacerTest, AFrameLastsAPeriodAndHandlesMessagesMeanwhile)
{
    using namespace std::chrono;
    TFramePacer pacer;
    pacer.SetRefreshRate(0);
    EXPECT_EQ(pacer.Period, nanoseconds(16666666)) << "an unknown rate counts as 60 a second";
    pacer.SetRefreshRate(50);
    bool handled = false;
    // Due after 2 ms, well inside the 20 ms frame, so it can be handled only if EndFrame runs
    // events while it waits.
    QTimer::singleShot(2, [&] { handled = true; });
    const steady_clock::time_point start = steady_clock::now();
    pacer.BeginFrame();
    pacer.EndFrame();
    EXPECT_GE(steady_clock::now() - start, milliseconds(20)) << "a frame never ends before its period";
    EXPECT_TRUE(handled) << "a message that came during the wait was handled in it";

    pacer.Paced = false;
    handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    pacer.BeginFrame();
    pacer.EndFrame();
    EXPECT_FALSE(handled) << "without a period there is no wait";
}

}  // namespace
