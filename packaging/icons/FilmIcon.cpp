#include "FilmIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double kUnit = 32.0;

}  // namespace

QPixmap FilmIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnit, size / kUnit);

    // The strip, tilted a little so that it reads as film rather than as a box.
    p.translate(16, 16);
    p.rotate(-12);
    p.translate(-16, -16);
    p.setPen(QPen(QColor(20, 20, 24), 1.0));
    p.setBrush(QColor(48, 48, 56));
    p.drawRoundedRect(QRectF(2.5, 6.5, 27, 19), 2, 2);

    // Sprocket holes along both edges.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 225));
    for (int i = 0; i < 6; ++i) {
        p.drawRect(QRectF(4.5 + i * 4.2, 8, 2.2, 2));
        p.drawRect(QRectF(4.5 + i * 4.2, 22, 2.2, 2));
    }

    // The frame, a sky over grass, and the play mark on it.
    QLinearGradient sky(0, 11.5, 0, 20.5);
    sky.setColorAt(0, QColor(110, 180, 245));
    sky.setColorAt(0.7, QColor(170, 215, 250));
    sky.setColorAt(0.71, QColor(90, 170, 70));
    sky.setColorAt(1, QColor(60, 140, 50));
    p.setBrush(sky);
    p.drawRect(QRectF(6, 11.5, 20, 9));

    QPainterPath play;
    play.moveTo(13.5, 12.5);
    play.lineTo(20.5, 16);
    play.lineTo(13.5, 19.5);
    play.closeSubpath();
    p.setPen(QPen(QColor(120, 20, 10), 0.8));
    p.setBrush(QColor(235, 70, 40));
    p.drawPath(play);
    return pixmap;
}
