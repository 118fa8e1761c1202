#pragma once

#include "platform/core/Result.h"

namespace sound {

// Every operation answers with core's result code; 0 is success, failures are codes the error texts
// know, so a recorded failure reads well in an error box.
using core::kOk;
using core::Result;

constexpr Result kErrUnsupported = static_cast<Result>(0x80004001);
constexpr Result kErrGeneric = static_cast<Result>(0x80004005);
constexpr Result kErrNoDevice = static_cast<Result>(0x80070002);
constexpr Result kErrInvalidParam = static_cast<Result>(0x80070057);

// Failures are recorded for the error report as they are handed back.
using core::refused;

}  // namespace sound
