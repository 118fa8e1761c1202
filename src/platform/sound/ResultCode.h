#pragma once

#include "platform/core/ResultCode.h"

namespace sound {

// Every operation answers with core's result code; 0 is success, failures are codes the error texts
// know, so a recorded failure reads well in an error box.
using core::kErrGeneric;
using core::kErrInvalidParam;
using core::kErrUnsupported;
using core::kOk;
using core::ResultCode;

constexpr ResultCode kErrNoDevice = static_cast<ResultCode>(0x80070002);

// Failures are recorded for the error report as they are handed back.
using core::refused;

}  // namespace sound
