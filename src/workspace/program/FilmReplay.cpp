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
    : FLines(TAction::Opened(std::span(program.Actions).first(static_cast<size_t>(program.Cursor))))
    , FTurtle(turtle)
    , FSheet(sheet)
{
    FTurtle = program.StartState;
    std::ranges::copy(*program.StartPixels, FSheet.AllPixels().begin());
    TActionPlayer::TakePen(FTurtle, FSheet);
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
        FMotion.StepMotion(kFrameMs);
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
    while (FLine < FLines.size()) {
        const TAction& action = FLines[FLine++];
        const auto command = TAction::CommandOf(action.Kind);
        if (!command) {
            TActionPlayer::Perform(action, FTurtle, FSheet);
            continue;
        }
        FMotion.Start(*command, action.Value);
        FReveal.Begin(FSheet, FTurtle, FMotion.Path());
        return;
    }
}

void TFilmReplay::Reveal(double key)
{
    FReveal.RevealUpTo(key, FSheet.AllPixels());
}

void TFilmReplay::EndMotion()
{
    // The turtle stands at the path's end and the whole trace is shown; the next Step goes on.
}
