#pragma once

#include "platform/core/Math.h"

namespace datafiles {

// A point or direction in the left-handed model space: x right, y up, z forward; the renderer's
// own vector, so that the generator keeps no geometry of its own beside it.
using Vec3 = core::Vector;

using core::cross;
using core::dot;
using core::length;
using core::normalized;

}  // namespace datafiles
