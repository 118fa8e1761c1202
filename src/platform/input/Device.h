#pragma once

#include "platform/core/Object.h"
#include "platform/input/DataFormat.h"
#include "platform/input/ResultCode.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

namespace input {

class StateSource;

// How a device shares its input with other windows: exactly one of each pair.
enum CooperativeFlags : uint32_t {
    exclusive = 1,
    nonExclusive = 2,
    foreground = 4,
    background = 8,
};

// One input device, read by polling. Reads succeed only while the device is acquired; a
// foreground device also needs its window to be the active one, and lets go of the input
// whenever that window loses the activation. Setting the device up is refused while it is
// acquired.
class Device final : public core::Object {
public:
    // This layer is read by polling only: there is no event to signal, so only "off" is taken.
    ResultCode setEventNotification(bool enabled);
    ResultCode setDataFormat(DataFormat format);
    // `window` is the one whose activation a foreground device follows. Exclusive use is not
    // offered: other programs always keep their input.
    ResultCode setCooperativeLevel(QWidget* window, uint32_t flags);

    // Starts measuring: a mouse's first motion is counted from here, a keyboard's keys from
    // here. Needs a data format, and for a foreground device its window active.
    ResultCode acquire();
    ResultCode unacquire();
    bool isAcquired() const { return acquired_; }

    // Fills `size` bytes, which must be the data format's size.
    ResultCode getState(uint32_t size, void* buffer);

private:
    friend class Input;
    Device(DataFormat layout, std::unique_ptr<StateSource> source);
    ~Device() override;

    bool inForeground() const;

    const DataFormat layout_;  // the only layout this device can fill
    std::unique_ptr<StateSource> source_;
    std::optional<DataFormat> format_;
    QPointer<QWidget> window_;
    bool foreground_ = false;
    bool acquired_ = false;
    QMetaObject::Connection activation_;
};

}  // namespace input
