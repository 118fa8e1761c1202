#pragma once

#include "workspace/lessons/Lesson.h"

#include <QString>

#include <vector>

namespace lessons {

// The teacher's lessons, in the order they build on each other. Made once on first use, then
// constant; the first call may come from any thread.
const std::vector<Lesson>& all();

// The scheme of a link on a lesson's help page that asks for the lesson to be practised in the
// workspace: "cwicz:lekcja01" names the lesson by its file.
inline constexpr const char* kPracticeScheme = "cwicz";

// The lesson whose file is `file` ("lekcja03"); none for a name no lesson has.
const Lesson* named(const QString& file);

}  // namespace lessons
