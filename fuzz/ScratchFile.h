#pragma once

#include "FuzzTargets.h"

#include <string>

namespace fuzz {

// The input written to a file of this process's own under the temporary directory, for the
// readers that take a file name; the same name again overwrites it. Returns its path.
std::string scratchFile(const std::string& name, Input input);

// An application object for the readers that need one (image plugins, settings), made once.
void needApplication();

// Ends the process as a fault: the fuzzer and the tests both report it.
[[noreturn]] void fault(const char* what);

}  // namespace fuzz
