#pragma once

#include "platform/files/Result.h"
#include "workspace/notebook/NotebookContent.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <span>
#include <vector>

// One page to print or export: its number counted from 1 and its picture (TSheetImage).
struct TPagePicture {
    int Number = 1;
    QImage Picture;
};

// Writes pages as PNG files. All pages go into a folder the child chose: "<base>_strona<N>.png"
// at 256 x 256 and "<base>_strona<N>_duza.png" kLargeScale times larger, pixel for pixel, for
// printing elsewhere. <base> is the notebook's name, or "zeszyt" while it has none, so no file
// name can leave the folder. One page goes into the one file the child named, at 256 x 256:
// a save dialog confirmed that name alone, so nothing is written beside it. Files of the same
// names are replaced. Main thread only.
class TPageExport {
public:
    static constexpr int kLargeScale = 4;

    static constexpr int kAllPages = -1;

    // The pictures of every page, or of the one at index `page`, in the given palette.
    static std::vector<TPagePicture> Pictures(
        const TNotebookContent& content, std::span<const QRgb> palette = {}, int page = kAllPages);
    // The pictures of the pages at indices first to last, both included; none beyond the end.
    static std::vector<TPagePicture> Pictures(
        const TNotebookContent& content, std::span<const QRgb> palette, int first, int last);
    static QString FileBase(const QString& notebookName);
    // Where the export's dialogs open: the user's pictures folder, else the home folder, never
    // the program's own folder that it runs in.
    static QString StartFolder();
    // "<base>_strona<N>", the page's file name without its ".png".
    static QString PageName(const QString& notebookName, int number);
    // A refusal's message names the file that could not be written; each refusal is logged in
    // "oze.workspace.notebook".
    static files::Result<void> Export(
        const QString& folder, const QString& notebookName, const std::vector<TPagePicture>& pages);
    static files::Result<void> ExportPage(const QString& path, const TPagePicture& page);
};
