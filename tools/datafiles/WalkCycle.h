#pragma once

#include "Model.h"

#include <functional>

namespace datafiles {

// Keys a repeating walk on every whole key time from 0 to 1200. The character component only
// ever asks for whole key times, one more every 200 ms of play, so each key is a pose that is
// shown as it stands, whatever a loader does between keys; a cycle of `steps` keys repeats
// exactly across the range.
class WalkCycle {
public:
    static constexpr int kLastKeyTime = 1200;

    // `steps` must divide 1200, so that the last key closes a cycle.
    explicit WalkCycle(int steps);

    // A frame's transform relative to its parent at a point of the cycle (0 <= phase < 1).
    using Pose = std::function<Matrix4(float phase)>;

    // How far a leg of `length` hanging from its hip rises at its foot when swung by `angle`:
    // lowering the hip by that much keeps the foot on the ground.
    static float footRise(float length, float angle);

    // Gives the frame its pose at phase 0 as rest transform and returns its track.
    Model::Track track(Frame& frame, const Pose& pose) const;

private:
    int steps_;
};

}  // namespace datafiles
