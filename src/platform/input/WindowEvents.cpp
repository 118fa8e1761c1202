#include "WindowEvents.h"

#include <QCoreApplication>
#include <QWindow>

namespace input {

WindowEvents::WindowEvents(std::function<void(const QEvent&)> seen)
    : seen_(std::move(seen))
{
    // Qt drops the filter by itself when this object goes.
    QCoreApplication::instance()->installEventFilter(this);
}

bool WindowEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType())
        seen_(*event);
    return false;
}

}  // namespace input
