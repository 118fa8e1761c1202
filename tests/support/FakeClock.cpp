/*
 * Hands out readers bound to this clock; a reading adds the step and returns the new time.
 */
#include "FakeClock.h"

int64_t FakeClock::read()
{
    const int64_t step = stepUs_;
    return us_.fetch_add(step) + step;
}

std::function<int64_t()> FakeClock::microseconds()
{
    return [this] { return read(); };
}

std::function<uint32_t()> FakeClock::milliseconds()
{
    return [this] { return static_cast<uint32_t>(read() / 1000); };
}
