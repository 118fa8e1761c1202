#pragma once

#include <chrono>
#include <cstddef>

namespace xreader {

// What one read of a ".x" file may take. The shipped files are read in a few milliseconds with a
// few megabytes; these bounds only stop a damaged file from taking the program with it.
inline constexpr size_t kMaxFileSize = 64u << 20;
inline constexpr size_t kMaxReplySize = 256u << 20;
inline constexpr std::chrono::milliseconds kTimeout{5000};
inline constexpr unsigned kCpuSeconds = 5;
inline constexpr size_t kMemoryBytes = size_t{768} << 20;
inline constexpr size_t kStackBytes = size_t{8} << 20;

}  // namespace xreader
