#pragma once

#include "workspace/program/LinePlayer.h"
#include "workspace/program/PageProgram.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <cstdint>

// A page's program played again as a film, one frame at a time on a clock of its own, never the
// wall clock: the page's start held still for a moment, then each line in force, a command walking
// at the turtle's own pace and any other line at once, an own button's lines each in turn as its
// press walked them, then the finished drawing held still. The lines are done on a copy of the
// page's start and a TLinePlayer walks them on the turtle and sheet it is given (the workspace's,
// which the window shows after each step); the page's record is not touched. A walked command
// leaves the page it makes done at once (ReplayPropertyTest), so the last frame is the page the
// program makes. Main thread only.
class TFilmReplay {
public:
    static constexpr int kFramesPerSecond = 25;
    static constexpr int kFrameMs = 1000 / kFramesPerSecond;
    static constexpr int kStillFrames = kFramesPerSecond;  // at the start and at the end

    // Puts the page's start on turtle and sheet (sheet gives the pen's look-up tables).
    TFilmReplay(const TPageProgram& program, TurtleState& turtle, TSheet& sheet);
    TFilmReplay(const TFilmReplay&) = delete;
    TFilmReplay& operator=(const TFilmReplay&) = delete;

    // The film's next frame onto the turtle and sheet; false when the film is over and nothing
    // changed.
    bool Step();
    // Frames stepped so far, and how many the whole film has.
    int Frame() const { return FFrame; }
    int FrameCount() const { return FFrameCount; }
    // A command is under way after the frame just stepped: the character moves its legs.
    bool Walking() const { return FPlayer.Walking(); }
    // The rows of the sheet the frames changed since the last call.
    TRowSpan TakeChangedRows() { return FPlayer.TakeChangedRows(); }

    // The frames of a program's film, worked out without showing anything.
    static int FramesOf(const TPageProgram& program, const TSheet& sheet);

private:
    struct TUncounted { };
    TFilmReplay(const TPageProgram& program, TurtleState& turtle, TSheet& sheet, TUncounted);
    // Does the lines up to the next command on the copy, and starts showing them.
    void NextLines();

    const TPageProgram FProgram;
    TurtleState FDoneTurtle;  // the page as the lines done so far made it
    TSheet FDoneSheet;
    TLinePlayer FPlayer;
    int FLine = 0;  // the next of the lines in force to do
    int FFrame = 0;
    int FEndFrames = 0;  // of the still at the end
    int FFrameCount = 0;
};
