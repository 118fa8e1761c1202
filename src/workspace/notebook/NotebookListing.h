#pragma once

#include "workspace/notebook/NotebookStore.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <span>
#include <vector>

// One line of the open dialog's list.
struct TListedNotebook {
    QString Name;
    QString Text;  // the name, and below it how many pages it has
    QImage Picture;  // the first page, kPictureSize square; null when the file could not be read
};

// What the open dialog shows of the saved notebooks, in the store's order (newest first).
// Main thread only.
class TNotebookListing {
public:
    static constexpr int kPictureSize = 64;

    // "1 strona", "3 strony", "5 stron".
    static QString PagesText(int count);
    static std::vector<TListedNotebook> Items(
        const std::vector<TNotebookEntry>& entries, std::span<const QRgb> palette = {});
    // The line of the notebook a typed name opens (case and a letter typed with its accent
    // apart do not count); -1 when none has it.
    static int RowNamed(std::span<const TListedNotebook> items, const QString& typed);
};
