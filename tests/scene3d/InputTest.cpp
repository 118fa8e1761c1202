// The input component on a real form, alone and under the core, on a machine without sound.

#include "ActiveWindow.h"
#include "Raised.h"

#include "platform/core/Faults.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXInput.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "scene3d/DXSound.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"

#include <QCursor>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

// Gives the tests an active form and a second window that can take the activation away. The input
// is not created here, because its Type must be set before Create.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setGeometry(100, 100, 640, 480);
        // Starts at x = 800, to the right of the form, which ends at 740, so the two do not
        // overlap.
        other.setGeometry(800, 100, 200, 200);
        // The mouse can be read only while the form's window is active.
        activate(form);
    }
    void TearDown() override { core::faults::clear(); }

    // The state is written as raw bytes into the struct, hence the cast.
    bool readMouse() { return input.GetMouseState(reinterpret_cast<char*>(&mouse)); }
    bool readKeys() { return input.GetKBState(keys.data()); }

    QWidget form;
    QWidget other;
    TDXInput input;
    MouseState mouse{};
    std::array<char, 256> keys{};
};

TEST_F(InputTest, TypeChoosesTheOneDeviceMade)
{
    const struct {
        InputType type;
        bool keyboard, mouse;
    } cases[] = {{itKeyboard, true, false}, {itMouse, false, true}, {itJoystick, false, false}};
    for (const auto& c : cases) {
        input.Type = c.type;
        // Called again on the same component for each type, so a device of the type before must
        // not remain.
        input.Create(nullptr, &form);
        // A device answers its first read with false (that read acquires it) and the next with true.
        EXPECT_FALSE(readKeys());
        // The first read is false with or without a device, so it is the second that tells whether
        // one was made.
        EXPECT_EQ(readKeys(), c.keyboard) << int(c.type);
        EXPECT_FALSE(readMouse());
        EXPECT_EQ(readMouse(), c.mouse) << int(c.type);
        input.Destroy();
        EXPECT_FALSE(readKeys());
        EXPECT_FALSE(readMouse());
    }
}

TEST_F(InputTest, SecondMouseReadHasTheMotionSinceTheFirst)
{
    input.Type = itMouse;
    input.Create(nullptr, &form);
    // The first read takes this position as its start, so the next one gives 395 - 400 = -5 and
    // 320 - 300 = 20.
    QCursor::setPos(400, 300);
    EXPECT_FALSE(readMouse());
    QCursor::setPos(395, 320);
    ASSERT_TRUE(readMouse());
    EXPECT_EQ(mouse.x, -5);
    EXPECT_EQ(mouse.y, 20);
}

TEST_F(InputTest, ReadsFailWhileAnotherWindowIsActiveAndRecoverAfterIt)
{
    input.Type = itMouse;
    input.Create(nullptr, &form);
    readMouse();
    ASSERT_TRUE(readMouse());

    activate(other);
    // Reading repeatedly must not win the mouse back while the other window is active.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(readMouse());

    activate(form);
    EXPECT_FALSE(readMouse()) << "this read acquires again";
    EXPECT_TRUE(readMouse());
}

// Create goes through the same steps for the keyboard and the mouse, and each step has its own
// Errors value, so the caller can tell which one failed.
TEST_F(InputTest, EachFailedSetUpStepRaisesItsValue)
{
    const struct {
        const char* operation;
        Errors expected;
    } cases[] = {
        {"CreateInput", erCreateInput},
        {"CreateInputDevice", erCreateInputDevice},
        {"SetEventNotification", erInputNotification},
        {"SetDataFormat", erInputDataFormat},
        {"SetInputCooperativeLevel", erInputCooperativeLevel},
    };
    for (InputType type : {itKeyboard, itMouse}) {
        input.Type = type;
        for (const auto& c : cases) {
            core::faults::arm(c.operation, core::kErrGeneric);
            EXPECT_EQ(raised<Errors>([&] { input.Create(nullptr, &form); }), c.expected) << c.operation;
            // Each kind is read twice, since a working device would also answer false to its first
            // read. As long as the answers are false, the || goes on to the next read.
            EXPECT_FALSE(readKeys() || readKeys() || readMouse() || readMouse()) << "no device is left";
        }
    }
    // No fault is armed here: without a window, Create gets as far as the cooperative level and
    // fails there by itself.
    EXPECT_EQ(raised<Errors>([&] { input.Create(nullptr, nullptr); }), erInputCooperativeLevel)
        << "no window to follow";
}

// A machine without a sound device is not an error: Create raises nothing, and CreateBuffer
// answers false so that callers can go on in silence.
TEST_F(InputTest, SoundWithoutADeviceIsQuiet)
{
    TDXSound sound;
    sound.Channels = 2;
    sound.Create(&form);
    EXPECT_EQ(sound.GetDirectSound(), nullptr);
    // Two channels of 16 bits make 4 bytes a sample frame, and 22050 of them a second make 88200
    // bytes.
    const sound::WaveFormat format{sound::kFormatPcm, 2, 22050, 22050 * 4, 4, 16, 0};
    EXPECT_FALSE(sound.CreateBuffer(&format, 4096));
    sound.Destroy();
    EXPECT_EQ(sound.GetDirectSound(), nullptr);
}

