#include "workspace/notebook/RecoveryTimer.h"

#include <chrono>

int64_t TRecoveryTimer::SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool TRecoveryTimer::Due(bool modified)
{
    const int64_t now = FClock();
    if (!modified || now - FLast < kIntervalMs)
        return false;
    FLast = now;
    return true;
}
