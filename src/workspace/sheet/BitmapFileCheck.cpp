#include "workspace/sheet/BitmapFileCheck.h"

#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // the old header with 16-bit sizes
constexpr uint32_t kUncompressed = 0, BitFields = 3;

template <typename T>
T At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

}  // namespace

bool TBitmapFileCheck::Complete(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(kFileHeaderSize + 40);
    if (head.size() < kFileHeaderSize + 16 || !head.startsWith("BM"))
        return true;

    const uint32_t pixelOffset = At<uint32_t>(head, 10);
    const uint32_t headerSize = At<uint32_t>(head, 14);
    int64_t width = 0, height = 0, bitsPerPixel = 0;
    if (headerSize == kCoreHeaderSize) {
        width = At<uint16_t>(head, 18);
        height = At<uint16_t>(head, 20);
        bitsPerPixel = At<uint16_t>(head, 24);
    } else if (head.size() >= kFileHeaderSize + 20) {
        width = std::llabs(At<int32_t>(head, 18));
        height = std::llabs(At<int32_t>(head, 22));  // negative: rows stored top down
        bitsPerPixel = At<uint16_t>(head, 28);
        const uint32_t compression = At<uint32_t>(head, 30);
        if (compression != kUncompressed && compression != BitFields)
            return true;
    }
    const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return file.size() >= int64_t(pixelOffset) + rowBytes * height;
}
