#pragma once

#include "workspace/notebook/PageExport.h"

#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Prints pages one to a sheet of paper: the picture as wide as the paper (less tall when the
// caption would not fit below it), pixels kept sharp, and below it the notebook's name and the
// page number. Works on any paged device: the printer of the print dialog, or a PDF writer.
// Main thread only: the caption's text needs the application's fonts.
class TPrintLayout {
public:
    struct TPlacement {
        QRect Picture;
        QRect Caption;
    };

    static TPlacement Place(QRect paper, int captionHeight);
    static QString Caption(const QString& notebookName, int number);
    static void DrawPage(QPainter& painter, QRect paper, const QImage& picture, const QString& caption);
    // False when the device refused to start or to take another sheet.
    static bool Print(
        QPagedPaintDevice& device, const QString& notebookName, const std::vector<TPagePicture>& pages);
};
