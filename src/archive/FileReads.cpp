/*
 * Measures a file by seeking to its end, and reads exact byte counts into fresh vectors.
 */
#include "FileReads.h"

namespace archive {

long fileSize(std::FILE* f)
{
    if (std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(f);
    return std::fseek(f, 0, SEEK_SET) == 0 ? size : -1;
}

std::optional<std::vector<uint8_t>> readBytes(std::FILE* f, size_t count)
{
    std::vector<uint8_t> bytes(count);
    // A count of 0 succeeds with an empty vector.
    if (std::fread(bytes.data(), 1, count, f) != count)
        return std::nullopt;
    return bytes;
}

}  // namespace archive
