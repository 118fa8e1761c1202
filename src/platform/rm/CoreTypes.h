#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/ResultCode.h"

namespace rm {

// rm's contract speaks core's reference, result and geometry types, shared with the keyboard,
// sound and model reader layers; they are named here as rm's own for rm's users.
using core::Object;
using core::Ref;

using core::failed;
using core::kOk;
using core::ResultCode;

using core::Color;
using core::Matrix;
using core::Quaternion;
using core::Vector;

using core::cross;
using core::dot;
using core::inverse;
using core::length;
using core::normalized;
using core::normalMatrix;
using core::slerp;
using core::transformDirection;
using core::transformPoint;

}  // namespace rm
