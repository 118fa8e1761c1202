#pragma once

#include <cstddef>

// The resource archive: a 4-byte magic (three characters compared), a 32-bit entry count, a
// directory of entries (16-byte NUL-ended name, offset, size) and the entries' data; every
// number is little-endian and signed.
namespace archive::join {

constexpr size_t MagicSize = 4;
constexpr size_t ComparedMagicSize = 3;
constexpr size_t HeaderSize = MagicSize + 4;
constexpr size_t NameSize = 16;
constexpr size_t EntrySize = NameSize + 4 + 4;

}  // namespace archive::join
