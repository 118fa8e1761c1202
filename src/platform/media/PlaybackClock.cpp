/*
 * Film time is kept as a pair of anchors, a film time and the steady reading it belongs to, so
 * nothing has to tick between calls.
 */
#include "PlaybackClock.h"

#include <chrono>
#include <cstdlib>

namespace media {
namespace {
constexpr int64_t kJumpUs = 100000;
constexpr int64_t kEasing = 8;  // each follow() takes up an eighth of a small difference

int64_t steadyMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

PlaybackClock::PlaybackClock(Source now)
    : now_(now ? std::move(now) : Source(steadyMicroseconds))
{
}

void PlaybackClock::start(int64_t filmUs)
{
    anchorFilmUs_ = filmUs;
    anchorSteadyUs_ = now_();
}

int64_t PlaybackClock::nowUs() const
{
    return anchorFilmUs_ + (now_() - anchorSteadyUs_);
}

void PlaybackClock::follow(int64_t heardUs)
{
    const int64_t difference = heardUs - nowUs();
    // A sound 60000 us ahead moves the anchor by 7500 us, one 150000 us ahead by all of it.
    anchorFilmUs_ += std::llabs(difference) > kJumpUs ? difference : difference / kEasing;
}

}  // namespace media
