#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// A clock that moves only when the test moves it, so the test, not the machine's load, decides
// what is due. It hands out readers in the units the programs' clocks take. Readers may be
// called from any thread; the clock must outlive every reader handed out.
class FakeClock {
public:
    explicit FakeClock(int64_t startUs = 0)
        : us_(startUs)
    {
    }

    void advanceUs(int64_t us) { us_ += us; }
    // Every reading moves the clock on by this much first, as time passes between one frame's
    // reading and the next.
    void stepOnEachRead(int64_t us) { stepUs_ = us; }

    int64_t us() const { return us_; }

    // Microseconds of a steady clock, as the film player reads them.
    std::function<int64_t()> microseconds();
    // Milliseconds wrapping like a 32-bit tick counter, as the window loop reads them.
    std::function<uint32_t()> milliseconds();

private:
    int64_t read();

    std::atomic<int64_t> us_;
    std::atomic<int64_t> stepUs_{0};
};
