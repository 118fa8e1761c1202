/*
 * Checks undo over whole notebooks and the timing of the recovery copy. A test changes the turtle,
 * the sheet or the pages, then Take compares the notebook with the one it last saw and records a
 * step if a page differs. Undo hands back an earlier notebook, which the fixture puts in place
 * with ReplaceNotebook. Reset drops the steps and makes the present notebook the one compared
 * with. The timer test runs on a clock that it moves by hand.
 */
#include "workspace/notebook/NotebookChanges.h"
#include "workspace/notebook/RecoveryTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// A notebook whose pages are told apart by a mark: the turtle's X and the entry the sheet is
// filled with. Every change goes through Take, as the window's frames do.
class NotebookChangesTest : public ::testing::Test {
protected:
    // Members are built in this order, and notebook is built from turtle and sheet, so both stay
    // above it.
    TurtleState turtle;
    TSheet sheet;
    TNotebook notebook{turtle, sheet};
    TNotebookChanges changes;

    void SetUp() override
    {
        Mark(1);
        notebook.StartNotebook();
        changes.Reset(notebook);
    }
    void Mark(int mark)
    {
        turtle.X = mark;
        sheet.Fill(static_cast<uint8_t>(mark));
    }
    std::function<void(TurtleState&)> Reset()
    {
        return [](TurtleState& state) { state = TurtleState{}; };
    }
    // The marks of every page, the shown one in brackets; a page whose pixels are not all its
    // mark reads "?".
    std::string Pages() const
    {
        std::string text;
        for (int i = 0; i < notebook.PageCount(); ++i) {
            const TNotebook::TPageView page = notebook.Page(i);
            // The mark and the pixels are compared as bytes, so a test's marks have to stay below
            // 256.
            const auto mark = static_cast<uint8_t>(page.State.X);
            const bool whole = std::all_of(
                page.Pixels.begin(), page.Pixels.end(), [mark](uint8_t p) { return p == mark; });
            const std::string one = whole ? std::to_string(mark) : "?";
            text += i == notebook.CurrentPage() ? "[" + one + "]" : " " + one + " ";
        }
        return text;
    }
    bool Undo()
    {
        // Take isn't called here, so a test can check that the restored notebook still counts as a
        // change.
        const auto before = changes.Undo();
        if (before)
            notebook.ReplaceNotebook(*before);
        return before.has_value();
    }
};

TEST_F(NotebookChangesTest, WhatChangedThePagesIsAStepAndShowingAnotherPageIsNot)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        bool change;
        std::string after;
    };
    // Each case starts from two pages, 1 and 2, with 2 shown and no steps.
    const std::vector<Case> cases = {
        {"nothing", [] {}, false, " 1 [2]"},
        {"a drawing", [this] { sheet.Fill(7); }, true, " 1 [?]"},
        {"the turtle alone", [this] { turtle.Heading = 1.5; }, true, " 1 [2]"},
        {"the pen alone", [this] { turtle.PenDown = 0; }, true, " 1 [2]"},
        {"the same drawing again", [this] { Mark(2); }, false, " 1 [2]"},
        {"another page shown", [this] { notebook.PreviousPage(); }, false, "[1] 2 "},
        {"a page added", [this] { notebook.AddPage(false, Reset()); }, true, " 1  2 [?]"},
        {"a page deleted", [this] { notebook.DeletePage(); }, true, "[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Run again by hand because gtest calls it once for the test, not for each case.
        SetUp();
        notebook.AddPage(false, Reset());
        Mark(2);
        // Forgets the added page and its mark, so that only act can make a step.
        changes.Reset(notebook);
        c.act();
        EXPECT_EQ(changes.Take(notebook), c.change);
        EXPECT_EQ(Pages(), c.after);
        EXPECT_EQ(changes.CanUndo(), c.change);
        EXPECT_FALSE(changes.Take(notebook)) << "taken once";
        if (c.change) {
            ASSERT_TRUE(Undo());
            EXPECT_EQ(Pages(), " 1 [2]");
            EXPECT_EQ(turtle, TurtleState{.X = 2}) << "the turtle exactly as it was";
            EXPECT_TRUE(changes.Take(notebook)) << "an undo is a change to be saved";
            EXPECT_FALSE(changes.Take(notebook));
        }
    }
}

TEST_F(NotebookChangesTest, UndoGoesBackThroughEveryPageShowingWhereEachChangeWas)
{
    Mark(10);
    changes.Take(notebook);
    notebook.AddPage(false, Reset());
    changes.Take(notebook);
    Mark(20);
    changes.Take(notebook);
    notebook.PreviousPage();
    changes.Take(notebook);
    notebook.DeletePage();
    changes.Take(notebook);
    EXPECT_EQ(Pages(), "[20]");

    // Four of the five Takes made a step, as turning the page makes none. The added page reads "?"
    // because its turtle stands at X 0 while its sheet isn't filled with 0.
    const std::vector<std::string> back = {"[10] 20 ", " 10 [?]", "[10]", "[1]"};
    for (const std::string& expected : back) {
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Pages(), expected);
        // Taking an undone notebook adds no step, or CanUndo would still be true after the fourth.
        changes.Take(notebook);
    }
    EXPECT_FALSE(changes.CanUndo());
    EXPECT_FALSE(Undo());

    // A change after an undo starts from the undone notebook.
    Mark(5);
    EXPECT_TRUE(changes.Take(notebook));
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Pages(), "[1]");
}

TEST_F(NotebookChangesTest, KeepsTheLastStepsAndDropsTheOldest)
{
    // Marks 2 to kMaxSteps + 6 make five steps more than are kept, so undoing all that is left
    // stops at mark 6, not at 1.
    const int total = TNotebookChanges::kMaxSteps + 5;
    for (int n = 2; n < 2 + total; ++n) {
        Mark(n);
        ASSERT_TRUE(changes.Take(notebook));
    }
    int undone = 0;
    while (Undo())
        ++undone;
    EXPECT_EQ(undone, TNotebookChanges::kMaxSteps);
    EXPECT_EQ(Pages(), "[" + std::to_string(1 + total - TNotebookChanges::kMaxSteps) + "]");

    changes.Reset(notebook);
    EXPECT_FALSE(changes.CanUndo()) << "a notebook opened or started afresh has no steps";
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
    // The refusal just above didn't start a new minute; this true does, so asking again at the
    // same moment is refused.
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
    // This is 60 seconds after the last copy but 59 after Restart, so Restart has to begin the
    // minute anew.
    now += 59'000;
    EXPECT_FALSE(timer.Due(true));
}

}  // namespace
