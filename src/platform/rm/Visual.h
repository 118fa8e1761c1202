#pragma once

#include "platform/rm/Object.h"

namespace rm {

// Something a frame can show (a mesh builder).
class Visual : public Object { };

}  // namespace rm
