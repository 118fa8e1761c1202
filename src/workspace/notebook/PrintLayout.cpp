#include "workspace/notebook/PrintLayout.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

TPrintLayout::TPlacement TPrintLayout::Place(QRect paper, int captionHeight)
{
    const int side = std::max(0, std::min(paper.width(), paper.height() - captionHeight));
    const QRect picture(paper.left() + (paper.width() - side) / 2, paper.top(), side, side);
    return {picture, QRect(paper.left(), picture.bottom() + 1, paper.width(), captionHeight)};
}

QString TPrintLayout::Caption(const QString& notebookName, int number)
{
    const QString page = QString::fromUtf8("strona %1").arg(number);
    return notebookName.isEmpty() ? page : QString::fromUtf8("Zeszyt %1, ").arg(notebookName) + page;
}

void TPrintLayout::DrawPage(QPainter& painter, QRect paper, const QImage& picture, const QString& caption)
{
    const int captionHeight = QFontMetrics(painter.font(), painter.device()).height() * 2;
    const TPlacement place = Place(paper, captionHeight);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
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
