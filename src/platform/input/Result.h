#pragma once

#include "platform/core/Result.h"

namespace input {

// Every operation answers with core's result code; 0 is success, failures are the input codes the
// error texts know, so a recorded failure reads well in an error box.
using core::kErrInvalidParam;
using core::kErrUnsupported;
using core::kOk;
using core::Result;

constexpr Result kErrOtherAppHasPriority = static_cast<Result>(0x80070005);
constexpr Result kErrNotAcquired = static_cast<Result>(0x8007000C);
constexpr Result kErrNotInitialized = static_cast<Result>(0x80070015);
constexpr Result kErrInputLost = static_cast<Result>(0x8007001E);
constexpr Result kErrAcquired = static_cast<Result>(0x800700AA);
constexpr Result kErrDeviceNotRegistered = static_cast<Result>(0x80040154);

// Failures are recorded for the error report as they are handed back.
using core::refused;

}  // namespace input
