/*
 * Polls a keyboard or a mouse through an input service object. TDXInput keeps at most one device,
 * chosen by Type when Create runs, and passes reads on to it. A failed read acquires the device
 * and returns false, so callers simply poll again; set-up failures are thrown as Errors values.
 */
#include "DXInput.h"

#include "platform/win/FloatingPoint.h"

TDirectXInput::TDirectXInput()
{
    input::Input* made = nullptr;
    if (input::Input::create(&made) != input::kOk)
        throw erCreateInput;
    FDirectInput = core::Ref<input::Input>(made);
}

TDirectXInput::~TDirectXInput() = default;

TDirectXInputDevice::TDirectXInputDevice(input::DeviceKind kind, input::DataFormat format, QWidget* window)
{
    input::Device* made = nullptr;
    if (FDirectInput->createDevice(kind, &made) != input::kOk)
        throw erCreateInputDevice;
    FDevice = core::Ref<input::Device>(made);
    if (FDevice->setEventNotification(false) != input::kOk)
        throw erInputNotification;
    if (FDevice->setDataFormat(format) != input::kOk)
        throw erInputDataFormat;
    if (FDevice->setCooperativeLevel(window, input::nonExclusive | input::foreground) != input::kOk)
        throw erInputCooperativeLevel;
}

// Runs only when the constructor finished, so the device exists here; after a throw in the
// constructor the members release themselves.
TDirectXInputDevice::~TDirectXInputDevice()
{
    FDevice->unacquire();
    FDevice.reset();  // before the service object, which the base lets go of
}

TDirectXKeyboard::TDirectXKeyboard(QWidget* window)
    : TDirectXInputDevice(input::DeviceKind::keyboard, input::DataFormat::keyboard, window)
{
}

bool TDirectXKeyboard::GetState(void* buffer)
{
    if (FDevice->getState(input::kKeyboardStateSize, buffer) == input::kOk)
        return true;
    FDevice->acquire();
    return false;
}

TDirectXMouse::TDirectXMouse(QWidget* window)
    : TDirectXInputDevice(input::DeviceKind::mouse, input::DataFormat::mouse, window)
{
}

bool TDirectXMouse::GetState(void* buffer)
{
    if (FDevice->getState(sizeof(MouseState), buffer) == input::kOk)
        return true;
    // The layout is set before the device is acquired, since DirectInput refuses a format change
    // on an acquired device.
    if (FDevice->setDataFormat(input::DataFormat::mouse) != input::kOk)
        throw erInputDataFormat;
    FDevice->acquire();
    return false;
}

TDXInput::TDXInput()
{
    win::maskFloatingPointExceptions();
}

TDXInput::~TDXInput() = default;

void TDXInput::Create(void*, QWidget* window)
{
    Destroy();  // a device of an earlier Type would otherwise stay open beside the new one
    // If a constructor throws here, both pointers stay empty and reads return false until a later
    // Create succeeds.
    switch (Type) {
    case itKeyboard:
        FKeyboard = std::make_unique<TDirectXKeyboard>(window);
        break;
    case itMouse:
        FMouse = std::make_unique<TDirectXMouse>(window);
        break;
    // Leaves both pointers empty, so both reads return false.
    case itJoystick:
        break;
    }
}

void TDXInput::Destroy()
{
    FKeyboard.reset();
    FMouse.reset();
}

bool TDXInput::GetKBState(char* buffer)
{
    return FKeyboard && FKeyboard->GetState(buffer);
}

bool TDXInput::GetMouseState(char* buffer)
{
    return FMouse && FMouse->GetState(buffer);
}
