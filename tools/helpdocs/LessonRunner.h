#pragma once

#include "Lesson.h"

#include "workspace/sheet/PenSettings.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/MotionHost.h"
#include "workspace/turtle/TurtleMotion.h"
#include "workspace/turtle/TurtleState.h"

#include <QImage>

namespace helpdocs {

// Does a lesson's presses the way the workspace window does them, on the real turtle engine and
// sheet, starting from the state the program starts in (blue pen of width 2 on a white sheet).
// Each command runs to its end in frames of a fixed length, so the result is the same every time.
class LessonRunner : private MotionHost {
public:
    static constexpr double kFrameMilliseconds = 16.0;

    LessonRunner();

    void run(const Lesson& lesson);
    void press(const Press& press);

    const TSheet& sheet() const { return sheet_; }
    const TurtleState& turtle() const { return turtle_; }
    // Whether a line reached the sheet's border: a lesson that does cannot be drawn as written.
    bool reachedBorder() const { return reachedBorder_; }

    // The sheet in its own colours, one pixel per sheet pixel.
    QImage picture() const;

private:
    void MoveTo(double x, double y) override;
    void LineTo(double x, double y) override;
    void MarkPageModified() override { }
    void UploadSheet() override { }
    void EndMotion() override { }

    void runCommand(void (TTurtleMotion::*start)(int32_t), int position);

    TurtleState turtle_;
    TSheet sheet_;
    TPenSettings pen_{turtle_, sheet_};
    TTurtleMotion motion_{turtle_, *this};
    bool reachedBorder_ = false;
};

}  // namespace helpdocs
