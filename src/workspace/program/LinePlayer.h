#pragma once

#include "workspace/program/ActionPlayer.h"
#include "workspace/program/StrokeReveal.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/CommandPath.h"
#include "workspace/turtle/MotionHost.h"
#include "workspace/turtle/TurtleMotion.h"
#include "workspace/turtle/TurtleState.h"

#include <deque>
#include <optional>
#include <vector>

// Lines done on a page, shown on a view of it as the turtle walks them: a press, "Krok", a line of
// "Odtwórz", an own button's lines, a film's lines. Each line becomes a step while it is done
// elsewhere (it observes TActionPlayer doing it on the page's record, or on a film's copy), so a
// command's path is planned and its trace drawn once, there; the player then walks the turtle of
// the view along that path and shows the trace as far as the turtle got. A line that is no command
// shows at once. What the view shows after the last step is the page the lines made.
// Main thread only.
class TLinePlayer : public TTraceObserver, private MotionHost {
public:
    // The view the steps are played on; `sheet` is the page as it was before the lines.
    TLinePlayer(TurtleState& turtle, TSheet& sheet);
    TLinePlayer(const TLinePlayer&) = delete;
    TLinePlayer& operator=(const TLinePlayer&) = delete;

    // Shows the waiting lines that are no command at once, up to the next command, which starts
    // walking; true when one walks.
    bool StartNext();
    // Walks the running command by `t` milliseconds at the turtle's own pace. Allocates nothing.
    void Advance(double t);
    bool Walking() const { return FMotion.Motion() != msIdle; }
    MotionState Motion() const { return FMotion.Motion(); }
    // Lines are waiting to be played.
    bool HasSteps() const { return !FSteps.empty(); }
    // The waiting lines are dropped; a command walking walks on.
    void DropWaiting();
    // The view's rows changed since the last call.
    TRowSpan TakeChangedRows();
    // A command ended since the last call.
    bool TakeWalkEnded();

    // TTraceObserver: each line seen done waits to be played after those before it.
    void LineBegins(const TAction& line, const TurtleState& turtle, const TSheet& sheet) override;
    void Planned(const TCommandPath& path) override;
    void Drawn(const TPathSegment& segment, const TSheet& sheet) override;
    void LineEnds(const TurtleState& turtle, const TSheet& sheet) override;

private:
    struct TStep {
        TurtleState From;
        TurtleState To;
        std::optional<TCommandPath> Path;  // a command's
        TStrokeReveal Trace;
    };
    void Reveal(double key) override;
    void EndMotion() override;

    TurtleState& FTurtle;
    TSheet& FSheet;
    TTurtleMotion FMotion{FTurtle, *this};
    std::deque<TStep> FSteps;  // the walking step first
    std::vector<uint8_t> FSeen;  // the page as the step being recorded has changed it so far
    TRowSpan FChangedRows;
    bool FWalkEnded = false;
};
