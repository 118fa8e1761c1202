/*
 * Decodes values from a byte span by funnelling every read through bytes(), the one place that
 * checks the bounds and moves the position. Unsigned integers are assembled from the bytes taken,
 * and signed and floating-point values reinterpret the unsigned result of the same width. An empty
 * optional from bytes() is passed up unchanged, so a failed read consumes nothing.
 */
#include "LittleEndianReader.h"

#include <bit>
#include <cstring>

namespace files {

template <typename T>
std::optional<T> LittleEndianReader::unsignedOf()
{
    const auto taken = bytes(sizeof(T));
    if (!taken)
        return std::nullopt;
    T value = 0;
    // Goes from the last byte to the first, whatever the machine's own byte order: 34 12 gives
    // 0x12, then 0x1234.
    for (size_t i = sizeof(T); i-- > 0;)
        value = static_cast<T>(value << 8 | (*taken)[i]);
    return value;
}

std::optional<std::span<const uint8_t>> LittleEndianReader::bytes(size_t count)
{
    // Comparing with what remains, not adding to the position, keeps a huge count from
    // overflowing.
    if (count > remaining())
        return std::nullopt;
    const std::span<const uint8_t> taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

bool LittleEndianReader::skip(size_t count)
{
    return bytes(count).has_value();
}

std::optional<uint8_t> LittleEndianReader::u8()
{
    return unsignedOf<uint8_t>();
}

std::optional<uint16_t> LittleEndianReader::u16()
{
    return unsignedOf<uint16_t>();
}

std::optional<uint32_t> LittleEndianReader::u32()
{
    return unsignedOf<uint32_t>();
}

std::optional<uint64_t> LittleEndianReader::u64()
{
    return unsignedOf<uint64_t>();
}

std::optional<int32_t> LittleEndianReader::i32()
{
    const auto value = u32();
    return value ? std::optional<int32_t>(static_cast<int32_t>(*value)) : std::nullopt;
}

std::optional<float> LittleEndianReader::f32()
{
    const auto bits = u32();
    return bits ? std::optional<float>(std::bit_cast<float>(*bits)) : std::nullopt;
}

std::optional<double> LittleEndianReader::f64()
{
    const auto bits = u64();
    return bits ? std::optional<double>(std::bit_cast<double>(*bits)) : std::nullopt;
}

std::optional<NameField> LittleEndianReader::name(size_t fieldSize)
{
    const auto field = bytes(fieldSize);
    if (!field)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(field->data());
    // The search stops at the field's end, so a field without a NUL yields all its bytes and
    // `ended` false. The position has passed the whole field either way.
    const size_t length = strnlen(text, fieldSize);
    return NameField{std::string(text, length), length < fieldSize};
}

}  // namespace files
