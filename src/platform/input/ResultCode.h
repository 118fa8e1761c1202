#pragma once

#include "platform/core/ResultCode.h"

namespace input {

// Every operation answers with core's result code; 0 is success, failures are the input codes the
// error texts know, so a recorded failure reads well in an error box.
using core::kErrInvalidParam;
using core::kErrUnsupported;
using core::kOk;
using core::ResultCode;

constexpr ResultCode kErrOtherAppHasPriority = static_cast<ResultCode>(0x80070005);
constexpr ResultCode kErrNotAcquired = static_cast<ResultCode>(0x8007000C);
constexpr ResultCode kErrNotInitialized = static_cast<ResultCode>(0x80070015);
constexpr ResultCode kErrInputLost = static_cast<ResultCode>(0x8007001E);
constexpr ResultCode kErrAcquired = static_cast<ResultCode>(0x800700AA);
constexpr ResultCode kErrDeviceNotRegistered = static_cast<ResultCode>(0x80040154);

// Failures are recorded for the error report as they are handed back.
using core::refused;

}  // namespace input
