#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace files {

// Appends values to the end of bytes the caller owns, the way LittleEndianReader takes them up
// again: floating-point values as their IEEE bit patterns. One thread at a time, like the bytes.
class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<uint8_t>& out)
        : out_(out)
    {
    }

    void u8(uint8_t value);
    void u16(uint16_t value);
    void u32(uint32_t value);
    void u64(uint64_t value);
    void i32(int32_t value);
    void f32(float value);
    void f64(double value);
    void bytes(std::span<const uint8_t> bytes);
    // The name, then NULs to fill a field of `fieldSize` bytes; the name must fit (see fitsNameField).
    void nameField(const std::string& name, size_t fieldSize);

private:
    void unsignedOf(uint64_t value, size_t size);

    std::vector<uint8_t>& out_;
};

// True for 1 to fieldSize - 1 bytes without a NUL: a name the field keeps whole with its NUL.
bool fitsNameField(const std::string& name, size_t fieldSize);

}  // namespace files
