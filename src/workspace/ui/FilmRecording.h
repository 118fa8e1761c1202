#pragma once

#include "platform/media/FilmWriter.h"
#include "workspace/program/FilmReplay.h"

#include <memory>

// A film under way in the workspace window: the page's program as it was when the film began (a
// copy, as the replay reads it to the end), its replay on the window's turtle and sheet, and the
// writer the rendered frames go to. Main thread only.
struct TFilmRecording {
    TFilmRecording(TPageProgram program, TurtleState& turtle, TSheet& sheet,
        std::unique_ptr<media::FilmWriter> writer, bool keptFrames)
        : Program(std::move(program))
        , Replay(Program, turtle, sheet)
        , Writer(std::move(writer))
        , KeptFrames(keptFrames)
    {
    }

    const TPageProgram Program;
    TFilmReplay Replay;
    std::unique_ptr<media::FilmWriter> Writer;
    const bool KeptFrames;  // the device kept a copy of each frame before the film asked it to
    bool Pending = false;  // the frame stepped last was not shown (the view hidden): render it again
};
