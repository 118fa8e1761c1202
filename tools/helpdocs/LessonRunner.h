#pragma once

#include "workspace/lessons/Lesson.h"
#include "workspace/program/Action.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <QImage>

namespace helpdocs {

// Does a lesson's presses the way the workspace window does them: each press is the action the
// window would put in the page's program, performed by the same code, starting from the state the
// program starts in (blue pen of width 2 on a white sheet), or from a challenge's start.
class LessonRunner {
public:
    LessonRunner();
    // A turtle from `start` on a bare sheet of the start's background colour.
    explicit LessonRunner(const TurtleState& start);

    void run(const lessons::Lesson& lesson);
    void press(const lessons::Press& press);
    void perform(const TAction& action);

    const TSheet& sheet() const { return sheet_; }
    const TurtleState& turtle() const { return turtle_; }
    // Whether a line reached the sheet's border: a lesson that does cannot be drawn as written.
    bool reachedBorder() const { return reachedBorder_; }

    // The sheet in its own colours, one pixel per sheet pixel.
    QImage picture() const;

private:
    TurtleState turtle_;
    TSheet sheet_;
    bool reachedBorder_ = false;
};

}  // namespace helpdocs
