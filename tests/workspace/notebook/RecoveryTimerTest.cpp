#include "workspace/notebook/RecoveryTimer.h"

#include <gtest/gtest.h>

namespace {

TEST(RecoveryTimerTest, WritesAtMostOnceAMinuteWhileModified)
{
    int64_t now = 1000;
    TRecoveryTimer timer([&now] { return now; });
    EXPECT_FALSE(timer.Due(true));
    now += 59'999;
    EXPECT_FALSE(timer.Due(true));
    now += 1;
    EXPECT_FALSE(timer.Due(false));  // nothing changed: nothing to keep
    EXPECT_TRUE(timer.Due(true));
    EXPECT_FALSE(timer.Due(true));
    now += 30'000;
    EXPECT_FALSE(timer.Due(true));
    now += 30'000;
    EXPECT_TRUE(timer.Due(true));

    // An idle hour after a save: the first change is kept at the next tick, then once a minute.
    timer.Restart();
    now += 3'600'000;
    EXPECT_TRUE(timer.Due(true));
    now += 1000;
    EXPECT_FALSE(timer.Due(true));
    timer.Restart();
    now += 59'000;
    EXPECT_FALSE(timer.Due(true));
}

}  // namespace
