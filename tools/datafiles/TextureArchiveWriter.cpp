#include "TextureArchiveWriter.h"

#include "BmpWriter.h"

#include <algorithm>
#include <stdexcept>

namespace datafiles {

namespace {

constexpr size_t kNameField = 16;
constexpr size_t kEntrySize = 20;

void put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

bool byteLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

void TextureArchiveWriter::add(const Texture& texture)
{
    const std::string& name = texture.name;
    if (name.empty() || name.size() >= kNameField || name.find('\0') != std::string::npos)
        throw std::invalid_argument("texture name must have 1 to 15 characters: " + name);
    if (std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        throw std::invalid_argument("texture name must be lower case: " + name);
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }))
        throw std::invalid_argument("texture added twice: " + name);
    entries_.push_back({name, BmpWriter::encode(texture.image)});
}

std::vector<uint8_t> TextureArchiveWriter::bytes() const
{
    std::vector<const Entry*> sorted;
    for (const Entry& e : entries_)
        sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(),
        [](const Entry* a, const Entry* b) { return byteLess(a->name, b->name); });

    std::vector<uint8_t> out;
    put32(out, static_cast<uint32_t>(sorted.size()));
    size_t offset = 4 + kEntrySize * sorted.size();
    for (const Entry* e : sorted) {
        std::vector<uint8_t> name(e->name.begin(), e->name.end());
        name.resize(kNameField, 0);
        out.insert(out.end(), name.begin(), name.end());
        put32(out, static_cast<uint32_t>(offset));
        offset += kBlockSize;
    }
    for (const Entry* e : sorted) {
        out.insert(out.end(), e->bmp.begin(), e->bmp.end());
        out.resize(out.size() + kBlockSize - e->bmp.size(), 0);
    }
    return out;
}

}  // namespace datafiles
