#pragma once

#include "platform/core/Object.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/input/MouseState.h"
#include "scene3d/Errors.h"

#include <cstdint>
#include <memory>

class QWidget;

enum InputType : uint8_t {
    itKeyboard = 0,
    itMouse = 1,
    itJoystick = 2,  // no device of this kind is made
};

// What a mouse read fills: x, y and wheel motion since the previous read, then button bytes
// (left, right, middle, back) with input::kPressed set while down.
using MouseState = input::MouseState;

// One input service object; every device keeps one of its own. Raises erCreateInput.
class TDirectXInput {
public:
    TDirectXInput();
    virtual ~TDirectXInput();
    TDirectXInput(const TDirectXInput&) = delete;
    TDirectXInput& operator=(const TDirectXInput&) = delete;

protected:
    core::Ref<input::Input> FDirectInput;
};

// One system device set up for polling with the given layout, sharing its input and only
// while `window` is the active one. It is not acquired yet: the first read does that. Raises
// erCreateInputDevice, erInputNotification, erInputDataFormat, erInputCooperativeLevel.
class TDirectXInputDevice : public TDirectXInput {
public:
    TDirectXInputDevice(input::DeviceKind kind, input::DataFormat format, QWidget* window);
    ~TDirectXInputDevice() override;

    // True when the buffer holds fresh state; a failed read acquires the device for the next.
    virtual bool GetState(void* buffer) = 0;

protected:
    core::Ref<input::Device> FDevice;
};

// The system keyboard: 256 bytes, one per key code.
class TDirectXKeyboard : public TDirectXInputDevice {
public:
    explicit TDirectXKeyboard(QWidget* window);
    bool GetState(void* buffer) override;
};

// The system mouse: a MouseState.
class TDirectXMouse : public TDirectXInputDevice {
public:
    explicit TDirectXMouse(QWidget* window);
    // Raises erInputDataFormat when the layout cannot be set again after a failed read.
    bool GetState(void* buffer) override;
};

// Opens the keyboard or the mouse, as Type says, for the core and reads its state.
class TDXInput {
public:
    TDXInput();
    ~TDXInput();

    InputType Type = itKeyboard;

    // Makes the device of Type, bound to `window` (the main form). `instance` is the program's
    // module, which our input layer does not need.
    void Create(void* instance, QWidget* window);
    void Destroy();

    // False without a device of that kind, and for a read that failed (it acquires the device,
    // so the next read can succeed).
    bool GetKBState(char* buffer);
    bool GetMouseState(char* buffer);

private:
    std::unique_ptr<TDirectXKeyboard> FKeyboard;
    std::unique_ptr<TDirectXMouse> FMouse;
};
