/*
 * Keeps a reference to the latest decoded picture and a copy of it scaled for the widget. A new
 * picture or a resize runs rebuild(), which converts to the size pictureRect() gives, and
 * paintEvent() then draws that copy without scaling it.
 */
#include "FilmView.h"

#include <QEvent>
#include <QPainter>

namespace media {

FilmView::FilmView(QWidget* display)
    : QWidget(display)
{
    // Qt no longer erases the background, so paintEvent() has to cover every pixel itself, black
    // bars included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(display->rect());
    display->installEventFilter(this);
}

void FilmView::showPicture(const AVFrame& picture)
{
    if (!picture_)
        picture_.reset(av_frame_alloc());
    if (!picture_)
        return;
    // av_frame_ref needs an empty target, so the previous picture's buffers are let go first.
    av_frame_unref(picture_.get());
    if (av_frame_ref(picture_.get(), &picture) < 0)
        return;
    rebuild();
    update();
}

void FilmView::clear()
{
    picture_.reset();
    image_ = {};
    update();
}

QRect FilmView::pictureRect() const
{
    if (!picture_ || picture_->width <= 0 || picture_->height <= 0)
        return {};
    const AVRational sar = picture_->sample_aspect_ratio;
    // Pixels may not be square: 720x576 with a sample aspect of 16:15 gives 4:3. In a 1920x1080
    // widget the full width would need 1440 lines, so the height decides and the area is
    // 1440x1080.
    const double aspect = double(picture_->width) * (sar.num > 0 && sar.den > 0 ? av_q2d(sar) : 1.0)
        / double(picture_->height);
    QSize fitted(width(), int(width() / aspect + 0.5));
    if (fitted.height() > height())
        fitted = QSize(int(height() * aspect + 0.5), height());
    QRect area(QPoint(0, 0), fitted);
    area.moveCenter(rect().center());
    return area;
}

void FilmView::rebuild()
{
    image_ = picture_ ? converter_.convert(*picture_, pictureRect().size()) : QImage();
}

void FilmView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = pictureRect();
    if (image_.isNull() || area.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const QRegion around = QRegion(rect()).subtracted(area);
    for (const QRect& part : around)
        painter.fillRect(part, Qt::black);
    painter.drawImage(area.topLeft(), image_);
}

void FilmView::resizeEvent(QResizeEvent*)
{
    rebuild();
}

bool FilmView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace media
