#pragma once

#include "IndexedImage.h"

#include <cstdint>
#include <vector>

namespace datafiles {

// Encodes an image as a Windows BMP file of 8 bits a pixel: file header, 40-byte info header,
// all 256 palette entries and the rows bottom-up, 66614 bytes in all.
class BmpWriter {
public:
    static std::vector<uint8_t> encode(const IndexedImage& image);
};

}  // namespace datafiles
