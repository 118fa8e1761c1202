#pragma once

#include <cstdint>
#include <functional>

namespace media {

// The film time while a film plays. It runs on the steady clock and, while sound is heard,
// follows the sound device: a small difference is taken up gently, so jittery device reports
// do not shake the pictures, a large one (the device stalled or skipped) at once.
class PlaybackClock {
public:
    using Source = std::function<int64_t()>;  // microseconds of a steady clock
    explicit PlaybackClock(Source now = {});

    // The steady clock's microseconds, as the source gives them.
    int64_t steadyUs() const { return now_(); }
    const Source& source() const { return now_; }

    void start(int64_t filmUs);
    int64_t nowUs() const;
    void follow(int64_t heardUs);

private:
    Source now_;
    int64_t anchorFilmUs_ = 0;
    int64_t anchorSteadyUs_ = 0;
};

}  // namespace media
