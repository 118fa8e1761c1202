// The character's time counter, which runs without a scene.
#include "scene3d/DXAnimation.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// One call of Animate and the state it must leave. The steps of a case run on the same animation,
// so a fraction left by one step counts in the next.
struct Step {
    double elapsed;
    int32_t time;  // FTime after the step
    int32_t keyTime;  // key time given to the animation set
    bool playing;
};

// One path through the counter. The end time is 12000 and the speed 0.05 units a millisecond in
// each case.
struct Case {
    const char* what;
    bool autoRepeat;
    int32_t startTime;  // FTime before the first step
    std::vector<Step> steps;
};

// Each expected time is elapsed * 0.05 added to the running total, and the key time is a tenth of
// the whole units. Steps of 15 ms add 0.75, so the totals 0.75, 1.5, 2.25 and 3.0 show as 0, 1, 2
// and 3.
TEST(AnimationTest, TimeAdvancesWrapsAndStopsByTheRules)
{
    // With repeat the span is taken off until the time fits: 500000 ms is 25000 units, less twice
    // 12000 leaves 1000. Backwards, 100 - 200 = -100 becomes 11900, and -240000 ms is exactly one
    // span, so the time stays at 11900.
    const Case cases[] = {
        {"15 ms passes gather fractions", false, 0,
            {{15, 0, 0, true}, {15, 1, 0, true}, {15, 2, 0, true}, {15, 3, 0, true}}},
        {"key time rises every 10 units", false, 0,
            {{180, 9, 0, true}, {20, 10, 1, true}, {380, 29, 2, true}}},
        {"end time itself is not past the end", false, 11990, {{200, 12000, 1200, true}}},
        {"stops at the end without repeat", false, 11990, {{600, 12000, 1200, false}}},
        {"wraps with repeat", true, 11990, {{600, 20, 2, true}}},
        {"a step longer than the span wraps round it", true, 0,
            {{500000, 1000, 100, true}, {20, 1001, 100, true}}},
        {"the end itself stays with repeat", true, 11990, {{200, 12000, 1200, true}}},
        {"backwards", false, 100, {{-200, 90, 9, true}}},
        {"backwards stops at the start", false, 100, {{-4000, 0, 0, true}}},
        {"backwards wraps with repeat", true, 100,
            {{-4000, 11900, 1190, true}, {-240000, 11900, 1190, true}}},
    };
    for (const Case& c : cases) {
        TDXAnimation animation;
        animation.EndTime = 12000;
        animation.AutoRepeat = c.autoRepeat;
        animation.Play = true;
        // Reach the starting time in one exact step from 0.
        animation.SpeedFactor = 1;
        // At speed 1 the elapsed value is the number of units, so no fraction is left over to
        // disturb the first step.
        animation.Animate(c.startTime);
        animation.SpeedFactor = 0.05;
        ASSERT_EQ(animation.Time(), c.startTime) << c.what;
        for (const Step& step : c.steps) {
            // The answer is true even for the step that stops at the end; it is false when Play
            // was already off at the call.
            EXPECT_TRUE(animation.Animate(step.elapsed)) << c.what;
            EXPECT_EQ(animation.Time(), step.time) << c.what;
            EXPECT_EQ(animation.KeyTime(), step.keyTime) << c.what;
            EXPECT_EQ(animation.Play, step.playing) << c.what;
        }
    }
}

TEST(AnimationTest, StoppedCharacterDoesNotMoveAndRestartsAtTheEnd)
{
    TDXAnimation animation;
    animation.SpeedFactor = 0.05;
    animation.EndTime = 12000;
    EXPECT_FALSE(animation.Animate(1000));
    EXPECT_EQ(animation.Time(), 0);
    EXPECT_EQ(animation.TimeFraction(), 0.0);

    animation.Play = true;
    // This makes 12005 units, just past the end, so the time is held at 12000 and Play is cleared.
    animation.Animate(12000 / 0.05 + 100);
    ASSERT_FALSE(animation.Play);
    // Set going again: a whole unit stops it at the end again; less only gathers.
    animation.Play = true;
    animation.Animate(10);
    EXPECT_TRUE(animation.Play);
    EXPECT_EQ(animation.Time(), 12000);
    // The 10 ms before added half a unit and these add a whole one, which takes the counter past
    // the end.
    animation.Animate(20);
    EXPECT_FALSE(animation.Play);
    EXPECT_EQ(animation.KeyTime(), 1200);
}

TEST(AnimationTest, NoSequenceOfStepsLeavesTheSpan)
{
    for (const bool autoRepeat : {false, true}) {
        TDXAnimation animation;
        animation.SpeedFactor = 1;
        animation.EndTime = 12000;
        animation.AutoRepeat = autoRepeat;
        for (int i = 0; i < 5000; ++i) {
            // Without repeat a step that runs past the end clears Play, and the next Animate would
            // then do nothing.
            animation.Play = true;
            // Each step fits in 32 bits, but every pair adds 2.6e8 net, so a total that was not
            // brought back into the span would soon overflow.
            animation.Animate(i % 2 ? 9.9e8 : -7.3e8);
            ASSERT_GE(animation.Time(), 0) << autoRepeat << " step " << i;
            ASSERT_LE(animation.Time(), 12000) << autoRepeat << " step " << i;
            ASSERT_LE(animation.KeyTime(), 1200);
        }
    }
}

TEST(AnimationTest, ZeroEndTimeAndHugeStepsStayDefined)
{
    TDXAnimation animation;
    animation.SpeedFactor = 0.05;
    animation.EndTime = 0;
    animation.AutoRepeat = true;
    animation.Play = true;
    // With a span of zero there is nothing to wrap by, so the 5 units of this step must not lead
    // to a division by zero.
    EXPECT_TRUE(animation.Animate(100));
    EXPECT_EQ(animation.KeyTime(), 0);
    // Neither 1e300 nor a NaN can be converted to a 32-bit integer with a defined result. Only the
    // answer is checked here, not the time reached.
    EXPECT_TRUE(animation.Animate(1e300));
    EXPECT_TRUE(animation.Animate(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
