/*
 * Runs actions on a turtle and a sheet and compares both with what a table expects. A row gives a
 * starting turtle, an action, the turtle's fields that it changes and a rule for the sheet's
 * pixels; the test performs the action on a sheet filled with kBlack and counts the pixels that
 * break the rule. The second test asks Changes whether an action would alter the page at all,
 * without performing it.
 */
#include "workspace/program/ActionPlayer.h"
#include "workspace/sheet/SheetPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr uint8_t kBlack = 0;  // the start sheet's entry, which no pen colour of the cases uses

uint8_t Entry(int index)
{
    return TSheetPalette::EntryOfIndex(index);
}

// The argument's type picks the dialog: pen values make a PenDialog, a place makes a TurtleDialog.
TAction Dialog(TPenValues pen)
{
    TAction action = TAction(TActionKind::PenDialog);
    action.Pen = pen;
    return action;
}

TAction Dialog(TPlace place)
{
    TAction action = TAction(TActionKind::TurtleDialog);
    action.Place = place;
    return action;
}

// One buffer the size of a whole sheet, shared by pointer. It stands before kCases because a
// file's globals are initialised in order of definition, and Picture() reads it while that table
// is built.
const auto kPicture = [] {
    // An entry only pictures have.
    return std::make_shared<const std::vector<uint8_t>>(TSheet::kPixelCount, uint8_t{40});
}();

TAction Picture()
{
    TAction action = TAction(TActionKind::Picture);
    action.Picture = kPicture;
    return action;
}

// What the sheet holds after the action: `entry` where `at` says, the start elsewhere; with
// `around`, only somewhere among those pixels, at least `least` of them.
struct SheetAfter {
    std::function<bool(int x, int y)> at;
    uint8_t entry;
    // Below 0, each pixel has to match exactly and the lower bound on drawn pixels holds by
    // itself. From 0 up, only stray pixels are wrong; gaps are allowed as long as this many pixels
    // are drawn.
    int least = -1;
};

// No pixel is picked here, so each has to stay kBlack and the entry is never compared.
const SheetAfter kUnchanged{[](int, int) { return false; }, kBlack};
SheetAfter Everywhere(uint8_t entry)
{
    return {[](int, int) { return true; }, entry};
}
// The column of pixels from row `top` to `bottom` through the sheet's centre, as wide as the pen.
SheetAfter Column(int top, int bottom, int width, uint8_t entry)
{
    // Width 2 gives columns 126 and 127, since 127 - 2 / 2 = 126. The lambda copies its arguments
    // because it outlives this call.
    return {[=](int x, int y) {
                return y >= top && y <= bottom && x >= 127 - width / 2 && x < 127 - width / 2 + width;
            },
        entry};
}

struct PlayerCase {
    const char* name;
    TurtleState start;
    TAction action;
    std::function<void(TurtleState&)> turtle;  // what the action changes in the start
    SheetAfter sheet;
};

// Starts from a default turtle, so that a state spells out only where it differs from home.
TurtleState Turtle(std::function<void(TurtleState&)> change)
{
    TurtleState turtle;
    change(turtle);
    return turtle;
}

const TurtleState kHome{};
const TurtleState kPenUp = Turtle([](TurtleState& t) { t.PenDown = 0; });
const TurtleState kAway = Turtle([](TurtleState& t) {
    t.X = 30;
    t.Y = -40;
    t.Heading = 1;
});
const TurtleState kEraser = Turtle([](TurtleState& t) { t.PenMode = pmErase; });
const TurtleState kInverter = Turtle([](TurtleState& t) { t.PenMode = pmInvert; });
// X is counted from the sheet's centre, so 200 lies beyond the edge.
const TurtleState kOffSheet = Turtle([](TurtleState& t) { t.X = 200; });

