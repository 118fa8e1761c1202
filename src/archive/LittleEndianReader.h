#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace archive {

// A name in a fixed-size field: the bytes up to the first NUL, and whether there was one.
struct NameField {
    std::string name;
    bool ended;
};

// Reads little-endian values one after another from bytes it does not own. A read that would run
// past the end returns nothing and leaves the position where it was, so a short or damaged file
// is an ordinary answer and never a read beyond the buffer.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::span<const uint8_t> bytes)
        : bytes_(bytes)
    {
    }

    std::optional<uint32_t> u32();
    std::optional<int32_t> i32();
    // The next `count` bytes, still the caller's.
    std::optional<std::span<const uint8_t>> bytes(size_t count);
    std::optional<NameField> name(size_t fieldSize);

    size_t remaining() const { return bytes_.size() - position_; }

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace archive
