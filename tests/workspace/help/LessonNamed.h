#pragma once

#include "Lessons.h"

#include <stdexcept>
#include <string>

// The teacher's lesson kept in `file` ("lekcja03"); a name no lesson has is a fault of the test.
inline const helpdocs::Lesson& LessonNamed(const std::string& file)
{
    for (const helpdocs::Lesson& lesson : helpdocs::lessons())
        if (file == lesson.file)
            return lesson;
    throw std::invalid_argument(file);
}
