#pragma once

#include "platform/win/LastError.h"

#include <cstdint>

namespace core {

// Every operation of the platform layers answers with a result code; 0 is success. Each layer
// names its own failure codes, the ones the error texts know.
using ResultCode = int32_t;

constexpr ResultCode kOk = 0;

// The failures every layer can meet; a layer's own failures are named in its own ResultCode.h
// (rm's in its Constants.h).
constexpr ResultCode kErrUnsupported = static_cast<ResultCode>(0x80004001);
constexpr ResultCode kErrGeneric = static_cast<ResultCode>(0x80004005);
constexpr ResultCode kErrInvalidParam = static_cast<ResultCode>(0x80070057);

constexpr bool failed(ResultCode r)
{
    return r != kOk;
}

// Failures are recorded for the error report as they are handed back.
using win::refused;

}  // namespace core
