#pragma once

#include "workspace/program/ActionPlayer.h"
#include "workspace/program/PageProgram.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <memory>
#include <vector>

// One page's program, and the page it makes: the turtle and sheet after the actions in force,
// worked out from the page's start. A click on a line only moves the cursor; the page then comes
// from the nearest kept state before it, so that going anywhere in a long program replays at most
// kCheckpointEvery actions. An edit of the lines replaces the program and works the page out again
// from the kept state before its first changed line. Undo and redo move the cursor a line, or take
// back and do again a whole edit, in the order they happened. The edits' history is not part of
// the program: it lives as long as the record. Main thread only.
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

    // A new action after the ones in force. Those taken back are dropped: then it is an edit,
    // one step of undo that brings back the page before it and the dropped lines to redo. `trace`
    // sees it done.
    void Append(const TAction& action, TTraceObserver* trace = nullptr);
    // The page after the first `cursor` actions (0 to Count()), the rest kept for redo.
    void MoveCursor(int cursor);
    // The next action put in force, seen done by `trace`; nothing past the last.
    void StepCursor(TTraceObserver* trace);
    // The lines changed (a value, a line deleted or moved): `program` starts as this one did and
    // must be Valid(). One step of undo.
    void Edit(TPageProgram program);

    // One step back: the last edit when the page is as that edit left it, else the cursor a line
    // back. Redo does the step again the same way.
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

private:
    struct TCheckpoint {
        TurtleState Turtle;
        std::vector<uint8_t> Pixels;
    };
    struct TEditStep {
        TPageProgram Before;
        TPageProgram After;
    };
    void PerformNext(TTraceObserver* trace = nullptr);
    void Keep();
    void Replace(TPageProgram program);
    bool UndoesEdit() const;
    bool RedoesEdit() const;

    TPageProgram FProgram;
    TurtleState FTurtle;
    TSheet FSheet;
    int FDone = 0;  // the actions FTurtle and FSheet hold: FProgram.Cursor outside MoveCursor
    // [k]: the page after k * kCheckpointEvery actions, while those actions stay as they were.
    std::vector<std::shared_ptr<const TCheckpoint>> FCheckpoints;
    // Edits to take back (the newest last), and those taken back that may be done again.
    std::vector<TEditStep> FUndoEdits;
    std::vector<TEditStep> FRedoEdits;
};
