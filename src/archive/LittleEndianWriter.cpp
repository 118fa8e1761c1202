/*
 * Appends little-endian numbers and NUL-padded names to a growing byte vector.
 */
#include "LittleEndianWriter.h"

namespace archive {

void putU32(std::vector<uint8_t>& out, uint32_t value)
{
    // 0x12345678 is stored as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void putNameField(std::vector<uint8_t>& out, const std::string& name, size_t fieldSize)
{
    out.insert(out.end(), name.begin(), name.end());
    // A 4-byte name in a 16-byte field gets 12 NULs; a name longer than the field would be cut.
    out.resize(out.size() + fieldSize - name.size(), 0);
}

bool fitsNameField(const std::string& name, size_t fieldSize)
{
    return !name.empty() && name.size() < fieldSize && name.find('\0') == std::string::npos;
}

}  // namespace archive