// The core on a form laid out like the workspace, with the workspace's input and sound.
class CoreInputTest : public InputTest {
protected:
    // The base runs first, so the form is already active when the core is set up. Create is left
    // to the tests, some of which arm a fault before it.
    void SetUp() override
    {
        InputTest::SetUp();
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& r) {
            boxes.push_back(r);
            return win::idOk;
        });
        viewport = new TDXViewport(&form);
        viewport->setGeometry(220, 48, 400, 300);
        light.Color = clWhite;
        light.CFactor = 100;
        camera.PosZ = -10;
        camera.ViewZ = 1;
        scene.Light1 = &light;
        scene.Camera = &camera;
        scene.LightDirZ = 1;
        scene.LightUpY = 1;
        input.Type = itMouse;
        sound.Channels = 2;
        core.DXViewport = viewport;
        core.DXScene = &scene;
        core.DXInput = &input;
        core.DXSound = &sound;
        core.Front = 1;
        core.Back = 8000;
    }
    // Undone in reverse: the core lets go of the input and the form first, while the responder can
    // still take a box, and the base comes last.
    void TearDown() override
    {
        core.Destroy();
        win::setMessageBoxResponder({});
        InputTest::TearDown();
    }

    bool readCoreMouse() { return core.GetMouseState(&mouse); }

    TDXViewport* viewport = nullptr;
    TDXLight light;
    TDXCamera camera;
    TDXScene scene;
    TDXSound sound;
    // Declared last, so it is destroyed before the scene, sound and input it points to.
    TDXCore core{&form};
    std::vector<win::MessageBoxRequest> boxes;
};

TEST_F(CoreInputTest, CoreOpensTheMouseAndClosesIt)
{
    EXPECT_FALSE(readCoreMouse()) << "nothing before Create";
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(sound.GetDirectSound(), nullptr) << "no sound device here, and no error";

    QCursor::setPos(500, 300);
    // The read that acquires the mouse at (500, 300); the next one measures from there, giving 10
    // and -3.
    EXPECT_FALSE(readCoreMouse());
    QCursor::setPos(510, 297);
    ASSERT_TRUE(readCoreMouse());
    EXPECT_EQ(mouse.x, 10);
    EXPECT_EQ(mouse.y, -3);
    // The input's type is itMouse, so no keyboard device exists and the second read fails like the
    // first.
    EXPECT_FALSE(core.GetKBState(keys.data()) || core.GetKBState(keys.data()))
        << "the main form reads no keys";

    core.Destroy();
    EXPECT_FALSE(readCoreMouse() || readCoreMouse());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CoreInputTest, MouseIsReadWhileTheMainWindowIsDisabled)
{
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    // Acquires the mouse while the window is still enabled, so that the read after the drag is the
    // second one and carries the motion.
    readCoreMouse();
    // A running command disables the main window; dragging must still turn the camera.
    form.setEnabled(false);
    QCoreApplication::processEvents();
    const QPoint start = QCursor::pos();
    // The press is sent to the native window, because a disabled widget does not handle it; the
    // button must still show in the state that is read.
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, QPoint(400, 200));
    QCursor::setPos(start + QPoint(-8, 6));
    ASSERT_TRUE(readCoreMouse());
    EXPECT_EQ(mouse.x, -8);
    EXPECT_EQ(mouse.y, 6);
    EXPECT_EQ(mouse.buttons[0], input::kPressed);
    EXPECT_EQ(mouse.buttons[1], 0);
    // Lets the button go and enables the form again, so that a held button is not carried over
    // into later tests.
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(400, 200));
    form.setEnabled(true);
}

TEST_F(CoreInputTest, FailedRecoveryOfAMouseReadReachesTheCaller)
{
    ASSERT_TRUE(core.Create(nullptr, nullptr));
    // Armed only after Create has succeeded, so it strikes the first read, which sets the device
    // up again. The exception must pass through the core to the caller.
    core::faults::arm("SetDataFormat", static_cast<core::ResultCode>(0x80070057));
    EXPECT_EQ(raised<Errors>([&] { readCoreMouse(); }), erInputDataFormat);
    EXPECT_TRUE(boxes.empty()) << "the frame loop's business, not the core's";
}

// Create builds the render window and its device before the input. When the input fails, it
// answers false and IsCreated is false, but the view is still there until Destroy.
TEST_F(CoreInputTest, InputFailureStopsCreateOnceTheViewExists)
{
    core::faults::arm("CreateInputDevice", static_cast<core::ResultCode>(0x80040154));
    EXPECT_FALSE(core.Create(nullptr, nullptr));
    ASSERT_EQ(boxes.size(), 1u);
    // 301 is the value of erCreateInputDevice, and the text belongs to the armed result code.
    EXPECT_EQ(boxes[0].caption, "DirectX Component Error 301");
    EXPECT_EQ(boxes[0].text, "The device or device instance is not registered with DirectInput.");
    EXPECT_FALSE(core.IsCreated());
    ASSERT_NE(core.GetD3DRM(), nullptr);
    EXPECT_NE(core.GetD3DRM()->Viewport.get(), nullptr);
}

}  // namespace
