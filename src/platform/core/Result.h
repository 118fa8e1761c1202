#pragma once

#include "platform/win/LastError.h"

#include <cstdint>

namespace core {

// Every operation of the platform layers answers with a result code; 0 is success. Each layer
// names its own failure codes, the ones the error texts know.
using Result = int32_t;

constexpr Result kOk = 0;

// The failures every layer can meet; a layer's own failures are named in its own Result.h.
constexpr Result kErrUnsupported = static_cast<Result>(0x80004001);
constexpr Result kErrGeneric = static_cast<Result>(0x80004005);
constexpr Result kErrInvalidParam = static_cast<Result>(0x80070057);

constexpr bool failed(Result r)
{
    return r != kOk;
}

// Failures are recorded for the error report as they are handed back.
using win::refused;

}  // namespace core
