#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Decides when the recovery copy is written: once the child paused a few seconds after the last
// change, and during a long stretch of changes without a pause at the latest half a minute after
// its first one, so a crash loses only the last seconds' drawing. The changes that come before
// a copy is due make one copy together. The window asks Due() from a timer of its own, every
// kCheckMs, not within a frame's work; a true answer counts as the write, whether or not the disk
// took it, so a failing disk is not tried again before the next change. Main thread only.
class TRecoveryTimer {
public:
    using Clock = std::function<int64_t()>;  // milliseconds, never going back
    static constexpr int64_t kQuietMs = 3'000;  // the pause after the last change
    static constexpr int64_t kLongestMs = 30'000;  // the longest a change waits while more come
    static constexpr int kCheckMs = 250;  // how often the window asks: a small part of the pause

    static int64_t SteadyMs();
    explicit TRecoveryTimer(Clock clock = SteadyMs)
        : FClock(std::move(clock))
    {
    }

    // The notebook changed just now.
    void Changed();
    bool Due();
    // The notebook was saved, opened or started afresh, or its copy written at once: the changes
    // so far need no copy.
    void Settle() { FFirst.reset(); }

private:
    Clock FClock;
    std::optional<int64_t> FFirst;  // the first change no copy holds yet
    int64_t FLast = 0;  // the latest change
};
