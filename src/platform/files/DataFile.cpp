/*
 * Opens and loads data files through one gate: openDataFile checks the descriptor it has opened
 * and wraps it in a stream, and readDataFile drains that stream in chunks under a size cap.
 */
#include "DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

File openDataFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info { };
    // Checking the open descriptor, not the path, means the file checked is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    File file(::fdopen(fd, "rb"));
    // fdopen takes over the descriptor only on success.
    if (!file)
        ::close(fd);
    return file;
}

std::optional<std::vector<uint8_t>> readDataFile(const std::string& path, size_t limit)
{
    const File file = openDataFile(path);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n = 0;
    // Read to the end rather than trusting the size stat gave: the file may change meanwhile.
    while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        // Checked before appending: exactly `limit` bytes pass, one more refuses the whole file.
        if (bytes.size() + n > limit)
            return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // fread returns 0 both at the end and on an error, so a partial read is told apart here.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

}  // namespace files
