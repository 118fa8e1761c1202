#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace media {

// What the sound device was handed, in the order it plays it: runs of sample frames, each with
// the film time of its first frame, so that what the device reports as played tells which film
// time is heard. A run is the film's sound (its time goes on), a wait for sound the decoder has
// not yet made (its time stands), or silence that is no part of the film (paused, not started).
class SoundTimeline {
public:
    struct Mark {
        uint64_t serial = 0;
        int64_t filmUs = 0;
        bool advancing = true;
    };

    explicit SoundTimeline(int sampleRate);

    // Appends frames handed to the device; nothing for silence that is no part of the film.
    void add(int64_t frames, std::optional<Mark> start);
    // What the device plays at its frame; runs before it are forgotten, so the frames asked for
    // must not go back. Past what it was handed, the end of the last run.
    std::optional<Mark> at(int64_t deviceFrame);
    int64_t handed() const { return handed_; }

private:
    struct Run {
        int64_t begin = 0;
        int64_t frames = 0;
        std::optional<Mark> start;
    };

    const int sampleRate_;
    std::deque<Run> runs_;
    int64_t handed_ = 0;
};

}  // namespace media
