// The keyboard and mouse on real windows: what a read reports, and when reads are allowed.

#include "ActiveWindow.h"

#include "platform/input/Input.h"
#include "platform/input/MouseState.h"
#include "platform/win/LastError.h"

#include <QCursor>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

using input::DataFormat;
using input::DeviceKind;

// Gives each test two windows that do not overlap, with `form` active at the start, and an input
// service to create devices from.
class InputDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setGeometry(100, 100, 400, 300);
        other.setGeometry(600, 100, 200, 200);
        activate(form);
        input::Input* made = nullptr;
        ASSERT_EQ(input::Input::create(&made), input::kOk);
        service = core::Ref<input::Input>(made);
    }

    // A device set up as the components set theirs up: polled, shared, foreground of `form`.
    core::Ref<input::Device> open(
        DeviceKind kind, DataFormat format, uint32_t flags = input::nonExclusive | input::foreground)
    {
        // The three settings are made before the device is handed out because they are refused
        // once it is acquired. The device comes back not yet acquired, so each test chooses the
        // moment from which input counts. The checks are EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        input::Device* made = nullptr;
        EXPECT_EQ(service->createDevice(kind, &made), input::kOk);
        core::Ref<input::Device> device(made);
        EXPECT_EQ(device->setEventNotification(false), input::kOk);
        EXPECT_EQ(device->setDataFormat(format), input::kOk);
        EXPECT_EQ(device->setCooperativeLevel(&form, flags), input::kOk);
        return device;
    }

    // Reads once and checks the result code. A successful read also uses up the motion and wheel
    // gathered so far, so a test must keep the returned state rather than read again.
    input::MouseState readMouse(input::Device& mouse, input::ResultCode expected = input::kOk)
    {
        input::MouseState state{};
        EXPECT_EQ(mouse.getState(sizeof state, &state), expected);
        return state;
    }

    QWidget form;
    QWidget other;
    core::Ref<input::Input> service;
};

TEST_F(InputDeviceTest, MouseReportsMotionSinceTheLastReadAndItsButtons)
{
    core::Ref<input::Device> mouse = open(DeviceKind::mouse, DataFormat::mouse);
    // Places the pointer before the acquisition, so that the later motion is counted from a known
    // point.
    QCursor::setPos(300, 250);
    readMouse(*mouse, input::kErrNotAcquired);
    ASSERT_EQ(mouse->acquire(), input::kOk);

    // From (300, 250) to (307, 240) is 7 to the right and 10 up; y grows downwards, so it reads
    // -10.
    QCursor::setPos(307, 240);
    input::MouseState state = readMouse(*mouse);
    EXPECT_EQ(state.x, 7);
    EXPECT_EQ(state.y, -10);
    EXPECT_EQ(state.wheel, 0);
    EXPECT_EQ(
        (std::array<uint8_t, 4>{state.buttons[0], state.buttons[1], state.buttons[2], state.buttons[3]}),
        (std::array<uint8_t, 4>{0, 0, 0, 0}));

    // Counted from the last read and not from the acquisition: from (307, 240) to (300, 260) is -7
    // and 20.
    QCursor::setPos(300, 260);
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, QPoint(200, 150));
    // An angle delta of 120 is one notch of a common wheel, and the state reports it unscaled.
    QWheelEvent notch(QPointF(200, 150), QPointF(400, 250), {}, QPoint(0, 120), Qt::RightButton, {},
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(form.windowHandle(), &notch);
    state = readMouse(*mouse);
    EXPECT_EQ(state.x, -7);
    EXPECT_EQ(state.y, 20);
    EXPECT_EQ(state.wheel, 120);
    EXPECT_EQ(state.buttons[0], 0);
    EXPECT_EQ(state.buttons[1], input::kPressed);

    // Motion and wheel are back at zero because the read before took them, while a button shows
    // whether it is down now.
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, QPoint(200, 150));
    state = readMouse(*mouse);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.y, 0);
    EXPECT_EQ(state.wheel, 0);
    EXPECT_EQ(state.buttons[1], 0);
}

TEST_F(InputDeviceTest, KeyboardHoldsTheKeysPressedSinceTheAcquisition)
{
    core::Ref<input::Device> keyboard = open(DeviceKind::keyboard, DataFormat::keyboard);
    QTest::keyPress(form.windowHandle(), Qt::Key_Q);  // before the acquisition: not seen
    ASSERT_EQ(keyboard->acquire(), input::kOk);
    QTest::keyPress(form.windowHandle(), Qt::Key_A);
    QTest::keyPress(form.windowHandle(), Qt::Key_Up);

    // The array is indexed by key code: 0x1E is A, 0xC8 is Up and 0x10 is Q. Q is still physically
    // down here, yet reads 0 because its press came before the acquisition.
    std::array<uint8_t, input::kKeyboardStateSize> keys{};
    ASSERT_EQ(keyboard->getState(keys.size(), keys.data()), input::kOk);
    EXPECT_EQ(keys[0x1E], input::kPressed);
    EXPECT_EQ(keys[0xC8], input::kPressed);
    EXPECT_EQ(keys[0x10], 0);

    // Reading does not clear keys. Up was not released, so it is still pressed in the second read,
    // while A is gone.
    QTest::keyRelease(form.windowHandle(), Qt::Key_A);
    ASSERT_EQ(keyboard->getState(keys.size(), keys.data()), input::kOk);
    EXPECT_EQ(keys[0x1E], 0);
    EXPECT_EQ(keys[0xC8], input::kPressed);
    // Released so that no key stays down for the tests that follow.
    QTest::keyRelease(form.windowHandle(), Qt::Key_Up);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Q);
}

