#pragma once

#include "workspace/program/Action.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/CommandPath.h"
#include "workspace/turtle/TurtleState.h"

// Sees lines done on a page as they are done: each command's path, planned once, and each piece
// of its trace as it is drawn, so that a walk can show the trace without drawing it again. An own
// button's line is seen as the lines it runs.
class TTraceObserver {
public:
    // A line is about to be done on this turtle and sheet.
    virtual void LineBegins(const TAction& line, const TurtleState& turtle, const TSheet& sheet) = 0;
    // The line is a command, whose path this is.
    virtual void Planned(const TCommandPath& path) = 0;
    // A piece of the command's trace is on the sheet now.
    virtual void Drawn(const TPathSegment& segment, const TSheet& sheet) = 0;
    // The line is done: the turtle and sheet as it leaves them.
    virtual void LineEnds(const TurtleState& turtle, const TSheet& sheet) = 0;

protected:
    ~TTraceObserver() = default;
};

// Does an action to a page at once: the one definition of what each action does to the turtle and
// the sheet, used alike for a press in the window, for undo and for replaying a program, so that a
// page worked out again from its start is the page the child made. Stateless; any thread, on a
// turtle and a sheet no other thread touches.
class TActionPlayer {
public:
    // `trace`, when given, sees each line done.
    static void Perform(
        const TAction& action, TurtleState& turtle, TSheet& sheet, TTraceObserver* trace = nullptr);
    // Whether a press would change the page, which only then becomes a line of its program. A
    // command sized 0 goes nowhere and turns by nothing, so it is no step whatever its pen would
    // dot; any other press changes the page when it changes the turtle or a pixel.
    static bool Changes(const TAction& action, const TurtleState& turtle, const TSheet& sheet);

    // Draws a command's path with the turtle's pen, calling onSegment(const TPathSegment&) after
    // each piece; the turtle itself is not moved.
    template <class F>
    static void DrawPath(const TCommandPath& path, const TurtleState& turtle, TSheet& sheet, F&& onSegment);

    // The sheet's pen and background as the turtle record says; values out of range leave the
    // sheet's as they were.
    static void TakePen(const TurtleState& turtle, TSheet& sheet);

private:
    // A line that is neither a command nor an own button.
    static void PerformAtOnce(const TAction& action, TurtleState& turtle, TSheet& sheet);
};

template <class F>
void TActionPlayer::DrawPath(
    const TCommandPath& path, const TurtleState& turtle, TSheet& sheet, F&& onSegment)
{
    TakePen(turtle, sheet);
    sheet.BeginStroke(turtle.PenMode);
    path.ForEachSegment([&](const TPathSegment& segment) {
        sheet.MoveTo(TSheet::SheetPoint(segment.X0, segment.Y0));
        sheet.LineTo(TSheet::SheetPoint(segment.X1, segment.Y1));
        onSegment(segment);
    });
}
