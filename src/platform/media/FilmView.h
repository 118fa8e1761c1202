#pragma once

#include "FfmpegHandles.h"
#include "FrameConverter.h"

#include <QImage>
#include <QWidget>

namespace media {

// The picture of a film, drawn over the whole of the widget it is shown in, scaled to it with
// the film's proportions kept and black where the film does not reach.
class FilmView : public QWidget {
    Q_OBJECT
public:
    // Covers the display widget and follows its size.
    explicit FilmView(QWidget* display);

    void showPicture(const AVFrame& picture);
    void clear();
    // The picture as it is drawn, without the black around it.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect pictureRect() const;
    void rebuild();

    FrameHandle picture_;
    FrameConverter converter_;
    QImage image_;
};

}  // namespace media
