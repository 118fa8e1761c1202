#include "workspace/notebook/PrintLayout.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

TPrintLayout::TPlacement TPrintLayout::Place(QRect paper, QSize picture, int captionHeight)
{
    const int scale = std::max(1,
        std::min(paper.width() / std::max(1, picture.width()),
            (paper.height() - captionHeight) / std::max(1, picture.height())));
    const QSize size = picture * scale;
    const QRect placed(QPoint(paper.left() + (paper.width() - size.width()) / 2, paper.top()), size);
    return {placed, QRect(paper.left(), placed.bottom() + 1, paper.width(), captionHeight)};
}

QString TPrintLayout::Caption(const QString& notebookName, int number)
{
    const QString page = QString::fromUtf8("strona %1").arg(number);
    return notebookName.isEmpty() ? page : QString::fromUtf8("Zeszyt %1, ").arg(notebookName) + page;
}

void TPrintLayout::DrawPage(QPainter& painter, QRect paper, const QImage& picture, const QString& caption)
{
    const int captionHeight = QFontMetrics(painter.font(), painter.device()).height() * 2;
    const TPlacement place = Place(paper, picture.size(), captionHeight);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A PDF would otherwise keep the picture as a JPEG, whose blocks smear the pixels' edges.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(place.Picture, picture);
    painter.setPen(Qt::black);
    painter.drawText(place.Caption, Qt::AlignCenter, caption);
}

bool TPrintLayout::Print(
    QPagedPaintDevice& device, const QString& notebookName, const std::vector<TPagePicture>& pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect paper(0, 0, device.width(), device.height());
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        DrawPage(painter, paper, pages[i].Picture, Caption(notebookName, pages[i].Number));
    }
    return painter.end();
}
