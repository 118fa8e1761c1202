#include "workspace/sheet/BitmapFileCheck.h"

#include "platform/files/LittleEndianReader.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the old header with 16-bit sizes
constexpr uint32_t kUncompressed = 0, BitFields = 3;

}  // namespace

bool TBitmapFileCheck::Complete(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(kFileHeaderSize + 40);
    if (head.size() < kFileHeaderSize + 16 || !head.startsWith("BM"))
        return true;

    // The lengths checked above and below hold every field read here.
    files::LittleEndianReader in{std::span<const char>(head)};
    in.skip(10);
    const uint32_t pixelOffset = *in.u32();
    const uint32_t headerSize = *in.u32();
    int64_t width = 0, height = 0, bitsPerPixel = 0;
    if (headerSize == kCoreHeaderSize) {
        width = *in.u16();
        height = *in.u16();
        in.skip(2);  // planes
        bitsPerPixel = *in.u16();
    } else if (head.size() >= kFileHeaderSize + 20) {
        width = std::llabs(*in.i32());
        height = std::llabs(*in.i32());  // negative: rows stored top down
        in.skip(2);  // planes
        bitsPerPixel = *in.u16();
        const uint32_t compression = *in.u32();
        if (compression != kUncompressed && compression != BitFields)
            return true;
    }
    // Divided rather than multiplied: a forged header's rows times their length overflows.
    const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const int64_t pixelBytes = file.size() - int64_t(pixelOffset);
    if (pixelBytes < 0)
        return false;
    return rowBytes == 0 || height <= pixelBytes / rowBytes;
}
