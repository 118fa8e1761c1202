#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

// The archive readers' reads of an open file: sizes are asked before anything is allocated for
// them, and a read that comes up short is a failure.
namespace archive {

// The file's size, with the position back at the start; -1 when it cannot be found.
long fileSize(std::FILE* f);
// The next `count` bytes, or nothing when fewer are left.
std::optional<std::vector<uint8_t>> readBytes(std::FILE* f, size_t count);

}  // namespace archive
