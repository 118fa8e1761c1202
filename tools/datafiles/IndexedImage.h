#pragma once

#include "Rgb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace datafiles {

// A 256 x 256 picture of palette indices, rows from the top, with its 256-colour palette:
// the only kind of image the texture archive holds.
struct IndexedImage {
    static constexpr int kSize = 256;

    std::array<Rgb, 256> palette{};
    std::vector<uint8_t> pixels = std::vector<uint8_t>(kSize * kSize, 0);
};

}  // namespace datafiles
