/*
 * Guards a polled state source with a small state machine: a format is set, the device is
 * acquired, its state is read, and it is released. Acquiring starts the source and releasing stops
 * it. A foreground device checks its window on acquiring and on each read, and also listens for
 * focus changes in between, so input can be lost without a call from the owner.
 */
#include "Device.h"

#include "platform/core/Faults.h"
#include "platform/input/StateSource.h"

#include <QGuiApplication>
#include <QWindow>

namespace input {

Device::Device(DataFormat layout, std::unique_ptr<StateSource> source)
    : layout_(layout)
    , source_(std::move(source))
{
}

Device::~Device()
{
    // Stops a running source and disconnects the focus handler, which holds a pointer to this
    // object.
    unacquire();
}

ResultCode Device::setEventNotification(bool enabled)
{
    if (acquired_)
        return refused(kErrAcquired);
    if (enabled)
        return refused(kErrUnsupported);
    return core::faults::check("SetEventNotification");
}

ResultCode Device::setDataFormat(DataFormat format)
{
    if (acquired_)
        return refused(kErrAcquired);
    if (format != layout_)
        return refused(kErrInvalidParam);
    if (const ResultCode r = core::faults::check("SetDataFormat"))
        return r;
    format_ = format;
    return kOk;
}

ResultCode Device::setCooperativeLevel(QWidget* window, uint32_t flags)
{
    if (acquired_)
        return refused(kErrAcquired);
    const bool isExclusive = flags & exclusive;
    const bool isForeground = flags & foreground;
    // Equal values mean both or neither flag of a pair was given: 6 (nonExclusive and foreground)
    // passes, 3 and 4 do not.
    if (!window || (flags & ~0xFu) || isExclusive == bool(flags & nonExclusive)
        || isForeground == bool(flags & background))
        return refused(kErrInvalidParam);
    if (isExclusive)
        return refused(kErrUnsupported);
    if (const ResultCode r = core::faults::check("SetInputCooperativeLevel"))
        return r;
    window_ = window;
    foreground_ = isForeground;
    return kOk;
}

bool Device::inForeground() const
{
    // The QPointer turns null when the widget is destroyed, so a foreground device then counts as
    // out of the foreground.
    return !foreground_ || (window_ && window_->isActiveWindow());
}

ResultCode Device::acquire()
{
    if (!format_)
        return refused(kErrInvalidParam);
    // A repeated call succeeds without restarting the source or connecting a second handler.
    if (acquired_)
        return kOk;
    if (!inForeground())
        return refused(kErrOtherAppHasPriority);
    acquired_ = true;
    source_->start();
    if (foreground_) {
        // Let go as soon as the window is left, so nothing done elsewhere is counted when the
        // window comes back between two reads.
        activation_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [this] {
            if (!inForeground())
                unacquire();
        });
    }
    return kOk;
}

ResultCode Device::unacquire()
{
    if (!acquired_)
        return kOk;
    // A background device has no connection here, and disconnecting an empty one does nothing.
    QObject::disconnect(activation_);
    source_->stop();
    acquired_ = false;
    return kOk;
}

ResultCode Device::getState(uint32_t size, void* buffer)
{
    // Arguments are checked before acquisition, so a wrong size is reported as such even on a
    // released device.
    if (!buffer || !format_ || size != stateSize(*format_))
        return refused(kErrInvalidParam);
    if (!acquired_)
        return refused(kErrNotAcquired);
    // The activation may have moved since the events were last handed out.
    if (!inForeground()) {
        unacquire();
        // Reported only by the read that finds the loss itself; later reads, or one after the
        // focus handler has released the device, get kErrNotAcquired until acquire() succeeds
        // again.
        return refused(kErrInputLost);
    }
    source_->read(buffer);
    return kOk;
}

}  // namespace input
