/*
 * Turns a notebook's pages into palette images and writes them as PNG files. Pictures makes the
 * list of numbered pictures that Export takes, and ExportPage takes one such picture with its
 * path. Both write through WritePng, whose refusal goes back to the caller unchanged.
 */
#include "workspace/notebook/PageExport.h"

#include "workspace/notebook/Log.h"
#include "workspace/notebook/NotebookName.h"
#include "workspace/notebook/SheetImage.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

files::Result<void> WritePng(const QString& path, const QImage& image)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // encoding leaves an older file of that name as it was.
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit())
        return {};
    // The encoder can fail with no error on the device, so that case gets a reason of its own.
    const QString reason
        = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("PNG not encoded");
    qCInfo(lcNotebook).noquote() << "page picture" << QDir::toNativeSeparators(path)
                                 << "not written:" << reason;
    return files::Refusal{
        QString::fromUtf8("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path)), reason};
}

}  // namespace

std::vector<TPagePicture> TPageExport::Pictures(
    const TNotebookContent& content, std::span<const QRgb> palette, int page)
{
    // With no pages the last index is -1, so the loop in the other overload never runs.
    return page == kAllPages ? Pictures(content, palette, 0, static_cast<int>(content.Pages.size()) - 1)
                             : Pictures(content, palette, page, page);
}

std::vector<TPagePicture> TPageExport::Pictures(
    const TNotebookContent& content, std::span<const QRgb> palette, int first, int last)
{
    std::vector<TPagePicture> pictures;
    // Indices are clamped, not refused: of three pages, -2 to 9 gives indices 0 to 2, numbered 1
    // to 3.
    for (int i = std::max(0, first); i <= last && i < static_cast<int>(content.Pages.size()); ++i) {
        const std::vector<uint8_t>& pixels = content.Pages[static_cast<size_t>(i)].Pixels;
        pictures.push_back(
            {i + 1, TSheetImage::Picture(TSheet::ConstPixels(pixels.data(), TSheet::kPixelCount), palette)});
    }
    return pictures;
}

QString TPageExport::FileBase(const QString& notebookName)
{
    const QString key = TNotebookName::Key(notebookName);
    return key.isEmpty() ? QStringLiteral("zeszyt") : key;
}

QString TPageExport::StartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The platform may name a pictures folder that does not exist.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString TPageExport::PageName(const QString& notebookName, int number)
{
    return QString("%1_strona%2").arg(FileBase(notebookName)).arg(number);
}

files::Result<void> TPageExport::Export(
    const QString& folder, const QString& notebookName, const std::vector<TPagePicture>& pages)
{
    const QDir dir(folder);
    for (const TPagePicture& page : pages) {
        const QString name = PageName(notebookName, page.Number);
        const std::pair<QString, QImage> files[] = {
            {dir.filePath(name + ".png"), page.Picture},
            {dir.filePath(name + "_duza.png"), TSheetImage::Enlarged(page.Picture, kLargeScale)},
        };
        // The first failure ends the export; files written before it stay.
        for (const auto& [path, image] : files)
            if (files::Result<void> written = WritePng(path, image); !written)
                return written;
    }
    return {};
}

files::Result<void> TPageExport::ExportPage(const QString& path, const TPagePicture& page)
{
    return WritePng(path, page.Picture);
}
