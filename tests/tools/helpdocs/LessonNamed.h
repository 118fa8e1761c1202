#pragma once

#include "workspace/lessons/Lessons.h"

#include <QString>

#include <stdexcept>
#include <string>

// The teacher's lesson kept in `file` ("lekcja03"); a name no lesson has is a fault of the test.
inline const lessons::Lesson& LessonNamed(const std::string& file)
{
    if (const lessons::Lesson* lesson = lessons::named(QString::fromStdString(file)))
        return *lesson;
    throw std::invalid_argument(file);
}
