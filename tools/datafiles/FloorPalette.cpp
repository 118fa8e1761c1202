/*
 * Fills the 256 entries in index order: 16 fixed colours, 216 of the cube, then 24 greys.
 */
#include "FloorPalette.h"

#include <cstddef>

namespace datafiles {

std::array<Rgb, 256> FloorPalette::colors()
{
    std::array<Rgb, 256> palette{{
        {0x00, 0x00, 0x00},
        {0x80, 0x00, 0x00},
        {0x00, 0x80, 0x00},
        {0x80, 0x80, 0x00},
        {0x00, 0x00, 0x80},
        {0x80, 0x00, 0x80},
        {0x00, 0x80, 0x80},
        {0xC0, 0xC0, 0xC0},
        {0x80, 0x80, 0x80},
        {0xFF, 0x00, 0x00},
        {0x00, 0xFF, 0x00},
        {0xFF, 0xFF, 0x00},
        {0x00, 0x00, 0xFF},
        {0xFF, 0x00, 0xFF},
        {0x00, 0xFF, 0xFF},
        {0xFF, 0xFF, 0xFF},
    }};
    // Blue runs fastest, so cube step (r, g, b) lands at 16 + 36r + 6g + b: step (1, 2, 3) is
    // entry 67 with channels 51, 102, 153. The greys follow from 232; more steps or greys would
    // run past the array.
    size_t next = 16;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[next++] = {
                    static_cast<uint8_t>(51 * r), static_cast<uint8_t>(51 * g), static_cast<uint8_t>(51 * b)};
    // 6, 16, ... 236: none falls on the cube's multiples of 51, on the sheet's greys 80 and C0
    // (hex), or on the transparent 7F.
    for (int i = 0; i < 24; ++i) {
        const auto level = static_cast<uint8_t>(6 + 10 * i);
        palette[next++] = {level, level, level};
    }
    return palette;
}

}  // namespace datafiles
