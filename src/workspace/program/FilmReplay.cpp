#include "workspace/program/FilmReplay.h"

#include "workspace/program/ActionPlayer.h"

#include <algorithm>
#include <span>

TFilmReplay::TFilmReplay(const TPageProgram& program, TurtleState& turtle, TSheet& sheet)
    : TFilmReplay(program, turtle, sheet, TUncounted{})
{
    FFrameCount = FramesOf(program, sheet);
}

TFilmReplay::TFilmReplay(const TPageProgram& program, TurtleState& turtle, TSheet& sheet, TUncounted)
    : FProgram(program)
    , FDoneSheet(sheet)
    , FPlayer(turtle, sheet)
{
    FDoneTurtle = program.StartState;
    std::ranges::copy(*program.StartPixels, FDoneSheet.AllPixels().begin());
    TActionPlayer::TakePen(FDoneTurtle, FDoneSheet);
    turtle = FDoneTurtle;
    std::ranges::copy(*program.StartPixels, sheet.AllPixels().begin());
    TActionPlayer::TakePen(turtle, sheet);
}

int TFilmReplay::FramesOf(const TPageProgram& program, const TSheet& sheet)
{
    // The film played on copies, so the count is exactly the frames Step makes.
    TurtleState turtle;
    TSheet copy = sheet;
    TFilmReplay replay(program, turtle, copy, TUncounted{});
    while (replay.Step()) { }
    return replay.Frame();
}

bool TFilmReplay::Step()
{
    if (FFrame < kStillFrames) {
        ++FFrame;
        return true;
    }
    if (!Walking())
        NextLines();
    if (Walking()) {
        FPlayer.Advance(kFrameMs);
        ++FFrame;
        return true;
    }
    // Lines after the last command were done at once, in the still's first frame.
    if (FEndFrames == kStillFrames)
        return false;
    ++FEndFrames;
    ++FFrame;
    return true;
}

void TFilmReplay::NextLines()
{
    // An own button's line is seen as the lines it ran, each walked in turn.
    while (!FPlayer.StartNext() && FLine < FProgram.Cursor) {
        const TAction& line = FProgram.Actions[static_cast<size_t>(FLine++)];
        TActionPlayer::Perform(line, FDoneTurtle, FDoneSheet, &FPlayer);
    }
}
