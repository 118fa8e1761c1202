#pragma once

#include "DocumentWriter.h"

#include "workspace/lessons/Lesson.h"

#include <vector>

namespace helpdocs {

// "OzeLess": the lessons for the teacher. Each lesson's steps and its picture come from the same
// presses: the steps are their text, the picture is what the turtle draws when they are done.
// Throws std::runtime_error when a lesson cannot be done as written (a value no control offers,
// or a line that runs into the sheet's border).
DocumentWriter teacherDocument(const std::vector<lessons::Lesson>& lessons);

}  // namespace helpdocs
