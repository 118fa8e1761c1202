#pragma once

#include "workspace/sheet/Sheet.h"

#include <QPoint>

#include <cstdint>

// The surface flood fill: the 4-connected area of the start pixel's colour is painted in the
// given entry. Pixels that touch the area only at a corner stay as they are.
class TFloodFill {
public:
    // Nothing happens when the start lies off the sheet or already holds the entry.
    static void Fill(TSheet::Pixels pixels, QPoint start, uint8_t entry);
};
