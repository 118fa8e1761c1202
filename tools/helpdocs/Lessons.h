#pragma once

#include "Lesson.h"

#include <vector>

namespace helpdocs {

// The teacher's lessons, in the order they build on each other.
const std::vector<Lesson>& lessons();

}  // namespace helpdocs
