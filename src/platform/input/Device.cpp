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
    unacquire();
}

Result Device::setEventNotification(bool enabled)
{
    if (acquired_)
        return refused(errAcquired);
    if (enabled)
        return refused(errUnsupported);
    return core::faults::check("SetEventNotification");
}

Result Device::setDataFormat(DataFormat format)
{
    if (acquired_)
        return refused(errAcquired);
    if (format != layout_)
        return refused(errInvalidParam);
    if (const Result r = core::faults::check("SetDataFormat"))
        return r;
    format_ = format;
    return ok;
}

Result Device::setCooperativeLevel(QWidget* window, uint32_t flags)
{
    if (acquired_)
        return refused(errAcquired);
    const bool isExclusive = flags & exclusive;
    const bool isForeground = flags & foreground;
    if (!window || (flags & ~0xFu) || isExclusive == bool(flags & nonExclusive)
        || isForeground == bool(flags & background))
        return refused(errInvalidParam);
    if (isExclusive)
        return refused(errUnsupported);
    if (const Result r = core::faults::check("SetInputCooperativeLevel"))
        return r;
    window_ = window;
    foreground_ = isForeground;
    return ok;
}

bool Device::inForeground() const
{
    return !foreground_ || (window_ && window_->isActiveWindow());
}

Result Device::acquire()
{
    if (!format_)
        return refused(errInvalidParam);
    if (acquired_)
        return ok;
    if (!inForeground())
        return refused(errOtherAppHasPriority);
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
    return ok;
}

Result Device::unacquire()
{
    if (!acquired_)
        return ok;
    QObject::disconnect(activation_);
    source_->stop();
    acquired_ = false;
    return ok;
}

Result Device::getState(uint32_t size, void* buffer)
{
    if (!buffer || !format_ || size != stateSize(*format_))
        return refused(errInvalidParam);
    if (!acquired_)
        return refused(errNotAcquired);
    // The activation may have moved since the events were last handed out.
    if (!inForeground()) {
        unacquire();
        return refused(errInputLost);
    }
    source_->read(buffer);
    return ok;
}

}  // namespace input
