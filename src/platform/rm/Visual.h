#pragma once

#include "platform/rm/CoreTypes.h"

namespace rm {

// Something a frame can show (a mesh builder).
class Visual : public Object { };

}  // namespace rm
