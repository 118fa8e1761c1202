#pragma once

#include <cstddef>

// The texture archive: a 32-bit entry count, a directory of entries (16-byte NUL-ended
// lower-case name, offset of its block) sorted by name as unsigned bytes, then one fixed-size
// block a texture, holding its BMP file. Numbers are unsigned little-endian.
namespace archive::texture {

constexpr size_t HeaderSize = 4;
constexpr size_t NameSize = 16;
constexpr size_t EntrySize = NameSize + 4;
// Room for a 256 x 256 BMP file of 8-bit palette indices; the rest of a block is NULs.
constexpr size_t BlockSize = 66616;

}  // namespace archive::texture
