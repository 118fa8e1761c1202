/*
 * Reads the count and the directory up front, then finds images by a linear search on the exact
 * name.
 */
#include "TextureDirectory.h"

#include "archive/TextureArchiveFormat.h"
#include "platform/files/LittleEndianReader.h"

#include <algorithm>

namespace format = archive::texture;

// Only a reference is kept, so the archive's bytes must outlive this object.
TextureDirectory::TextureDirectory(const std::vector<uint8_t>& archive)
    : archive_(archive)
{
    files::LittleEndianReader reader(archive);
    const uint32_t count = reader.u32().value_or(0);
    for (uint32_t i = 0; i < count; ++i) {
        const auto name = reader.name(format::NameSize);
        const auto offset = reader.u32();
        // A directory cut short keeps the entries read so far.
        if (!name || !offset)
            break;
        entries_.push_back({name->name, *offset});
    }
}

bool TextureDirectory::contains(const std::string& name) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

QImage TextureDirectory::image(const std::string& name) const
{
    // A block that would run past the end of the archive is passed over.
    for (const Entry& e : entries_)
        if (e.name == name && e.offset + format::BlockSize <= archive_.size())
            return QImage::fromData(archive_.data() + e.offset, static_cast<int>(format::BlockSize), "BMP");
    return {};
}