TEST_F(InputDeviceTest, ForegroundDeviceLetsGoWhenAnotherWindowIsActive)
{
    core::Ref<input::Device> mouse = open(DeviceKind::mouse, DataFormat::mouse);
    ASSERT_EQ(mouse->acquire(), input::kOk);

    // The device lets go by the change of activation itself; no read or other call on it is needed
    // first.
    activate(other);
    EXPECT_FALSE(mouse->isAcquired());
    readMouse(*mouse, input::kErrNotAcquired);
    // Taking it back is refused as long as the other window is active, and the same code is left
    // as the last error.
    EXPECT_EQ(mouse->acquire(), input::kErrOtherAppHasPriority);
    EXPECT_EQ(win::lastError(), static_cast<uint32_t>(input::kErrOtherAppHasPriority));

    // Motion made elsewhere is not counted once the window is back.
    QCursor::setPos(700, 150);
    activate(form);
    // The new acquisition takes the pointer's present place, x = 700, as its start, so the move to
    // 705 reads 5 and the way from the old place is left out.
    ASSERT_EQ(mouse->acquire(), input::kOk);
    QCursor::setPos(705, 150);
    EXPECT_EQ(readMouse(*mouse).x, 5);
}

TEST_F(InputDeviceTest, DisabledWindowStillReadsTheMouse)
{
    core::Ref<input::Device> mouse = open(DeviceKind::mouse, DataFormat::mouse);
    ASSERT_EQ(mouse->acquire(), input::kOk);
    // A disabled widget gets no mouse events of its own, so the device must learn of the press in
    // another way than through the widget's handlers.
    form.setEnabled(false);
    QCoreApplication::processEvents();

    // Moved relative to wherever the pointer is, since this test never sets a starting place.
    QCursor::setPos(QCursor::pos() + QPoint(12, 4));
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    const input::MouseState state = readMouse(*mouse);
    EXPECT_EQ(state.x, 12);
    EXPECT_EQ(state.y, 4);
    EXPECT_EQ(state.buttons[0], input::kPressed);
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    form.setEnabled(true);
}

TEST_F(InputDeviceTest, BackgroundDeviceReadsWhileAnotherWindowIsActive)
{
    // With the default foreground flag the acquisition below would be refused, because `other` is
    // active by then.
    core::Ref<input::Device> mouse
        = open(DeviceKind::mouse, DataFormat::mouse, input::nonExclusive | input::background);
    activate(other);
    ASSERT_EQ(mouse->acquire(), input::kOk);
    QCursor::setPos(QCursor::pos() + QPoint(0, 3));
    EXPECT_EQ(readMouse(*mouse).y, 3);
}

TEST_F(InputDeviceTest, SetUpIsCheckedAndRefusedWhileAcquired)
{
    input::Device* made = nullptr;
    ASSERT_EQ(service->createDevice(DeviceKind::mouse, &made), input::kOk);
    core::Ref<input::Device> mouse(made);
    input::MouseState state{};

    // Each refused call must leave the device usable, as the same one is set up properly and
    // acquired further down.
    EXPECT_EQ(mouse->acquire(), input::kErrInvalidParam) << "no data format yet";
    EXPECT_EQ(mouse->setDataFormat(DataFormat::keyboard), input::kErrInvalidParam);
    EXPECT_EQ(mouse->setEventNotification(true), input::kErrUnsupported);
    // A level needs a window, exactly one of foreground and background, exactly one of exclusive
    // and nonExclusive, and no unknown bit. Exclusive with foreground is well formed, so it is
    // answered as unsupported and not as invalid. The accepted row stands last so that the device
    // has a level when it is acquired.
    const struct {
        QWidget* window;
        uint32_t flags;
        input::ResultCode expected;
    } levels[] = {
        {nullptr, input::nonExclusive | input::foreground, input::kErrInvalidParam},
        {&form, input::nonExclusive, input::kErrInvalidParam},
        {&form, input::foreground | input::background | input::nonExclusive, input::kErrInvalidParam},
        {&form, input::exclusive | input::nonExclusive | input::foreground, input::kErrInvalidParam},
        {&form, input::nonExclusive | input::foreground | 0x10, input::kErrInvalidParam},
        {&form, input::exclusive | input::foreground, input::kErrUnsupported},
        {&form, input::nonExclusive | input::foreground, input::kOk},
    };
    for (const auto& level : levels)
        EXPECT_EQ(mouse->setCooperativeLevel(level.window, level.flags), level.expected)
            << "flags " << level.flags;

    ASSERT_EQ(mouse->setDataFormat(DataFormat::mouse), input::kOk);
    ASSERT_EQ(mouse->acquire(), input::kOk);
    // These are the very values accepted a moment ago; they are refused now solely because the
    // device is acquired.
    EXPECT_EQ(mouse->setDataFormat(DataFormat::mouse), input::kErrAcquired);
    EXPECT_EQ(mouse->setEventNotification(false), input::kErrAcquired);
    EXPECT_EQ(
        mouse->setCooperativeLevel(&form, input::nonExclusive | input::foreground), input::kErrAcquired);
    // The size must be that of the chosen data format, so a keyboard's size is turned down for a
    // mouse.
    EXPECT_EQ(mouse->getState(input::kKeyboardStateSize, &state), input::kErrInvalidParam);
    EXPECT_EQ(mouse->getState(sizeof state, nullptr), input::kErrInvalidParam);
    EXPECT_EQ(mouse->getState(sizeof state, &state), input::kOk);

    // Letting go opens the settings again.
    EXPECT_EQ(mouse->unacquire(), input::kOk);
    EXPECT_EQ(mouse->setDataFormat(DataFormat::mouse), input::kOk);
}

}  // namespace
