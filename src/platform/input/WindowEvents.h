#pragma once

#include <QObject>

#include <functional>

class QEvent;

namespace input {

// Shows a callback every event the application hands to one of its windows, while this object
// lives. A window gets each input event once, before widgets and their parents pass it on, so
// an event seen here is seen once.
class WindowEvents final : public QObject {
public:
    explicit WindowEvents(std::function<void(const QEvent&)> seen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QEvent&)> seen_;
};

}  // namespace input
