#pragma once

#include "platform/media/FilmWriter.h"

#include <memory>

// A film under way in the workspace window: the writer the rendered frames go to, while the
// workspace plays the page's program again frame by frame. Main thread only.
struct TFilmRecording {
    TFilmRecording(std::unique_ptr<media::FilmWriter> writer, bool keptFrames)
        : Writer(std::move(writer))
        , KeptFrames(keptFrames)
    {
    }

    std::unique_ptr<media::FilmWriter> Writer;
    const bool KeptFrames;  // the device kept a copy of each frame before the film asked it to
    bool Pending = false;  // the frame stepped last was not shown (the view hidden): render it again
};
