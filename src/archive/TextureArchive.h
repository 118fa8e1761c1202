#pragma once

#include "platform/files/DataFile.h"
#include "platform/files/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace archive {

// Reader of a texture archive (its layout is in archive/TextureArchiveFormat.h). The file stays
// open from open() to close(), so a texture is one seek and one read; as reads move the file's
// position, one thread at a time. Refusals carry no message, as only the caller knows what the
// textures were for; each is logged in "oze.archive".
class TextureArchive {
public:
    // Reads the directory. A missing or malformed file leaves none open.
    files::Result<void> open(const std::string& path);
    void close();
    bool isOpen() const { return static_cast<bool>(file_); }

    // The block of the entry called `name` (lower-case, as stored), BlockSize bytes. Names are
    // found by bisection, so in a directory that is not sorted some are not found; a block the
    // file holds only part of is not read.
    files::Result<void> readBlock(const std::string& name, std::vector<uint8_t>& block) const;

private:
    struct Entry {
        std::string name;  // up to its NUL, or all 16 bytes without one
        uint32_t offset;
    };

    std::vector<Entry> directory_;
    std::string path_;  // for the log
    files::File file_;
};

}  // namespace archive
