#pragma once

#include "platform/win/LastError.h"

#include <cstdint>

namespace core {

// Every operation of the platform layers answers with a result code; 0 is success. Each layer
// names its own failure codes, the ones the error texts know.
using Result = int32_t;

constexpr Result kOk = 0;

constexpr bool failed(Result r)
{
    return r != kOk;
}

// Failures are recorded for the error report as they are handed back.
using win::refused;

}  // namespace core