// Rows count downwards while the turtle's Y grows upwards. Forward 10 goes from row 127 to 117,
// and a pen 2 wide also covers the row above, hence 116 to 127; backward 10 ends at row 137 and
// covers 126 to 137. Index 12 is a default turtle's pen colour and index 8 its background. Angles
// go in as degrees and come out as radians, positive to the right.
const PlayerCase kCases[] = {
    // A width-2 pen from the centre's pixel (127, 127): the trace stops short of the end pixel
    // only where the pen is one pixel wide.
    {"forward draws in the pen colour", kHome, TAction(TActionKind::Forward, 10),
        [](TurtleState& t) { t.Y = 10; }, Column(116, 127, 2, Entry(12))},
    {"backward", kHome, TAction(TActionKind::Backward, 10), [](TurtleState& t) { t.Y = -10; },
        Column(126, 137, 2, Entry(12))},
    {"forward with the pen up moves only", kPenUp, TAction(TActionKind::Forward, 10),
        [](TurtleState& t) { t.Y = 10; }, kUnchanged},
    {"forward erasing paints the background", kEraser, TAction(TActionKind::Forward, 10),
        [](TurtleState& t) { t.Y = 10; }, Column(116, 127, 2, Entry(8))},
    {"forward inverting", kInverter, TAction(TActionKind::Forward, 10), [](TurtleState& t) { t.Y = 10; },
        Column(116, 127, 2, 15)},
    {"right", kHome, TAction(TActionKind::Right, 45), [](TurtleState& t) { t.Heading = kPi / 4; },
        kUnchanged},
    {"left", kHome, TAction(TActionKind::Left, 45), [](TurtleState& t) { t.Heading = -kPi / 4; }, kUnchanged},
    {"circle with the pen up draws around the turtle", kPenUp, TAction(TActionKind::Circle, 20),
        [](TurtleState&) {},
        {[](int x, int y) {
             // The distance of the pixel's centre from the turtle at (127, 127). A ring of radius
             // 20 and width 2 covers about 2 * 3.14 * 20 * 2 = 251 pixels, so 200 leaves room for
             // rounding yet fails a circle with large gaps.
             const double d = std::hypot(x + 0.5 - 127, y + 0.5 - 127);
             return d > 18 && d < 22;
         },
            Entry(12), 200}},
    {"square", kHome, TAction(TActionKind::Square, 20), [](TurtleState& t) { t.Heading = 2 * kPi; },
        {[](int x, int y) {
             // The sides run from the turtle up to row 107 and right to column 147, with one pixel
             // more allowed all round for the pen. Four right turns leave the heading at a full 2
             // * kPi, not back at 0.
             const bool outline = x >= 126 && x <= 148 && y >= 106 && y <= 128;
             const bool inside = x >= 129 && x <= 145 && y >= 109 && y <= 125;
             return outline && !inside;
         },
            Entry(12), 150}},
    {"fill takes the area under the turtle", kHome, TAction(TActionKind::Fill), [](TurtleState&) {},
        Everywhere(Entry(12))},
    {"fill off the sheet does nothing", kOffSheet, TAction(TActionKind::Fill), [](TurtleState&) {},
        kUnchanged},
    {"clear", kHome, TAction(TActionKind::Clear), [](TurtleState&) {}, Everywhere(Entry(8))},
    {"home", kAway, TAction(TActionKind::Home),
        [](TurtleState& t) {
            t.X = 0;
            t.Y = 0;
            t.Heading = 0;
        },
        kUnchanged},
    {"pen colour", kHome, TAction(TActionKind::PenColor, 3), [](TurtleState& t) { t.ColorIndex = 3; },
        kUnchanged},
    {"pen width", kHome, TAction(TActionKind::PenWidth, 5), [](TurtleState& t) { t.PenWidth = 5; },
        kUnchanged},
    {"background paints the sheet", kHome, TAction(TActionKind::Background, 4),
        [](TurtleState& t) { t.BackgroundIndex = 4; }, Everywhere(Entry(4))},
    {"pen up", kHome, TAction(TActionKind::Pen, 0), [](TurtleState& t) { t.PenDown = 0; }, kUnchanged},
    {"pen down", kPenUp, TAction(TActionKind::Pen, 1), [](TurtleState& t) { t.PenDown = 1; }, kUnchanged},
    {"hide", kHome, TAction(TActionKind::Shown, 0), [](TurtleState& t) { t.Hidden = 1; }, kUnchanged},
    {"character", kHome, TAction(TActionKind::Character, 1), [](TurtleState& t) { t.Character = 1; },
        kUnchanged},
    {"picture lays itself on the sheet", kHome, Picture(), [](TurtleState&) {}, Everywhere(40)},
    {"pen dialog", kHome, Dialog(TPenValues{pmInvert, 0, 7, 5}),
        [](TurtleState& t) {
            t.PenMode = pmInvert;
            t.PenDown = 0;
            t.PenWidth = 7;
            t.ColorIndex = 5;
        },
        kUnchanged},
    {"turtle dialog, off the sheet too", kHome, Dialog(TPlace{200, -3, 1.5}),
        [](TurtleState& t) {
            t.X = 200;
            t.Y = -3;
            t.Heading = 1.5;
        },
        kUnchanged},
    {"screen dialog wipes the sheet", kHome, TAction(TActionKind::ScreenDialog, 6),
        [](TurtleState& t) { t.BackgroundIndex = 6; }, Everywhere(Entry(6))},
};

