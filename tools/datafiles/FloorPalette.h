#pragma once

#include "Rgb.h"

#include <array>

namespace datafiles {

// The floor texture's palette. Entries 0-15 are the drawing sheet's sixteen colours, at the
// places the sheet's colour indices point to, so the floor shows exactly what is drawn.
// Entries 16-255 are there for pictures laid onto the sheet, which are reduced to the nearest
// entries: a 6 x 6 x 6 colour cube and 24 greys between the cube's greys. None of them is the
// mid grey 7F7F7F, which every texture treats as transparent.
class FloorPalette {
public:
    static std::array<Rgb, 256> colors();
    // Where a fresh sheet starts: every pixel white.
    static constexpr uint8_t kWhite = 15;
};

}  // namespace datafiles
