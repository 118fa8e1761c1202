#include "BmpWriter.h"

namespace datafiles {

namespace {

void put16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value)
{
    put16(out, static_cast<uint16_t>(value));
    put16(out, static_cast<uint16_t>(value >> 16));
}

}  // namespace

std::vector<uint8_t> BmpWriter::encode(const IndexedImage& image)
{
    constexpr uint32_t size = IndexedImage::kSize;
    constexpr uint32_t headers = 14 + 40 + 4 * 256;
    constexpr uint32_t pixelBytes = size * size;  // 256 bytes a row need no padding
    std::vector<uint8_t> out;
    out.reserve(headers + pixelBytes);

    out.push_back('B');
    out.push_back('M');
    put32(out, headers + pixelBytes);
    put32(out, 0);
    put32(out, headers);

    put32(out, 40);
    put32(out, size);  // positive height: the rows are stored bottom-up
    put32(out, size);
    put16(out, 1);  // planes
    put16(out, 8);  // bits a pixel
    put32(out, 0);  // uncompressed
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dots an inch
    put32(out, 2835);
    put32(out, 256);  // colours used
    put32(out, 0);  // all of them important

    for (const Rgb& c : image.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (uint32_t row = size; row-- > 0;)
        out.insert(out.end(), image.pixels.begin() + row * size, image.pixels.begin() + (row + 1) * size);
    return out;
}

}  // namespace datafiles
