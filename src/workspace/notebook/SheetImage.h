#pragma once

#include "workspace/sheet/Sheet.h"

#include <QImage>
#include <QRgb>

#include <span>

// A page's picture as an image of 256 x 256 palette entries. The colours come from the given
// palette (the floor texture's, whose entries above 15 serve background pictures); without
// one, or beyond its end, the sheet's sixteen colours and black. Any thread.
class TSheetImage {
public:
    static QImage Picture(TSheet::ConstPixels pixels, std::span<const QRgb> palette = {});
    // The picture made `scale` times larger by repeating each pixel, so edges stay sharp.
    static QImage Enlarged(const QImage& picture, int scale);
};
