#pragma once

#include "Texture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datafiles {

// Writes the texture archive: the entry count, a directory of 20-byte entries (16-byte
// NUL-ended name, offset of the image block) sorted by name as unsigned bytes, so that
// lookups can bisect it, then one 66616-byte block a texture holding its BMP file.
class TextureArchiveWriter {
public:
    static constexpr size_t kBlockSize = 66616;

    // Throws std::invalid_argument for a name that is empty, longer than 15 characters, holds
    // an upper-case letter (lookups lower-case the name asked for) or is already there.
    void add(const Texture& texture);
    std::vector<uint8_t> bytes() const;

private:
    struct Entry {
        std::string name;
        std::vector<uint8_t> bmp;
    };
    std::vector<Entry> entries_;
};

}  // namespace datafiles
