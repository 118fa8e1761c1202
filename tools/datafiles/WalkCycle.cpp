/*
 * Samples a pose function into one key per whole key time, running through the same few phases
 * again and again.
 */
#include "WalkCycle.h"

#include <cmath>
#include <stdexcept>

namespace datafiles {

WalkCycle::WalkCycle(int steps)
    : steps_(steps)
{
    if (steps < 1 || kLastKeyTime % steps != 0)
        throw std::invalid_argument("a walk cycle's steps must divide 1200");
}

float WalkCycle::footRise(float length, float angle)
{
    return length * (1.0f - std::cos(angle));
}

Model::Track WalkCycle::track(Frame& frame, const Pose& pose) const
{
    frame.transform = pose(0.0f);
    Model::Track track{frame.name, {}};
    // With 4 steps, times 0, 4 and 1200 all have phase 0, so the last key equals the first.
    for (int time = 0; time <= kLastKeyTime; ++time)
        track.keys.push_back({time, pose(static_cast<float>(time % steps_) / static_cast<float>(steps_))});
    return track;
}

}  // namespace datafiles
