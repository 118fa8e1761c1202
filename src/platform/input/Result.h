#pragma once

#include "platform/win/LastError.h"

#include <cstdint>

namespace input {

// Every operation answers with a result code; 0 is success, failures are the input codes the
// error texts know, so a recorded failure reads well in an error box.
using Result = int32_t;

constexpr Result ok = 0;
constexpr Result errUnsupported = static_cast<Result>(0x80004001);
constexpr Result errOtherAppHasPriority = static_cast<Result>(0x80070005);
constexpr Result errNotAcquired = static_cast<Result>(0x8007000C);
constexpr Result errNotInitialized = static_cast<Result>(0x80070015);
constexpr Result errInputLost = static_cast<Result>(0x8007001E);
constexpr Result errInvalidParam = static_cast<Result>(0x80070057);
constexpr Result errAcquired = static_cast<Result>(0x800700AA);
constexpr Result errDeviceNotRegistered = static_cast<Result>(0x80040154);

// Failures are recorded for the error report as they are handed back.
using win::refused;

}  // namespace input
