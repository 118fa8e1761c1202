/*
 * Encodes values by appending to the caller's vector, lowest byte first. Wider integers share one
 * byte loop, and signed and floating-point values go through it as unsigned bit patterns.
 */
#include "LittleEndianWriter.h"

#include <bit>

namespace files {

void LittleEndianWriter::unsignedOf(uint64_t value, size_t size)
{
    // The lowest byte goes out before each shift: 0x1234 with size 2 appends 34, then 12.
    for (size_t i = 0; i < size; ++i, value >>= 8)
        out_.push_back(static_cast<uint8_t>(value));
}

void LittleEndianWriter::u8(uint8_t value)
{
    out_.push_back(value);
}

void LittleEndianWriter::u16(uint16_t value)
{
    unsignedOf(value, 2);
}

void LittleEndianWriter::u32(uint32_t value)
{
    unsignedOf(value, 4);
}

void LittleEndianWriter::u64(uint64_t value)
{
    unsignedOf(value, 8);
}

void LittleEndianWriter::i32(int32_t value)
{
    u32(static_cast<uint32_t>(value));
}

void LittleEndianWriter::f32(float value)
{
    u32(std::bit_cast<uint32_t>(value));
}

void LittleEndianWriter::f64(double value)
{
    u64(std::bit_cast<uint64_t>(value));
}

void LittleEndianWriter::bytes(std::span<const uint8_t> bytes)
{
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void LittleEndianWriter::nameField(const std::string& name, size_t fieldSize)
{
    out_.insert(out_.end(), name.begin(), name.end());
    // The size already includes the name: 10 bytes before, a name of 3 and a field of 8 give 13 +
    // 8 - 3 = 18. A name longer than the field would cut bytes off the end.
    out_.resize(out_.size() + fieldSize - name.size(), 0);
}

bool fitsNameField(const std::string& name, size_t fieldSize)
{
    // An inner NUL would end the name early when read back.
    return !name.empty() && name.size() < fieldSize && name.find('\0') == std::string::npos;
}

}  // namespace files
