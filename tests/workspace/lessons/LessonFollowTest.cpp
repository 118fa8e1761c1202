/*
 * Feeds presses to TLessonFollow and checks the outcome, the line and the count it reports. The
 * follower writes a lesson's repeats out as one flat list of lines, and Take holds a press against
 * the line numbered Done(). A right press moves on by one, a wrong press marks the line and leaves
 * the count alone. Because of that state, the presses given to one follower form a sequence in
 * which order matters. The second argument of Take says whether the press made a program line; it
 * changes the text shown beside the line.
 */
#include "workspace/lessons/LessonFollow.h"
#include "workspace/lessons/Lessons.h"
#include "workspace/sheet/SheetPalette.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

using lessons::Button;
using lessons::Press;
using Outcome = TLessonFollow::TOutcome;

namespace {

// Wróć, then a side and a turn three times: the repeat is six lines of its own.
const lessons::Lesson kCorner{"rog", "Trzy rogi", "", "",
    {{1, {{Button::Home}}}, {3, {{Button::Forward, 10}, {Button::Right, 90}}}, {1, {{Button::PenUp}}}}};

TAction Pressed(TActionKind kind, int value = 0)
{
    return {kind, value};
}

}  // namespace

TEST(LessonFollowTest, RepeatsAreWrittenOutAsLinesInTheirOrder)
{
    // The groups of kCorner give 1 + 3 × 2 + 1 = 8 lines, so the last line has index 7.
    const TLessonFollow follow(kCorner);
    const std::vector<Press> expected{{Button::Home}, {Button::Forward, 10}, {Button::Right, 90},
        {Button::Forward, 10}, {Button::Right, 90}, {Button::Forward, 10}, {Button::Right, 90},
        {Button::PenUp}};
    EXPECT_EQ(follow.Lines(), expected);
    EXPECT_EQ(follow.Done(), 0);
    EXPECT_FALSE(follow.Finished());
}

TEST(LessonFollowTest, EachPressIsHeldAgainstTheNextLine)
{
    struct Step {
        TAction pressed;
        Outcome outcome;
        int line;
        int done;
    };
    // One run on one follower: a row holds only after the rows above it. The last right press
    // reports Finished in place of Matched, and a press after that reports Over with line -1 and
    // leaves the count at 8.
    const std::vector<Step> steps{
        {Pressed(TActionKind::Home), Outcome::Matched, 0, 1},
        {Pressed(TActionKind::Forward, 10), Outcome::Matched, 1, 2},
        // The right control with another value, another control: the lesson waits for line 2.
        {Pressed(TActionKind::Right, 45), Outcome::Wrong, 2, 2},
        {Pressed(TActionKind::Left, 90), Outcome::Wrong, 2, 2},
        {Pressed(TActionKind::Right, 90), Outcome::Matched, 2, 3},
        {Pressed(TActionKind::Forward, 10), Outcome::Matched, 3, 4},
        {Pressed(TActionKind::Right, 90), Outcome::Matched, 4, 5},
        {Pressed(TActionKind::Forward, 10), Outcome::Matched, 5, 6},
        {Pressed(TActionKind::Right, 90), Outcome::Matched, 6, 7},
        // The pen button pressed down when the lesson lifts it.
        {Pressed(TActionKind::Pen, 1), Outcome::Wrong, 7, 7},
        {Pressed(TActionKind::Pen, 0), Outcome::Finished, 7, 8},
        {Pressed(TActionKind::Home), Outcome::Over, -1, 8},
    };
    TLessonFollow follow(kCorner);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const TLessonFollow::TStep step = follow.Take(steps[i].pressed, true);
        EXPECT_EQ(step.Outcome, steps[i].outcome);
        EXPECT_EQ(step.Line, steps[i].line);
        EXPECT_EQ(follow.Done(), steps[i].done);
        if (step.Outcome == Outcome::Wrong) {
            EXPECT_EQ(follow.WrongAt(), steps[i].line);
        } else {
            EXPECT_EQ(follow.WrongAt(), std::nullopt) << "a right press clears the mark";
        }
    }
    // With no line left to wait for, the text is empty, without even the opening words.
    EXPECT_TRUE(follow.Finished());
    EXPECT_EQ(follow.WaitsFor(), QString());
}

