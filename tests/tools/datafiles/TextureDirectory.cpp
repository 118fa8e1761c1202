#include "TextureDirectory.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t read32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

TextureDirectory::TextureDirectory(const std::vector<uint8_t>& archive)
    : archive_(archive)
{
    if (archive.size() < 4)
        return;
    const uint32_t count = read32(archive.data());
    for (uint32_t i = 0; i < count && 4 + 20 * (i + 1) <= archive.size(); ++i) {
        const uint8_t* entry = archive.data() + 4 + 20 * i;
        entries_.push_back({std::string(reinterpret_cast<const char*>(entry),
                                strnlen(reinterpret_cast<const char*>(entry), 16)),
            read32(entry + 16)});
    }
}

bool TextureDirectory::contains(const std::string& name) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

QImage TextureDirectory::image(const std::string& name) const
{
    for (const Entry& e : entries_)
        if (e.name == name && e.offset + kBlockSize <= archive_.size())
            return QImage::fromData(archive_.data() + e.offset, static_cast<int>(kBlockSize), "BMP");
    return {};
}
