#pragma once

#include <cstdint>
#include <functional>

// Decides when the recovery copy is written: while the notebook is modified, at most once a
// minute. The window asks Due() as often as it likes (a timer, each frame); a true answer
// counts as the write, whether or not the disk took it, so a failing disk is not tried on
// every tick. Main thread only.
class TRecoveryTimer {
public:
    using Clock = std::function<int64_t()>;  // milliseconds, never going back
    static constexpr int64_t kIntervalMs = 60'000;

    static int64_t SteadyMs();
    explicit TRecoveryTimer(Clock clock = SteadyMs)
        : FClock(std::move(clock))
        , FLast(FClock())
    {
    }

    bool Due(bool modified);
    // The notebook was saved, opened or started afresh: the next copy waits a full minute.
    void Restart() { FLast = FClock(); }

private:
    Clock FClock;
    int64_t FLast;
};
