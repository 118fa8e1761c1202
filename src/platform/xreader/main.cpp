// turtle3d-xreader: reads one ".x" file from standard input with Assimp and writes the model, in
// our own plain reply format, to standard output. Exit status 0 with a reply, 1 without.
//
// This process exists because Assimp's ".x" importer crashes on some damaged files (it believes
// the counts and indices it reads, and recurses once per nested frame). Here such a crash, a
// runaway allocation or an endless loop ends only this process, within the limits set below,
// and the program that asked sees an ordinary load failure.

#include "platform/xreader/XImport.h"
#include "platform/xreader/XReaderLimits.h"
#include "platform/xreader/XReply.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER
#endif
#endif

namespace {

void limit(int resource, rlim_t value)
{
    const rlimit bounds{value, value};
    setrlimit(resource, &bounds);
}

void applyLimits()
{
    using namespace xreader;
    limit(RLIMIT_CORE, 0);  // a crash here is an expected answer, not worth a core file
    limit(RLIMIT_CPU, kCpuSeconds);
    limit(RLIMIT_STACK, kStackBytes);
    // The address sanitizer reserves terabytes of address space up front; a build with it relies
    // on the caller's timeout and the sanitizer's own allocation limit instead.
#ifndef UNDER_ADDRESS_SANITIZER
    limit(RLIMIT_AS, kMemoryBytes);
#endif
}

bool readAll(int fd, std::vector<uint8_t>& bytes)
{
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            return true;
        if (n < 0 || bytes.size() + static_cast<size_t>(n) > xreader::kMaxFileSize)
            return false;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int main()
{
    applyLimits();
    std::vector<uint8_t> file;
    if (!readAll(STDIN_FILENO, file))
        return 1;
    const std::optional<xreader::XModel> model = xreader::XImport::read(file);
    if (!model)
        return 1;
    return writeAll(STDOUT_FILENO, xreader::XReply::write(*model)) ? 0 : 1;
}