TEST(LessonFollowTest, StripsAndDialogsAreHeldByWhatTheChildPicked)
{
    const int red = 1;  // the colour number on the strip
    // The second line is needed: with the colour alone, a right press would end the lesson and
    // report Finished, and the comparison with Matched below would fail.
    const lessons::Lesson lesson{"pasek", "Pasek", "", "", {{1, {{Button::Color, red}, {Button::Width, 4}}}}};
    struct Case {
        const char* what;
        TAction pressed;
        bool matches;
    };
    // A lesson holds the colour by its number on the strip, an action by its palette index, so the
    // number is converted before it is pressed. The background case carries the same index and
    // must still fail, since the kind counts as well as the value.
    const Case cases[] = {
        {"the colour's index", Pressed(TActionKind::PenColor, TSheetPalette::ColorNumberToIndex(red)), true},
        {"the same colour as background",
            Pressed(TActionKind::Background, TSheetPalette::ColorNumberToIndex(red)), false},
        {"the pen dialog", Pressed(TActionKind::PenDialog), false},
        {"a picture", Pressed(TActionKind::Picture), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLessonFollow follow(lesson);
        EXPECT_EQ(follow.Take(c.pressed, true).Outcome == Outcome::Matched, c.matches);
    }
}

TEST(LessonFollowTest, LinesAndTheWaitReadInTheChildsWords)
{
    struct Case {
        Press press;
        const char* words;
    };
    const Case cases[] = {
        {{Button::Forward, 50}, "Naprzód 50"},
        {{Button::Left, 30}, "W lewo 30"},
        {{Button::Color, 1}, "Kolor pisaka: czerwony"},
        {{Button::Width, 4}, "Grubość pisaka: 4"},
        {{Button::PenUp}, "Podnieś pisak"},
        {{Button::Clear}, "Wyczyść"},
        {{Button::Home}, "Wróć"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(lessons::pressWords(c.press), QString::fromUtf8(c.words));
    }

    TLessonFollow follow(*lessons::named("lekcja01"));
    EXPECT_EQ(follow.WaitsFor(), QString::fromUtf8("Lekcja czeka na: Wróć"));
    follow.Take(Pressed(TActionKind::Home), true);
    follow.Take(Pressed(TActionKind::Clear), true);
    follow.Take(Pressed(TActionKind::Backward, 50), true);
    EXPECT_EQ(follow.WaitsFor(), QString::fromUtf8("Lekcja czeka na: Naprzód 50"));
    // LineWords gives the words alone; LineText, tested below, puts the number in front, counted
    // from 1.
    EXPECT_EQ(follow.LineWords(2), QString::fromUtf8("Naprzód 50"));
}

// "Wróć" and "Wyczyść" on a fresh page are done but make no line of the program: the lesson's
// list says so beside them, so that the child and the teacher see why the program has fewer
// lines. A wrong press marks nothing.
TEST(LessonFollowTest, ALineDoneWithAPressThatChangedNothingSaysItWasSoAlready)
{
    TLessonFollow follow(kCorner);
    EXPECT_EQ(follow.LineText(0), QString::fromUtf8("1. Wróć")) << "nothing said before it is done";
    struct Step {
        TAction pressed;
        bool madeLine;
    };
    const Step steps[] = {
        {Pressed(TActionKind::Home), false},
        {Pressed(TActionKind::Home), false},  // again: wrong, at line 1
        {Pressed(TActionKind::Forward, 10), true},
        {Pressed(TActionKind::Right, 90), true},
    };
    for (const Step& step : steps)
        follow.Take(step.pressed, step.madeLine);
    const char* expected[] = {"1. Wróć – już tak było", "2. Naprzód 10", "3. W prawo 90", "4. Naprzód 10"};
    for (int line = 0; line < static_cast<int>(std::size(expected)); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(follow.LineText(line), QString::fromUtf8(expected[line]));
        EXPECT_EQ(follow.ChangedNothing(line), line == 0);
    }
}

TEST(LessonFollowTest, LessonsAreFoundByTheirFileAndNothingElse)
{
    // A null here must end the test, because the next line reads through the pointer.
    ASSERT_NE(lessons::named("lekcja10"), nullptr);
    EXPECT_STREQ(lessons::named("lekcja10")->title, "Kolorowy domek");
    // The name is compared whole and as written: another case, a path in front or a file ending
    // gives null, not the nearest lesson.
    for (const char* other : {"", "lekcja11", "LEKCJA01", "../lekcja01", "lekcja01.html"})
        EXPECT_EQ(lessons::named(other), nullptr) << other;
}
