#pragma once

#include "workspace/notebook/PageExport.h"

#include <QRect>
#include <QSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Prints pages one to a sheet of paper: the picture enlarged by the largest whole factor that
// fits the paper's width (less when the caption would not fit below it), each of its pixels a
// sharp square, and below it the notebook's name and the page number. A whole factor because a
// printer or a PDF viewer blends the neighbours of pixels that land between its dots. Works on
// any paged device: the printer of the print dialog, or a PDF writer; the finer its resolution,
// the closer the picture comes to the full width.
// Main thread only: the caption's text needs the application's fonts.
class TPrintLayout {
public:
    struct TPlacement {
        QRect Picture;
        QRect Caption;
    };

    // At least the picture's own size, even on a device too small for it.
    static TPlacement Place(QRect paper, QSize picture, int captionHeight);
    static QString Caption(const QString& notebookName, int number);
    static void DrawPage(QPainter& painter, QRect paper, const QImage& picture, const QString& caption);
    // False when the device refused to start or to take another sheet.
    static bool Print(
        QPagedPaintDevice& device, const QString& notebookName, const std::vector<TPagePicture>& pages);
};
