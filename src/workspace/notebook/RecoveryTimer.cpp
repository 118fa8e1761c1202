/*
 * Times the recovery copy by the first uncopied change and the latest.
 */
#include "workspace/notebook/RecoveryTimer.h"

#include <chrono>

int64_t TRecoveryTimer::SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TRecoveryTimer::Changed()
{
    FLast = FClock();
    if (!FFirst)
        FFirst = FLast;
}

bool TRecoveryTimer::Due()
{
    if (!FFirst)
        return false;
    const int64_t now = FClock();
    // With changes at 0 and 29 000 ms, a copy is due at 30 000: the pause is 1 000, but the first
    // change waited 30 000.
    if (now - FLast < kQuietMs && now - *FFirst < kLongestMs)
        return false;
    FFirst.reset();
    return true;
}
