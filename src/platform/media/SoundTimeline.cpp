/*
 * Keeps runs in playing order, each beginning at the total handed out before it, and drops those
 * already played as lookups move forward.
 */
#include "SoundTimeline.h"

#include <algorithm>

namespace media {

SoundTimeline::SoundTimeline(int sampleRate)
    : sampleRate_(std::max(sampleRate, 1))
{
}

void SoundTimeline::add(int64_t frames, std::optional<Mark> start)
{
    if (frames <= 0)
        return;
    runs_.push_back({handed_, frames, start});
    handed_ += frames;
}

std::optional<SoundTimeline::Mark> SoundTimeline::at(int64_t deviceFrame)
{
    while (runs_.size() > 1 && runs_.front().begin + runs_.front().frames <= deviceFrame)
        runs_.pop_front();
    if (runs_.empty() || deviceFrame < runs_.front().begin || !runs_.front().start)
        return std::nullopt;
    const Run& run = runs_.front();
    Mark mark = *run.start;
    if (mark.advancing)
        mark.filmUs += std::min(deviceFrame - run.begin, run.frames) * 1000000 / sampleRate_;
    return mark;
}

}  // namespace media
