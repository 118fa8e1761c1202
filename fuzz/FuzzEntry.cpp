// libFuzzer's entry into one target; FUZZ_TARGET names it.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_TARGET(fuzz::Input(data, size));
    return 0;
}
