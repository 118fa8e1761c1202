#pragma once

#include <cstdint>

namespace win {

// The result code of the last platform call of this thread that failed. Our platform layers
// record it where they fail, so an error report can name the real failure instead of
// whatever an unrelated call left behind. 0 means no failure was recorded.
uint32_t lastError();
void setLastError(uint32_t code);

// Records a failed result code and hands it back: `return refused(code);`.
inline int32_t refused(int32_t code)
{
    setLastError(static_cast<uint32_t>(code));
    return code;
}

}  // namespace win
