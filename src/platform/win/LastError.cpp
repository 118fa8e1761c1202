/*
 * Keeps one error code per thread, 0 until set.
 */
#include "LastError.h"

namespace win {
namespace {
thread_local uint32_t recorded = 0;
}

uint32_t lastError()
{
    return recorded;
}

void setLastError(uint32_t code)
{
    recorded = code;
}

}  // namespace win
