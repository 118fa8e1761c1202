#pragma once

#include "platform/win/LastError.h"

#include <cstdint>

namespace sound {

// Every operation answers with a result code; 0 is success, failures are codes the error texts
// know, so a recorded failure reads well in an error box.
using Result = int32_t;

constexpr Result kOk = 0;
constexpr Result kErrUnsupported = static_cast<Result>(0x80004001);
constexpr Result kErrGeneric = static_cast<Result>(0x80004005);
constexpr Result kErrNoDevice = static_cast<Result>(0x80070002);
constexpr Result kErrInvalidParam = static_cast<Result>(0x80070057);

// Failures are recorded for the error report as they are handed back.
using win::refused;

}  // namespace sound
