#include "workspace/notebook/PageExport.h"

#include "workspace/notebook/NotebookName.h"
#include "workspace/notebook/SheetImage.h"

#include <QDir>
#include <QSaveFile>

#include <utility>

namespace {

bool WritePng(const QString& path, const QImage& image)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

}  // namespace

std::vector<TPagePicture> TPageExport::Pictures(
    const TNotebookContent& content, std::span<const QRgb> palette, int page)
{
    std::vector<TPagePicture> pictures;
    for (size_t i = 0; i < content.Pages.size(); ++i) {
        if (page != kAllPages && page != static_cast<int>(i))
            continue;
        const std::vector<uint8_t>& pixels = content.Pages[i].Pixels;
        pictures.push_back({static_cast<int>(i) + 1,
            TSheetImage::Picture(TSheet::ConstPixels(pixels.data(), TSheet::kPixelCount), palette)});
    }
    return pictures;
}

QString TPageExport::FileBase(const QString& notebookName)
{
    const QString key = TNotebookName::Key(notebookName);
    return key.isEmpty() ? QStringLiteral("zeszyt") : key;
}

QString TPageExport::Export(
    const QString& folder, const QString& notebookName, const std::vector<TPagePicture>& pages)
{
    const QDir dir(folder);
    const QString base = FileBase(notebookName);
    for (const TPagePicture& page : pages) {
        const QString name = QString("%1_strona%2").arg(base).arg(page.Number);
        const std::pair<QString, QImage> files[] = {
            {dir.filePath(name + ".png"), page.Picture},
            {dir.filePath(name + "_duza.png"), TSheetImage::Enlarged(page.Picture, kLargeScale)},
        };
        for (const auto& [path, image] : files)
            if (!WritePng(path, image))
                return QString::fromUtf8("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(path));
    }
    return {};
}
