#include "workspace/notebook/RecoveryTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Times in milliseconds: when the notebook changed, when it was saved (or opened, or started
// afresh), and when the copy is written, the window asking every kCheckMs as it does.
struct Case {
    const char* name;
    std::vector<int64_t> changes;
    std::vector<int64_t> saves;
    std::vector<int64_t> writes;
};

std::vector<int64_t> Every(int64_t from, int64_t to, int64_t step)
{
    std::vector<int64_t> times;
    for (int64_t t = from; t <= to; t += step)
        times.push_back(t);
    return times;
}

TEST(RecoveryTimerTest, TheCopyFollowsAPauseAfterTheChangesOrAHalfMinuteOfThem)
{
    constexpr int64_t kTick = TRecoveryTimer::kCheckMs;
    const std::vector<Case> cases = {
        {"nothing changed: nothing to keep", {}, {}, {}},
        {"one change", {1000}, {}, {4000}},
        {"a burst makes one copy, the pause counted from its last change", {1000, 2000, 3500}, {}, {6500}},
        {"changes just short of the pause apart", {0, 2750, 5500}, {}, {8500}},
        {"two bursts with a pause between", {0, 500, 10'000}, {}, {3500, 13'000}},
        // A change every second for a minute and a half: never a pause, still kept every half minute
        // or so (the next wait begins with the next change).
        {"a long burst without a pause", Every(0, 90'000, 1000), {}, {30'000, 61'000, 92'000}},
        {"saved before the pause", {1000, 2000}, {4000}, {}},
        {"saved, then changed again", {1000, 6000}, {2000}, {9000}},
        {"the first change after an idle hour", {3'600'000}, {}, {3'603'000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t now = 0;
        TRecoveryTimer timer([&now] { return now; });
        std::vector<int64_t> writes;
        const int64_t end = std::max(c.changes.empty() ? 0 : c.changes.back(), int64_t{60'000}) + 60'000;
        for (; now <= end; now += kTick) {
            if (std::ranges::find(c.changes, now) != c.changes.end())
                timer.Changed();
            if (std::ranges::find(c.saves, now) != c.saves.end())
                timer.Settle();
            if (timer.Due())
                writes.push_back(now);
        }
        EXPECT_EQ(writes, c.writes);
    }
}

}  // namespace
