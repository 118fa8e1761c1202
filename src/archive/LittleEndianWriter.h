#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The pieces the archive writers lay down, the way LittleEndianReader takes them up again.
namespace archive {

void putU32(std::vector<uint8_t>& out, uint32_t value);
// The name, then NULs to fill a field of `fieldSize` bytes; the name must fit (see fitsNameField).
void putNameField(std::vector<uint8_t>& out, const std::string& name, size_t fieldSize);
// True for 1 to fieldSize - 1 bytes without a NUL: a name the field keeps whole with its NUL.
bool fitsNameField(const std::string& name, size_t fieldSize);

}  // namespace archive
