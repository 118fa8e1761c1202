#include "workspace/program/PageRecord.h"

#include "workspace/program/ActionPlayer.h"

#include <algorithm>

TPageRecord::TPageRecord(TPageProgram program, const TSheet& sheet)
    : FProgram(std::move(program))
    , FSheet(sheet)
{
    FTurtle = FProgram.StartState;
    std::copy(FProgram.StartPixels->begin(), FProgram.StartPixels->end(), FSheet.AllPixels().begin());
    TActionPlayer::TakePen(FTurtle, FSheet);
    Keep();
    const int cursor = FProgram.Cursor;
    FProgram.Cursor = 0;
    MoveCursor(cursor);
}

TPageRecord::TPageRecord(
    TPageProgram program, const TSheet& sheet, const TurtleState& turtle, TSheet::ConstPixels pixels)
    : FProgram(std::move(program))
    , FSheet(sheet)
{
    FTurtle = FProgram.StartState;
    std::copy(FProgram.StartPixels->begin(), FProgram.StartPixels->end(), FSheet.AllPixels().begin());
    Keep();
    // The pages kept after every kCheckpointEvery actions are made as replaying passes them.
    FTurtle = turtle;
    std::copy(pixels.begin(), pixels.end(), FSheet.AllPixels().begin());
    TActionPlayer::TakePen(FTurtle, FSheet);
    FDone = FProgram.Cursor;
}

void TPageRecord::Append(const TAction& action, TTraceObserver* trace)
{
    // A new line makes a new history from here: nothing taken back can be done again.
    FRedoEdits.clear();
    if (Cursor() < Count()) {
        // The lines taken back are dropped, which no cursor step brings back: the press is an
        // edit, whose undo gives them back as lines to redo.
        TPageProgram after = FProgram;
        after.Actions.resize(static_cast<size_t>(after.Cursor));
        after.Actions.push_back(action);
        after.Cursor = static_cast<int>(after.Actions.size());
        FUndoEdits.push_back({FProgram, std::move(after)});
    }
    FProgram.Actions.resize(static_cast<size_t>(FProgram.Cursor));
    const size_t valid = static_cast<size_t>(FProgram.Cursor / kCheckpointEvery + 1);
    if (FCheckpoints.size() > valid)
        FCheckpoints.resize(valid);
    FProgram.Actions.push_back(action);
    PerformNext(trace);
    FProgram.Cursor = FDone;
}

void TPageRecord::StepCursor(TTraceObserver* trace)
{
    if (Cursor() >= Count())
        return;
    MoveCursor(Cursor());  // the page shown is the cursor's
    PerformNext(trace);
    FProgram.Cursor = FDone;
}

void TPageRecord::MoveCursor(int cursor)
{
    cursor = std::clamp(cursor, 0, Count());
    const size_t kept = std::min(FCheckpoints.size() - 1, static_cast<size_t>(cursor / kCheckpointEvery));
    // Forward too, a kept page past the one shown saves replaying up to it.
    if (cursor < FDone || static_cast<int>(kept) * kCheckpointEvery > FDone) {
        const TCheckpoint& from = *FCheckpoints[kept];
        FTurtle = from.Turtle;
        std::copy(from.Pixels.begin(), from.Pixels.end(), FSheet.AllPixels().begin());
        TActionPlayer::TakePen(FTurtle, FSheet);
        FDone = static_cast<int>(kept) * kCheckpointEvery;
    }
    while (FDone < cursor)
        PerformNext();
    FProgram.Cursor = cursor;
}

void TPageRecord::Edit(TPageProgram program)
{
    FUndoEdits.push_back({FProgram, program});
    FRedoEdits.clear();
    Replace(std::move(program));
}

void TPageRecord::Replace(TPageProgram program)
{
    const auto [changed, unused] = std::ranges::mismatch(FProgram.Actions, program.Actions);
    const int same = static_cast<int>(changed - FProgram.Actions.begin());
    // The kept pages after the first changed line were made by lines that are no longer there.
    const size_t valid = static_cast<size_t>(same / kCheckpointEvery + 1);
    if (FCheckpoints.size() > valid)
        FCheckpoints.resize(valid);
    const int cursor = program.Cursor;
    FProgram = std::move(program);
    // The page shown was made by changed lines: MoveCursor starts again from a kept page.
    if (FDone > same)
        FDone = Count() + 1;
    MoveCursor(cursor);
}

bool TPageRecord::UndoesEdit() const
{
    return !FUndoEdits.empty() && FUndoEdits.back().After.SamePage(FProgram);
}

bool TPageRecord::RedoesEdit() const
{
    return !FRedoEdits.empty() && FRedoEdits.back().Before.SamePage(FProgram);
}

bool TPageRecord::CanUndo() const
{
    return UndoesEdit() || Cursor() > 0;
}

bool TPageRecord::CanRedo() const
{
    return RedoesEdit() || Cursor() < Count();
}

void TPageRecord::Undo()
{
    if (UndoesEdit()) {
        FRedoEdits.push_back(std::move(FUndoEdits.back()));
        FUndoEdits.pop_back();
        Replace(FRedoEdits.back().Before);
    } else if (Cursor() > 0) {
        MoveCursor(Cursor() - 1);
    }
}

void TPageRecord::Redo()
{
    if (RedoesEdit()) {
        FUndoEdits.push_back(std::move(FRedoEdits.back()));
        FRedoEdits.pop_back();
        Replace(FUndoEdits.back().After);
    } else if (Cursor() < Count()) {
        MoveCursor(Cursor() + 1);
    }
}

void TPageRecord::PerformNext(TTraceObserver* trace)
{
    TActionPlayer::Perform(FProgram.Actions[static_cast<size_t>(FDone)], FTurtle, FSheet, trace);
    ++FDone;
    if (FDone % kCheckpointEvery == 0 && FCheckpoints.size() == static_cast<size_t>(FDone / kCheckpointEvery))
        Keep();
}

void TPageRecord::Keep()
{
    const auto pixels = FSheet.AllPixels();
    FCheckpoints.push_back(std::make_shared<const TCheckpoint>(
        TCheckpoint{FTurtle, std::vector<uint8_t>(pixels.begin(), pixels.end())}));
}
