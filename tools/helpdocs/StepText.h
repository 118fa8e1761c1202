#pragma once

#include "workspace/lessons/Lesson.h"

#include <QString>

namespace helpdocs {

// What a lesson's step says to do, in Polish, as HTML with {{picture}} markers for the
// buttons' glyphs: the control, and the slider's position or the colour or width to pick.
QString stepText(const lessons::Press& press);

}  // namespace helpdocs
