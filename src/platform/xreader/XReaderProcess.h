#pragma once

#include "platform/files/Result.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace xreader {

// Runs the model reader program on one ".x" file image and collects its answer.
//
// The reader is a program of its own, started with posix_spawn, not a fork of the calling
// process: the programs have Qt's and the GL driver's threads running, and a forked copy of such a
// process may not safely run library code. Blocking; the object holds no state, so any thread may
// use it.
class XReaderProcess {
public:
    XReaderProcess(std::vector<std::string> command, std::chrono::milliseconds timeout, size_t maxReply);

    // The reader installed with the running program (beside it, or in the installed helper
    // folder) or, for the tests, the one of this build.
    static XReaderProcess installed();
    static std::string installedPath();

    // The program's standard output when it exits with status 0 in time, having written no more
    // than maxReply bytes; refused, without a message, when it cannot be started, fails, crashes,
    // or overruns. Each refusal is logged in "oze.xreader".
    files::Result<std::vector<uint8_t>> run(std::span<const uint8_t> input) const;

private:
    std::vector<std::string> command_;
    std::chrono::milliseconds timeout_;
    size_t maxReply_;
};

}  // namespace xreader
