/*
 * Keeps a texture archive open and serves its fixed-size blocks by name. open() loads the
 * directory and takes over the file handle as its last step; readBlock() bisects the directory,
 * then seeks and reads through that handle. It therefore needs a successful open() before it, and
 * close() drops directory and handle together.
 */
#include "TextureArchive.h"

#include "archive/FileReads.h"
#include "archive/Log.h"
#include "archive/TextureArchiveFormat.h"
#include "platform/files/LittleEndianReader.h"

#include <algorithm>

namespace archive {
namespace {

files::Refusal refused(const std::string& path, const char* reason)
{
    qCInfo(lcArchive).noquote() << "texture archive" << QString::fromStdString(path) << "refused:" << reason;
    return {{}, QString::fromUtf8(reason)};
}

files::Refusal blockRefused(const std::string& path, const std::string& name, const char* reason)
{
    qCInfo(lcArchive).noquote() << "texture" << QString::fromStdString(name) << "of"
                                << QString::fromStdString(path) << "refused:" << reason;
    return {{}, QString::fromUtf8(reason)};
}

}  // namespace

files::Result<void> TextureArchive::open(const std::string& path)
{
    // Closing first means that a failure further down leaves the reader closed, not serving the
    // previous archive.
    close();
    path_ = path;
    files::File file = files::openDataFile(path);
    if (!file)
        return refused(path, "cannot be opened as a regular file");
    const long size = fileSize(file.get());
    // A size of -1 is refused here as well, which also keeps the subtraction below from going
    // negative.
    const auto header = size < static_cast<long>(texture::HeaderSize)
        ? std::nullopt
        : readBytes(file.get(), texture::HeaderSize);
    if (!header)
        return refused(path, "shorter than its header");
    // A count the file cannot hold is refused before anything is allocated for it.
    const uint32_t count = *files::LittleEndianReader(*header).u32();
    // A file of 44 bytes has 40 after its header, room for 2 entries of 20 bytes, so a count of 3
    // is refused.
    if (count > static_cast<uint64_t>(size - static_cast<long>(texture::HeaderSize)) / texture::EntrySize)
        return refused(path, "a count of entries the file cannot hold");
    const auto raw = readBytes(file.get(), count * texture::EntrySize);
    if (!raw)
        return refused(path, "the directory cannot be read");

    files::LittleEndianReader entries(*raw);
    directory_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        // The name comes before the offset in an entry, so it is taken off the reader first.
        std::string name = entries.name(texture::NameSize)->name;
        directory_.push_back({std::move(name), *entries.u32()});
    }
    // isOpen() looks at this handle, so it is set once the directory is complete.
    file_ = std::move(file);
    return {};
}

void TextureArchive::close()
{
    directory_.clear();
    file_.reset();
}

files::Result<void> TextureArchive::readBlock(const std::string& name, std::vector<uint8_t>& block) const
{
    if (!file_)
        return blockRefused(path_, name, "no archive is open");
    // std::string compares as unsigned bytes, the order the directory is sorted in.
    const auto it = std::lower_bound(directory_.begin(), directory_.end(), name,
        [](const Entry& entry, const std::string& key) { return entry.name < key; });
    // lower_bound gives the first name not less than the key, which may be a different one:
    // looking for "b" among "a" and "c" lands on "c".
    if (it == directory_.end() || it->name != name)
        return blockRefused(path_, name, "no such entry");

    // The caller's vector is resized before the read, so its old contents are lost even when the
    // read fails. An offset past the end of the file shows up as a short read.
    block.resize(texture::BlockSize);
    if (std::fseek(file_.get(), static_cast<long>(it->offset), SEEK_SET) != 0
        || std::fread(block.data(), 1, block.size(), file_.get()) != block.size())
        return blockRefused(path_, name, "its block cannot be read whole");
    return {};
}

}  // namespace archive
