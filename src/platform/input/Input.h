#pragma once

#include "platform/core/Object.h"
#include "platform/input/Device.h"
#include "platform/input/ResultCode.h"

namespace input {

enum class DeviceKind { keyboard, mouse };

// Opens the system's input devices. Needs the GUI application, whose cursor and windows the
// devices read.
class Input final : public core::Object {
public:
    // kErrNotInitialized before the GUI application exists.
    static ResultCode create(Input** out);

    // The system keyboard or mouse, not acquired, with no data format yet.
    ResultCode createDevice(DeviceKind kind, Device** out);

private:
    Input() = default;
};

}  // namespace input
