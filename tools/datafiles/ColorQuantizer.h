#pragma once

#include "IndexedImage.h"
#include "Rgb.h"

#include <vector>

namespace datafiles {

// Reduces a true-colour picture to 256 colours by median cut: the colours are split again and
// again at the median of their widest channel, and each part becomes one palette entry.
// The transparent mid grey 7F7F7F is never put into the palette.
class ColorQuantizer {
public:
    // `pixels`: 256 x 256, rows from the top.
    static IndexedImage quantize(const std::vector<Rgb>& pixels);
};

}  // namespace datafiles
