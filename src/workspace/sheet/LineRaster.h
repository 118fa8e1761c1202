#pragma once

#include "workspace/sheet/Sheet.h"

#include <QPoint>

#include <cstdint>

// Lines of the sheet's solid pen, in exact palette entries. A 1-pixel pen lights the pixels of
// Bresenham's walk from the start up to, but not including, the end point. A wider pen paints
// a round-ended stroke: every pixel whose centre lies closer to the segment than half the
// width. Odd widths are centred on the pixels' centres, even ones on their top-left corners,
// so that a stroke is exactly `width` pixels across. End points may lie anywhere; only the
// sheet's own pixels are touched.
class TLineRaster {
public:
    static void Draw(TSheet::Pixels pixels, QPoint from, QPoint to, int width, uint8_t entry);

private:
    static void Thin(TSheet::Pixels pixels, QPoint from, QPoint to, uint8_t entry);
    static void Wide(TSheet::Pixels pixels, QPoint from, QPoint to, int width, uint8_t entry);
};
