/*
 * Collects named pictures and lays them out as one byte vector. add() checks the name and encodes
 * the picture at once, so a bad name is refused there and not later in bytes(). bytes() sorts
 * pointers, which leaves the entries in the order they were added.
 */
#include "TextureArchiveWriter.h"

#include "BmpWriter.h"

#include "archive/AsciiCase.h"
#include "archive/TextureArchiveFormat.h"
#include "platform/files/LittleEndianWriter.h"

#include <algorithm>
#include <stdexcept>

namespace datafiles {

namespace {

namespace format = archive::texture;

// Plain char may be signed, which would sort bytes from 128 up before the ASCII letters.
bool byteLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

void TextureArchiveWriter::add(const Texture& texture)
{
    const std::string& name = texture.name;
    if (!files::fitsNameField(name, format::NameSize))
        throw std::invalid_argument("texture name must have 1 to 15 characters: " + name);
    if (archive::lowerAsciiLetters(name) != name)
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
    files::LittleEndianWriter write(out);
    write.u32(static_cast<uint32_t>(sorted.size()));
    // The first block starts right after the header and the whole directory, so the size of both
    // must be known before any entry is written.
    size_t offset = format::HeaderSize + format::EntrySize * sorted.size();
    for (const Entry* e : sorted) {
        write.nameField(e->name, format::NameSize);
        write.u32(static_cast<uint32_t>(offset));
        offset += format::BlockSize;
    }
    for (const Entry* e : sorted) {
        out.insert(out.end(), e->bmp.begin(), e->bmp.end());
        // Fills up with zeros to exactly BlockSize bytes past this entry's start, as the offsets
        // above count on.
        out.resize(out.size() + format::BlockSize - e->bmp.size(), 0);
    }
    return out;
}

}  // namespace datafiles