TEST(ActionPlayer, WhatEachActionDoesToTheTurtleAndTheSheet)
{
    for (const PlayerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TurtleState turtle = c.start;
        TSheet sheet;
        sheet.Fill(kBlack);

        TActionPlayer::Perform(c.action, turtle, sheet);

        // The row's function edits a copy of the start, so a field it doesn't mention is expected
        // to be unchanged.
        TurtleState expected = c.start;
        c.turtle(expected);
        EXPECT_NEAR(turtle.X, expected.X, 1e-9);
        EXPECT_NEAR(turtle.Y, expected.Y, 1e-9);
        EXPECT_NEAR(turtle.Heading, expected.Heading, 1e-12);
        // Once close enough, the three computed values are overwritten, so that the exact
        // comparison below judges the remaining fields and not rounding.
        turtle.X = expected.X;
        turtle.Y = expected.Y;
        turtle.Heading = expected.Heading;
        EXPECT_EQ(turtle, expected);

        int wrong = 0, drawn = 0;
        for (int y = 0; y < TSheet::kSize; ++y) {
            for (int x = 0; x < TSheet::kSize; ++x) {
                const uint8_t pixel = sheet.Pixel(x, y);
                const bool at = c.sheet.at(x, y);
                // The bool adds 0 or 1; counting gives one failure for a case instead of one for
                // each bad pixel.
                drawn += at && pixel == c.sheet.entry;
                if (c.sheet.least < 0)
                    wrong += pixel != (at ? c.sheet.entry : kBlack);
                else
                    wrong += pixel != kBlack && !(at && pixel == c.sheet.entry);
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GE(drawn, c.sheet.least);
        // Whatever the action, the sheet's pen is the turtle's, ready for the next one.
        EXPECT_EQ(sheet.PenColor(), Entry(turtle.ColorIndex));
        EXPECT_EQ(sheet.PenWidth(), turtle.PenWidth);
        EXPECT_EQ(sheet.Background(), Entry(turtle.BackgroundIndex));
    }
}

// A command sized 0 is no step, whichever of the six, though a zero move or circle would dot the
// sheet and a zero square turn the turtle round once; one sized 1 is, even pressed at the border.
// Any other press is a step only when it changes the turtle or a pixel.
TEST(ActionPlayer, APressChangesThePageOnlyWhenItChangesSomething)
{
    TurtleState turtle = kHome;
    TSheet clean;
    // Clearing first gives the sheet the turtle's own background and pen, so that a second Clear
    // finds nothing to do.
    TActionPlayer::Perform(TAction(TActionKind::Clear), turtle, clean);
    const TurtleState atBorder = Turtle([](TurtleState& t) { t.Y = TCommandPath::kBorder; });
    for (const TCommand command : {TCommand::Forward, TCommand::Backward, TCommand::Right, TCommand::Left,
             TCommand::Circle, TCommand::Square}) {
        SCOPED_TRACE(static_cast<int>(command));
        const TActionKind kind = TAction::KindOf(command);
        EXPECT_FALSE(TActionPlayer::Changes(TAction(kind, 0), kHome, clean));
        EXPECT_FALSE(TActionPlayer::Changes(TAction(kind, 0), kAway, clean));
        EXPECT_TRUE(TActionPlayer::Changes(TAction(kind, 1), kHome, clean));
        EXPECT_TRUE(TActionPlayer::Changes(TAction(kind, 1), atBorder, clean));
    }

    TSheet drawn = clean;
    // This walks turtle on to Y 10; the cases below start from kHome or another constant, not from
    // there.
    TActionPlayer::Perform(TAction(TActionKind::Forward, 10), turtle, drawn);
    struct Case {
        const char* name;
        TAction action;
        TurtleState turtle;
        // A reference, so clean and drawn have to outlive the table; it is const, so Changes can't
        // draw on them.
        const TSheet& sheet;
        bool changes;
    };
    // The same kind of action can be a step or not: a default pen is 2 wide, so setting 2 is none
    // and setting 3 is one.
    const Case cases[] = {
        {"home at home", TAction(TActionKind::Home), kHome, clean, false},
        {"home away", TAction(TActionKind::Home), kAway, clean, true},
        {"clear on a clean sheet", TAction(TActionKind::Clear), kHome, clean, false},
        {"clear on a drawing", TAction(TActionKind::Clear), kHome, drawn, true},
        {"the width the pen has", TAction(TActionKind::PenWidth, 2), kHome, clean, false},
        {"another width", TAction(TActionKind::PenWidth, 3), kHome, clean, true},
        {"the pen lifted", TAction(TActionKind::Pen, 0), kHome, clean, true},
        {"the pen lifted again", TAction(TActionKind::Pen, 0), kPenUp, clean, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TActionPlayer::Changes(c.action, c.turtle, c.sheet), c.changes);
    }
}

}  // namespace
