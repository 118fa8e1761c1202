/*
 * Masks the calling thread's floating-point traps; without glibc it does nothing.
 */
#include "FloatingPoint.h"

#include <cfenv>

namespace win {

void maskFloatingPointExceptions()
{
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
}

}  // namespace win
