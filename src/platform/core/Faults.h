#pragma once

#include "platform/core/Result.h"

#include <string_view>

namespace core {

// Lets tests make one named operation of the layer fail, to reach failure paths a working
// machine never shows ("CreateFrame", "CreateDevice", "SetPosition", ...). Every operation that
// can fail asks here first, which also clears the recorded last failure; nothing is armed
// outside tests.
namespace faults {

// The `occurrence`-th call (1 = the next one) of `operation` from now on returns `code`.
void arm(std::string_view operation, Result code, int occurrence = 1);
void clear();
// The armed code for this call of `operation`, or kOk.
Result check(std::string_view operation);

}  // namespace faults
}  // namespace core
