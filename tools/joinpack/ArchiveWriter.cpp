/*
 * Collects named blocks of data and lays them out as one archive: header, directory, then
 * contents. The constructor and add() reject what the fixed fields cannot hold, bytes() builds the
 * whole archive in memory, and write() saves that result.
 */
#include "ArchiveWriter.h"

#include "archive/JoinFormat.h"
#include "platform/files/LittleEndianWriter.h"

#include <fstream>
#include <limits>
#include <stdexcept>

namespace join = archive::join;

ArchiveWriter::ArchiveWriter(std::string magic)
    : magic_(std::move(magic))
{
    if (magic_.size() > join::ComparedMagicSize)
        throw std::invalid_argument("archive magic longer than 3 characters: " + magic_);
}

void ArchiveWriter::add(const std::string& name, std::vector<uint8_t> data)
{
    if (!files::fitsNameField(name, join::NameSize))
        throw std::invalid_argument("archive entry name must have 1 to 15 characters: " + name);
    entries_.push_back({name, std::move(data)});
}

std::vector<uint8_t> ArchiveWriter::bytes() const
{
    std::vector<uint8_t> out(magic_.begin(), magic_.end());
    // Pads a short magic with zeros, so that the entry count starts at the same place whatever its
    // length.
    out.resize(join::MagicSize, 0);
    files::LittleEndianWriter write(out);
    write.u32(static_cast<uint32_t>(entries_.size()));

    // Offsets count from the start of the archive, so the first contents begin right after the
    // directory. If the first entry has 10 bytes, the second starts 10 further on.
    size_t offset = join::HeaderSize + join::EntrySize * entries_.size();
    for (const Entry& entry : entries_) {
        // Checks the end of the entry, not just its start, before the offset is narrowed to 32
        // bits.
        if (offset + entry.data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw std::length_error("archive larger than 2 GiB");
        write.nameField(entry.name, join::NameSize);
        write.u32(static_cast<uint32_t>(offset));
        write.u32(static_cast<uint32_t>(entry.data.size()));
        offset += entry.data.size();
    }
    for (const Entry& entry : entries_)
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    return out;
}

void ArchiveWriter::write(const std::string& path) const
{
    const std::vector<uint8_t> data = bytes();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // A failed open or write leaves the stream in a failed state, and flushing brings out errors
    // still waiting in the buffer, so one test covers them all.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}
