#include "BmpWriter.h"

#include "platform/files/LittleEndianWriter.h"

namespace datafiles {

std::vector<uint8_t> BmpWriter::encode(const IndexedImage& image)
{
    constexpr uint32_t size = IndexedImage::kSize;
    constexpr uint32_t headers = 14 + 40 + 4 * 256;
    constexpr uint32_t pixelBytes = size * size;  // 256 bytes a row need no padding
    std::vector<uint8_t> out;
    out.reserve(headers + pixelBytes);

    files::LittleEndianWriter write(out);
    write.u8('B');
    write.u8('M');
    write.u32(headers + pixelBytes);
    write.u32(0);
    write.u32(headers);

    write.u32(40);
    write.u32(size);  // positive height: the rows are stored bottom-up
    write.u32(size);
    write.u16(1);  // planes
    write.u16(8);  // bits a pixel
    write.u32(0);  // uncompressed
    write.u32(pixelBytes);
    write.u32(2835);  // 72 dots an inch
    write.u32(2835);
    write.u32(256);  // colours used
    write.u32(0);  // all of them important

    for (const Rgb& c : image.palette) {
        write.u8(c.b);
        write.u8(c.g);
        write.u8(c.r);
        write.u8(0);
    }
    for (uint32_t row = size; row-- > 0;)
        out.insert(out.end(), image.pixels.begin() + row * size, image.pixels.begin() + (row + 1) * size);
    return out;
}

}  // namespace datafiles
