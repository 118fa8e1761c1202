#pragma once

#include "workspace/notebook/PageExport.h"
#include "workspace/program/Action.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <span>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// Prints pages one to a sheet of paper: the picture enlarged by the largest whole factor that
// fits the paper's width (less when the caption would not fit below it), each of its pixels a
// sharp square, and below it the notebook's name and the page number. A whole factor because a
// printer or a PDF viewer blends the neighbours of pixels that land between its dots. Works on
// any paged device: the printer of the print dialog, or a PDF writer; the finer its resolution,
// the closer the picture comes to the full width.
// A page with a program gets it beside its picture, as a table of numbered lines with their
// glyphs and words, in as many columns as fit the paper's right side; the picture keeps a whole
// factor in what is left, at the left edge. Under an own button's line stand the lines it runs,
// unnumbered and indented, as the panel opens it. Rows that do not fit go on further sheets of
// their own, in columns over the whole sheet.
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
    // The rows of a program's table: its lines, and under each own button's line the lines it
    // runs.
    static size_t RowCount(std::span<const TAction> program);
    // Returns how many of the program's rows the sheet holds.
    static size_t DrawPage(QPainter& painter, QRect paper, const QImage& picture, const QString& caption,
        std::span<const TAction> program = {});
    // A further sheet of a page's program, from row `first` on; returns how many rows it holds.
    static size_t DrawProgramSheet(QPainter& painter, QRect paper, const QString& caption,
        std::span<const TAction> program, size_t first);
    // `programs`, when given, holds the program in force of each page, at the page's place in
    // `pages`. False when the device refused to start or to take another sheet.
    static bool Print(QPagedPaintDevice& device, const QString& notebookName,
        const std::vector<TPagePicture>& pages, std::span<const std::vector<TAction>> programs = {});
};
