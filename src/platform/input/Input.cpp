/*
 * Creates the input system and its keyboard and mouse devices. Both calls null the out pointer
 * first, so a failure leaves no stale pointer, and let a nonzero fault check stop them before
 * anything is allocated.
 */
#include "Input.h"

#include "platform/core/Faults.h"
#include "platform/input/KeyboardSource.h"
#include "platform/input/MouseSource.h"

#include <QGuiApplication>

namespace input {

ResultCode Input::create(Input** out)
{
    *out = nullptr;
    // The cast also fails for a plain QCoreApplication, not just for a missing one.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return refused(kErrNotInitialized);
    if (const ResultCode r = core::faults::check("CreateInput"))
        return r;
    *out = new Input;
    return kOk;
}

ResultCode Input::createDevice(DeviceKind kind, Device** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("CreateInputDevice"))
        return r;
    switch (kind) {
    case DeviceKind::keyboard:
        *out = new Device(DataFormat::keyboard, std::make_unique<KeyboardSource>());
        return kOk;
    case DeviceKind::mouse:
        *out = new Device(DataFormat::mouse, std::make_unique<MouseSource>());
        return kOk;
    }
    // Reached only by a value outside the enum.
    return refused(kErrDeviceNotRegistered);
}

}  // namespace input
