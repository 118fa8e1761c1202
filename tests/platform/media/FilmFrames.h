#pragma once

#include <QImage>

#include <string>
#include <vector>

// A film read to its end through the pipeline clipshow plays it with: what its header says and
// every picture it decodes, in order, at the film's own size. Throws std::runtime_error when the
// film is refused or stalls.
struct FilmFrames {
    int64_t frameCount = 0;  // as the header says
    double framesPerSecond = 0;
    std::vector<QImage> pictures;

    static FilmFrames read(const std::string& path);
};
