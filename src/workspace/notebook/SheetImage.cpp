/*
 * Builds a page's indexed image and its enlargement, the pixel bytes serving unchanged as colour
 * table indices.
 */
#include "workspace/notebook/SheetImage.h"

#include "workspace/sheet/SheetPalette.h"

#include <cstring>

QImage TSheetImage::Picture(TSheet::ConstPixels pixels, std::span<const QRgb> palette)
{
    // All 256 entries are filled, so any pixel byte finds a colour.
    QList<QRgb> colors(256, qRgb(0, 0, 0));
    for (size_t i = 0; i < TSheetPalette::kColors.size(); ++i)
        colors[static_cast<qsizetype>(i)] = TSheetPalette::kColors[i];
    // The alpha byte is forced to opaque, whatever the palette holds there.
    for (size_t i = 0; i < palette.size() && i < 256; ++i)
        colors[static_cast<qsizetype>(i)] = palette[i] | 0xFF000000u;

    QImage image(TSheet::kSize, TSheet::kSize, QImage::Format_Indexed8);
    image.setColorTable(colors);
    // QImage may pad its lines, so rows are copied singly.
    for (int y = 0; y < TSheet::kSize; ++y)
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<size_t>(y) * TSheet::kSize, TSheet::kSize);
    return image;
}

QImage TSheetImage::Enlarged(const QImage& picture, int scale)
{
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
