/*
 * Decodes a picture file and writes it into the sheet as palette entries. Everything that can be
 * refused is checked before the sheet's pixels are fetched, so a failure changes nothing. Place
 * then works out the overlap separately for columns and rows, and TNearestEntry turns each colour
 * in that overlap into an entry.
 */
#include "workspace/sheet/BackgroundPicture.h"

#include "workspace/sheet/BitmapFileCheck.h"
#include "workspace/sheet/Log.h"
#include "workspace/sheet/SheetPalette.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace {

struct TPlacement {
    int source;  // first column (row) of the picture used
    int target;  // first column (row) of the sheet written
    int length;
};

TPlacement Place(int length)
{
    // A length of 300 gives source 22, target 0, length 256; a length of 100 gives source 0,
    // target 78, length 100.
    if (length > TSheet::kSize)
        return {(length - TSheet::kSize) / 2, 0, TSheet::kSize};
    return {0, (TSheet::kSize - length) / 2, length};
}

int Distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

class TNearestEntry {
public:
    // Entries are stored as uint8_t, so those past index 255 could not be named. The span only
    // refers to the colours, which must outlive this object.
    explicit TNearestEntry(std::span<const QRgb> palette)
        : FPalette(palette.first(std::min<size_t>(palette.size(), 256)))
    {
    }

    uint8_t operator()(QRgb color)
    {
        // Distance ignores alpha, so fixing it gives each RGB colour a single key in the cache.
        color |= 0xFF000000;
        if (const auto known = FKnown.constFind(color); known != FKnown.cend())
            return *known;
        size_t best = 0;
        // The strict comparison keeps the earlier entry on a tie.
        for (size_t entry = 1; entry < FPalette.size(); ++entry)
            if (Distance(color, FPalette[entry]) < Distance(color, FPalette[best]))
                best = entry;
        FKnown.insert(color, static_cast<uint8_t>(best));
        return static_cast<uint8_t>(best);
    }

private:
    std::span<const QRgb> FPalette;
    QHash<QRgb, uint8_t> FKnown;  // photographs repeat their colours
};

}  // namespace

files::Result<void> TBackgroundPicture::LoadBackgroundPicture(
    const QString& fileName, std::span<const QRgb> palette, TSheet& sheet)
{
    // The reader refuses pictures beyond its allocation limit, so a huge or lying file fails
    // here instead of exhausting memory.
    // Only a regular file: a pipe or a device would hold the window in open() for ever.
    QImageReader reader(fileName);
    // The content decides the format, so a picture with a wrong file extension can still be read.
    reader.setDecideFormatFromContent(true);
    const bool isFile = QFileInfo(fileName).isFile();
    // The order matters: Complete opens the file, and the short circuit keeps it away from
    // anything that is not a regular file.
    const bool readable = isFile && TBitmapFileCheck::Complete(fileName);
    // A failed read gives a null image, which stays null through the conversion, so the one test
    // below covers all three refusals. The 32-bit format is also what lets the scan lines be read
    // as QRgb.
    const QImage picture = readable ? reader.read().convertToFormat(QImage::Format_RGB32) : QImage();
    if (picture.isNull()) {
        const QString reason = !isFile ? QStringLiteral("not a regular file")
            : !readable                ? QStringLiteral("a bitmap cut short")
                                       : reader.errorString();
        qCInfo(lcSheet).noquote() << "picture" << fileName << "refused:" << reason;
        return files::Refusal{
            QString::fromUtf8("Nie można odczytać obrazka z pliku „%1”. Wybierz inny plik z obrazkiem.")
                .arg(QFileInfo(fileName).fileName()),
            reason};
    }

    if (palette.size() < TSheetPalette::kColorCount)
        palette = TSheetPalette::kColors;
    TNearestEntry nearest(palette);
    const TPlacement across = Place(picture.width());
    const TPlacement down = Place(picture.height());
    const TSheet::Pixels pixels = sheet.AllPixels();
    for (int y = 0; y < down.length; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(down.source + y));
        uint8_t* row = &pixels[static_cast<size_t>(down.target + y) * TSheet::kSize];
        for (int x = 0; x < across.length; ++x)
            row[across.target + x] = nearest(line[across.source + x]);
    }
    return {};
}
