/*
 * Pins down two rules of a challenge: how many stars a child's line count earns, and which texts,
 * start states and targets count as valid. Both are tables of cases on either side of a limit. For
 * validity each case takes a fresh copy of one good challenge and changes it, so the outcome hangs
 * on that change alone.
 */
#include "workspace/challenges/Challenge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Three stars up to the target's own count, two up to twice that count, one beyond. With a target
// of 8, 9 to 16 lines earn two stars and 17 earns one; with a target of 1, 3 lines are already
// more than double.
TEST(ChallengeTest, StarsCountTheChildsLinesAgainstTheTargets)
{
    struct Case {
        int target, child, stars;
    };
    for (const Case c :
        {Case{8, 2, 3}, Case{8, 8, 3}, Case{8, 9, 2}, Case{8, 16, 2}, Case{8, 17, 1}, Case{1, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << c.target << " / " << c.child);
        EXPECT_EQ(TChallenge::Stars(c.target, c.child), c.stars);
    }
}

// The goal holds a line break on purpose: it is allowed there, while the same character in a title
// makes the challenge invalid.
TChallenge Good()
{
    return TChallenge::FromPage(TurtleState{}, std::vector<TAction>{{TActionKind::Forward, 100}},
        QString::fromUtf8("Linia"), QString::fromUtf8("Narysuj linię.\nProstą."), {});
}

TEST(ChallengeTest, ValidHoldsTheTextsStartAndTargetToTheirLimits)
{
    // Without a valid starting point the cases expecting false would prove nothing.
    ASSERT_TRUE(Good().Valid());
    struct Case {
        const char* what;
        std::function<void(TChallenge&)> edit;
        bool valid;
    };
    const QString polish = QString::fromUtf8("ż");  // two bytes in UTF-8
    // Text limits are in bytes: half the limit in two-byte letters fills it exactly, and one more
    // letter a breaks it. For the position, -127 is still on the sheet and 127.5 is off it. NaN
    // needs its own case because every ordered comparison with it is false, so a test for too
    // small or too large would let it pass.
    const Case cases[] = {
        {"a title at its limit in bytes",
            [&](TChallenge& c) { c.Title = polish.repeated(TChallenge::kMaxTitleBytes / 2); }, true},
        {"a title a byte past it",
            [&](TChallenge& c) { c.Title = polish.repeated(TChallenge::kMaxTitleBytes / 2) + "a"; }, false},
        {"no title", [](TChallenge& c) { c.Title.clear(); }, false},
        {"a title on two lines", [](TChallenge& c) { c.Title = "a\nb"; }, false},
        {"no goal", [](TChallenge& c) { c.Goal.clear(); }, false},
        {"a tab in the note", [](TChallenge& c) { c.TeacherNote = "a\tb"; }, false},
        {"a note past its limit",
            [](TChallenge& c) { c.TeacherNote = QString(TChallenge::kMaxNoteBytes + 1, 'a'); }, false},
        {"no target", [](TChallenge& c) { c.Target.clear(); }, false},
        {"too many actions", [](TChallenge& c) { c.Target.resize(TChallenge::kMaxActions + 1); }, false},
        {"an action out of range", [](TChallenge& c) { c.Target[0].Value = 101; }, false},
        {"a start on the border", [](TChallenge& c) { c.Start.X = -127.0; }, true},
        {"a start off the sheet", [](TChallenge& c) { c.Start.Y = 127.5; }, false},
        {"a heading not a number",
            [](TChallenge& c) { c.Start.Heading = std::numeric_limits<double>::quiet_NaN(); }, false},
        {"a pen colour past the palette", [](TChallenge& c) { c.Start.ColorIndex = 16; }, false},
        {"a pen width of 0", [](TChallenge& c) { c.Start.PenWidth = 0; }, false},
        {"a background colour below 0", [](TChallenge& c) { c.Start.BackgroundIndex = -1; }, false},
        {"a pen mode past invert", [](TChallenge& c) { c.Start.PenMode = 3; }, false},
        {"a character of 0", [](TChallenge& c) { c.Start.Character = 0; }, false},
        {"hidden as 2", [](TChallenge& c) { c.Start.Hidden = 2; }, false},
        {"the pen up and hidden", [](TChallenge& c) { c.Start.PenDown = 0, c.Start.Hidden = 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy each time, so one case's edit cannot spoil the next.
        TChallenge challenge = Good();
        c.edit(challenge);
        EXPECT_EQ(challenge.Valid(), c.valid);
    }
}

}  // namespace
