#include "workspace/notebook/RecoveryTimer.h"
#include "workspace/notebook/UndoHistory.h"

#include <gtest/gtest.h>

namespace {

class UndoHistoryTest : public ::testing::Test {
protected:
    TUndoHistory history;
    TurtleState turtle;
    TSheet sheet;

    // The page as command n leaves it.
    void Command(int n)
    {
        turtle.X = n;
        sheet.Fill(static_cast<uint8_t>(n));
    }
    void RememberThenCommand(int page, int n)
    {
        history.Remember(page, turtle, sheet.AllPixels());
        Command(n);
    }
    bool Undo(int page) { return history.Undo(page, turtle, sheet.AllPixels()); }
    bool Shows(int n) const { return turtle.X == n && sheet.Pixel(0, 0) == n && sheet.Pixel(255, 255) == n; }
};

TEST_F(UndoHistoryTest, UndoesUpToTwentyStepsOfOnePage)
{
    Command(0);
    for (int n = 1; n <= 25; ++n)
        RememberThenCommand(0, n);
    for (int n = 24; n >= 5; --n) {
        ASSERT_TRUE(Undo(0));
        EXPECT_TRUE(Shows(n));
    }
    EXPECT_FALSE(history.CanUndo(0));
    EXPECT_FALSE(Undo(0));
    EXPECT_TRUE(Shows(5));
}

TEST_F(UndoHistoryTest, EachPageHasItsOwnStepsAndClearingDropsThemAll)
{
    Command(1);
    RememberThenCommand(0, 2);
    Command(7);
    RememberThenCommand(3, 8);
    EXPECT_FALSE(history.CanUndo(1));
    EXPECT_FALSE(history.CanUndo(-1));
    EXPECT_FALSE(history.CanUndo(8));
    ASSERT_TRUE(Undo(3));
    EXPECT_TRUE(Shows(7));
    EXPECT_TRUE(history.CanUndo(0));
    history.Clear();
    EXPECT_FALSE(history.CanUndo(0));
}

TEST_F(UndoHistoryTest, CommandsThatChangedNothingLeaveNothingToUndo)
{
    Command(1);
    RememberThenCommand(0, 2);
    history.Remember(0, turtle, sheet.AllPixels());  // a fill on one colour: the page is as it was
    history.Remember(0, turtle, sheet.AllPixels());
    ASSERT_TRUE(Undo(0));
    EXPECT_TRUE(Shows(1));
    EXPECT_FALSE(Undo(0));

    // The turtle record alone is a change too.
    history.Remember(0, turtle, sheet.AllPixels());
    turtle.Heading = 1.5;
    ASSERT_TRUE(Undo(0));
    EXPECT_EQ(turtle.Heading, 0.0);
}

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
