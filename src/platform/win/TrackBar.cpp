#include "platform/win/TrackBar.h"

#include <QKeyEvent>
#include <QStyleOptionSlider>

namespace win {
namespace {

constexpr int kChannelMargin = 8;

}  // namespace

TrackBar::TrackBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setSingleStep(1);
    setPageStep(2);
    setContentsMargins(kChannelMargin, 0, kChannelMargin, 0);
}

void TrackBar::initStyleOption(QStyleOptionSlider* option) const
{
    QSlider::initStyleOption(option);
    option->rect = contentsRect();
}

void TrackBar::keyPressEvent(QKeyEvent* event)
{
    // Qt's own slider takes Up and Page Up towards the end of a horizontal bar; the track bar
    // reads the bar as a list whose top is its start. Left, Right, Home and End agree already.
    switch (event->key()) {
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
    event->accept();
}

}  // namespace win
