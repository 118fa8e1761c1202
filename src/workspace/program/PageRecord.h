#pragma once

#include "workspace/program/PageProgram.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <memory>
#include <vector>

// One page's program, and the page it makes: the turtle and sheet after the actions in force,
// worked out from the page's start. Undo, redo and a click on a line only move the cursor; the
// page then comes from the nearest kept state before it, so that going anywhere in a long program
// replays at most kCheckpointEvery actions. Main thread only.
class TPageRecord {
public:
    static constexpr int kCheckpointEvery = 64;

    // sheet gives the pen's look-up tables (the floor's palette for inverting); program must be
    // Valid().
    TPageRecord(TPageProgram program, const TSheet& sheet);
    // A program read together with the page its actions in force make (a notebook file keeps
    // both): the page is taken as it is, so opening replays nothing; going back replays then.
    TPageRecord(
        TPageProgram program, const TSheet& sheet, const TurtleState& turtle, TSheet::ConstPixels pixels);

    const TPageProgram& Program() const { return FProgram; }
    int Count() const { return static_cast<int>(FProgram.Actions.size()); }
    int Cursor() const { return FProgram.Cursor; }

    // The page after the actions in force.
    const TurtleState& Turtle() const { return FTurtle; }
    const TSheet& Sheet() const { return FSheet; }

    // A new action after the ones in force: those taken back are dropped, as after an undo.
    void Append(const TAction& action);
    // The page after the first `cursor` actions (0 to Count()), the rest kept for redo.
    void MoveCursor(int cursor);

private:
    struct TCheckpoint {
        TurtleState Turtle;
        std::vector<uint8_t> Pixels;
    };
    void PerformNext();
    void Keep();

    TPageProgram FProgram;
    TurtleState FTurtle;
    TSheet FSheet;
    int FDone = 0;  // the actions FTurtle and FSheet hold: FProgram.Cursor outside MoveCursor
    // [k]: the page after k * kCheckpointEvery actions, while those actions stay as they were.
    std::vector<std::shared_ptr<const TCheckpoint>> FCheckpoints;
};
