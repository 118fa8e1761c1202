#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace files {

// A name in a fixed-size field: the bytes up to the first NUL, and whether there was one.
struct NameField {
    std::string name;
    bool ended;
};

// Reads little-endian values one after another from bytes it does not own: every binary format
// of both programs and their tools is taken apart through it. A read that would run past the end
// returns nothing and leaves the position where it was, so a short or damaged file is an ordinary
// answer and never a read beyond the buffer. Floating-point values are their IEEE bit patterns,
// NaNs and all. One thread at a time, as it holds a position.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const uint8_t> bytes)
        : bytes_(bytes)
    {
    }
    // Qt's byte arrays and views hold char.
    explicit LittleEndianReader(std::span<const char> bytes)
        : bytes_(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())
    {
    }

    std::optional<uint8_t> u8();
    std::optional<uint16_t> u16();
    std::optional<uint32_t> u32();
    std::optional<uint64_t> u64();
    std::optional<int32_t> i32();
    std::optional<float> f32();
    std::optional<double> f64();
    // The next `count` bytes, still the caller's.
    std::optional<std::span<const uint8_t>> bytes(size_t count);
    // Passes over `count` bytes; false, and nothing passed, when fewer are left.
    bool skip(size_t count);
    std::optional<NameField> name(size_t fieldSize);

    size_t remaining() const { return bytes_.size() - position_; }

private:
    template <typename T>
    std::optional<T> unsignedOf();

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace files
