#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rm {

struct PaletteEntry {
    uint8_t red = 0, green = 0, blue = 0;
};

// A texture's pixels as its owner may write them. A palette image keeps one palette index per
// byte; a true-colour image four bytes per pixel (blue, green, red, unused). Rows run from the
// top of the picture down, `bytesPerLine` apart.
struct Image {
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    bool paletted = false;
    std::vector<PaletteEntry> palette;
    std::vector<uint8_t> pixels;

    uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bytesPerLine); }
    const uint8_t* row(int y) const
    {
        return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bytesPerLine);
    }
};

}  // namespace rm
