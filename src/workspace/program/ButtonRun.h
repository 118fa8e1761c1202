#pragma once

#include "workspace/program/Action.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <memory>
#include <vector>

// An own button's lines as the window walks them one by one from where the turtle stood: the
// page before the next line, which the window shows and walks the line from. The page's record
// already holds the whole button; once the last line is done, this page is the record's.
// Main thread only.
class TButtonRun {
public:
    TButtonRun(
        std::shared_ptr<const std::vector<TAction>> lines, const TurtleState& turtle, const TSheet& sheet);

    bool Done() const;
    // The page after the lines done so far.
    const TurtleState& Turtle() const { return FTurtle; }
    const TSheet& Sheet() const { return FSheet; }
    // Does the next line to the page above and answers it.
    TAction Next();

private:
    std::shared_ptr<const std::vector<TAction>> FLines;
    size_t FNext = 0;
    TurtleState FTurtle;
    TSheet FSheet;
};
