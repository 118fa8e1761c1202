#pragma once

#include "platform/core/ResultCode.h"

#include <stdexcept>
#include <string_view>

namespace core {

// Lets tests make one named operation of the layer fail, to reach failure paths a working
// machine never shows ("CreateFrame", "CreateDevice", "SetPosition", ...). Every operation that
// can fail asks here first, which also clears the recorded last failure; nothing is armed
// outside tests.
namespace faults {

// The `occurrence`-th call (1 = the next one) of `operation` from now on returns `code`.
void arm(std::string_view operation, ResultCode code, int occurrence = 1);
// The `occurrence`-th call of `operation` throws InjectedFault instead: an error that nothing
// between the operation and the event loop expects, as a fault in the program would be.
void armThrow(std::string_view operation, int occurrence = 1);
void clear();
// The armed code for this call of `operation`, or kOk; throws when a throw is armed.
ResultCode check(std::string_view operation);

class InjectedFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace faults
}  // namespace core
