#include "ArchiveWriter.h"

#include <fstream>
#include <limits>
#include <stdexcept>

namespace {

constexpr size_t kNameField = 16;
constexpr size_t kEntrySize = 24;
constexpr size_t kHeaderSize = 8;

void put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

ArchiveWriter::ArchiveWriter(std::string magic)
    : magic_(std::move(magic))
{
    if (magic_.size() > 3)
        throw std::invalid_argument("archive magic longer than 3 characters: " + magic_);
}

void ArchiveWriter::add(const std::string& name, std::vector<uint8_t> data)
{
    if (name.empty() || name.size() >= kNameField || name.find('\0') != std::string::npos)
        throw std::invalid_argument("archive entry name must have 1 to 15 characters: " + name);
    entries_.push_back({name, std::move(data)});
}

std::vector<uint8_t> ArchiveWriter::bytes() const
{
    std::vector<uint8_t> out(magic_.begin(), magic_.end());
    out.resize(4, 0);
    put32(out, static_cast<uint32_t>(entries_.size()));

    size_t offset = kHeaderSize + kEntrySize * entries_.size();
    for (const Entry& entry : entries_) {
        if (offset + entry.data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            throw std::length_error("archive larger than 2 GiB");
        std::vector<uint8_t> name(entry.name.begin(), entry.name.end());
        name.resize(kNameField, 0);
        out.insert(out.end(), name.begin(), name.end());
        put32(out, static_cast<uint32_t>(offset));
        put32(out, static_cast<uint32_t>(entry.data.size()));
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
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}
