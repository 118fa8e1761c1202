#pragma once

#include "Texture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datafiles {

// Writes the texture archive (archive/TextureArchiveFormat.h): the directory sorted by name as
// unsigned bytes, so that lookups can bisect it, then each texture's BMP file in its block.
class TextureArchiveWriter {
public:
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
