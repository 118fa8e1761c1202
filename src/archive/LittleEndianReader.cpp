/*
 * Takes values off the front of a byte span. The other reads all go through bytes(), which alone
 * checks the bounds and moves the position.
 */
#include "LittleEndianReader.h"

#include <cstring>

namespace archive {

std::optional<std::span<const uint8_t>> LittleEndianReader::bytes(size_t count)
{
    // Comparing with what is left, rather than adding count to the position, cannot overflow.
    if (count > remaining())
        return std::nullopt;
    const std::span<const uint8_t> taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

std::optional<uint32_t> LittleEndianReader::u32()
{
    const auto p = bytes(4);
    if (!p)
        return std::nullopt;
    const std::span<const uint8_t> b = *p;
    // The bytes 78 56 34 12 give 0x12345678. Widening first keeps the shift by 24 out of int's
    // sign bit.
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

std::optional<int32_t> LittleEndianReader::i32()
{
    const auto value = u32();
    return value ? std::optional<int32_t>(static_cast<int32_t>(*value)) : std::nullopt;
}

std::optional<NameField> LittleEndianReader::name(size_t fieldSize)
{
    const auto field = bytes(fieldSize);
    if (!field)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(field->data());
    // The position has already passed the whole field, however short the name is.
    const size_t length = strnlen(text, fieldSize);
    return NameField{std::string(text, length), length < fieldSize};
}

}  // namespace archive
