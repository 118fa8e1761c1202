#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace files {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens a data file for reading. A named pipe or a device put in a data file's place would hold
// the program in open() or read() for ever, so only a regular file is opened, and the opening
// itself never waits for a writer. Null for anything else.
File openDataFile(const std::string& path);

// The whole of a regular data file; nothing when it cannot be opened or read as one, or when it
// is larger than `limit` bytes.
std::optional<std::vector<uint8_t>> readDataFile(const std::string& path, size_t limit);

}  // namespace files
