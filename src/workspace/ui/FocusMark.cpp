/*
 * Moves a single frame widget from control to control as the application's focus changes, making
 * it a sibling of the focused one so that it can stick out around it.
 */
#include "workspace/ui/FocusMark.h"

#include <QApplication>
#include <QPainter>

TFocusMark::TFocusMark(QWidget* area)
    : QWidget(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this, area](QWidget*, QWidget* now) {
        Follow(now && now->window() == area->window() && area->isAncestorOf(now) ? now : nullptr);
    });
}

void TFocusMark::Follow(QWidget* focused)
{
    if (!focused || focused == this || !focused->parentWidget()) {
        hide();
        return;
    }
    // Geometry counts from the parent, and setParent hides the widget, hence show afterwards. A 20
    // x 20 button at (10, 10) gets a 26 x 26 frame at (7, 7).
    setParent(focused->parentWidget());
    setGeometry(focused->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
    show();
    raise();
}

void TFocusMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 111, 0), kWidth));
    p.setBrush(Qt::NoBrush);
    const double half = kWidth / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}
