/*
 * Reports mouse motion and wheel turns as differences since the previous read, and buttons as they
 * are at the moment of reading. start() sets the zero point, and each read() moves it on, so two
 * readers of one source would split the motion between them.
 */
#include "MouseSource.h"

#include "platform/input/MouseState.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWheelEvent>

#include <cstring>

namespace input {

void MouseSource::start()
{
    last_ = QCursor::pos();
    wheel_ = 0;
    wheelEvents_ = std::make_unique<WindowEvents>([this](const QEvent& event) {
        if (event.type() == QEvent::Wheel)
            wheel_ += static_cast<const QWheelEvent&>(event).angleDelta().y();
    });
}

void MouseSource::stop()
{
    wheelEvents_.reset();
}

void MouseSource::read(void* buffer)
{
    const QPoint now = QCursor::pos();
    const Qt::MouseButtons down = QGuiApplication::mouseButtons();
    MouseState state{};
    state.x = now.x() - last_.x();
    state.y = now.y() - last_.y();
    state.wheel = wheel_;
    // Must keep the order of the buttons in MouseState.
    const Qt::MouseButton order[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton};
    for (int i = 0; i < 4; ++i)
        state.buttons[i] = down.testFlag(order[i]) ? kPressed : 0;
    last_ = now;
    wheel_ = 0;
    std::memcpy(buffer, &state, sizeof state);
}

}  // namespace input
