#include "TextureArchive.h"

#include "archive/FileReads.h"
#include "archive/TextureArchiveFormat.h"
#include "platform/files/LittleEndianReader.h"

#include <algorithm>

namespace archive {

bool TextureArchive::open(const std::string& path)
{
    close();
    files::File file = files::openDataFile(path);
    if (!file)
        return false;
    const long size = fileSize(file.get());
    const auto header = size < static_cast<long>(texture::HeaderSize)
        ? std::nullopt
        : readBytes(file.get(), texture::HeaderSize);
    if (!header)
        return false;
    // A count the file cannot hold is refused before anything is allocated for it.
    const uint32_t count = *files::LittleEndianReader(*header).u32();
    if (count > static_cast<uint64_t>(size - static_cast<long>(texture::HeaderSize)) / texture::EntrySize)
        return false;
    const auto raw = readBytes(file.get(), count * texture::EntrySize);
    if (!raw)
        return false;

    files::LittleEndianReader entries(*raw);
    directory_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::string name = entries.name(texture::NameSize)->name;
        directory_.push_back({std::move(name), *entries.u32()});
    }
    file_ = std::move(file);
    return true;
}

void TextureArchive::close()
{
    directory_.clear();
    file_.reset();
}

bool TextureArchive::readBlock(const std::string& name, std::vector<uint8_t>& block) const
{
    if (!file_)
        return false;
    // std::string compares as unsigned bytes, the order the directory is sorted in.
    const auto it = std::lower_bound(directory_.begin(), directory_.end(), name,
        [](const Entry& entry, const std::string& key) { return entry.name < key; });
    if (it == directory_.end() || it->name != name)
        return false;

    block.resize(texture::BlockSize);
    return std::fseek(file_.get(), static_cast<long>(it->offset), SEEK_SET) == 0
        && std::fread(block.data(), 1, block.size(), file_.get()) == block.size();
}

}  // namespace archive
