// The pen, turtle and screen dialogs as the window drives them: fill the fields from the turtle,
// let the child edit them, read them back and apply them.
#include "workspace/settings/SettingsExchange.h"
#include "workspace/sheet/PenSettings.h"
#include "workspace/sheet/SheetPalette.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Holds a turtle, a sheet and the pen settings built over both, and runs a dialog's whole round
// trip in one call. The pen is declared last because members are built in order and its
// constructor takes the other two.
class SettingsExchangeTest : public ::testing::Test {
protected:
    // The table tests also call this before each row. Assigning a fresh turtle does not touch the
    // sheet, so the three setters bring the pen settings back in line with it; otherwise a width
    // of 5 from one row would still be on the sheet in the next.
    void SetUp() override
    {
        turtle = TurtleState{};
        pen.SetPenColor(turtle.ColorIndex);
        pen.SetPenWidth(turtle.PenWidth);
        pen.SetBackgroundColor(turtle.BackgroundIndex);
    }
    std::vector<TIndicatorUpdate> confirmPen(const std::function<void(TPenFields&)>& edit)
    {
        TPenFields fields = TSettingsExchange::PenFields(turtle);
        edit(fields);
        return TSettingsExchange::ApplyPen(TSettingsExchange::ReadPen(fields), turtle, pen);
    }
    // The locale is fixed to Polish, so the comma is the decimal separator whatever the machine's
    // own settings are.
    void confirmPos(const std::function<void(TPosFields&)>& edit)
    {
        TPosFields fields = TSettingsExchange::PosFields(turtle);
        edit(fields);
        TSettingsExchange::ApplyPos(TSettingsExchange::ReadPos(fields, QLocale(QLocale::Polish)), turtle);
    }

    TurtleState turtle;
    TSheet sheet;
    TPenSettings pen{turtle, sheet};
};

TEST_F(SettingsExchangeTest, PenDialogShowsTheTurtleAndPodniesMeansThePenDown)
{
    turtle.PenMode = pmInvert;
    TPenFields fields = TSettingsExchange::PenFields(turtle);
    EXPECT_EQ(fields.ModeItem, 2);
    EXPECT_EQ(fields.PenItem, 0);  // "Podnieś" while the pen is down
    EXPECT_EQ(fields.Width, "2");
    EXPECT_EQ(fields.Color, "4");  // index 12 is colour number 4, blue

    // Confirming untouched fields must change nothing: item 0 is read back as pen down and item 2
    // as invert.
    confirmPen([](TPenFields&) {});
    EXPECT_EQ(turtle.PenDown, 1);
    EXPECT_EQ(turtle.PenMode, pmInvert);
    confirmPen([](TPenFields& f) {
        f.PenItem = 1;
        f.ModeItem = 1;
    });  // "Opuść", "Usuwanie"
    EXPECT_EQ(turtle.PenDown, 0);
    EXPECT_EQ(turtle.PenMode, pmErase);
    EXPECT_EQ(TSettingsExchange::PenFields(turtle).PenItem, 1);
}

TEST_F(SettingsExchangeTest, PenWidthAndColourApplyEachOnItsOwnWithinRange)
{
    struct Case {
        const char* width;
        const char* color;
        int expectedWidth;
        int expectedNumber;
    };
    // Each row starts from width 2 and colour number 4, so those values in the expected columns
    // mean the field was refused. Widths 1 and 8 pass while 0 and 9 do not; colour 15 passes and
    // 16 does not. In the row "8" and "x" the width applies although the colour is no number.
    const Case cases[] = {
        {"5", "1", 5, 1},
        {"9", "4", 2, 4},
        {"0", "16", 2, 4},
        {"abc", "4", 2, 4},
        {"8", "x", 8, 4},
        {"-1", "-1", 2, 4},
        {" 1 ", "15", 1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " / " << c.color);
        SetUp();
        confirmPen([&](TPenFields& f) {
            f.Width = c.width;
            f.Color = c.color;
        });
        EXPECT_EQ(turtle.PenWidth, c.expectedWidth);
        EXPECT_EQ(sheet.PenWidth(), c.expectedWidth);
        // The turtle keeps a colour index and the dialog a colour number, so the index is
        // converted before comparing.
        EXPECT_EQ(TSheetPalette::ColorIndexToNumber(turtle.ColorIndex), c.expectedNumber);
        EXPECT_EQ(sheet.PenColor(), TSheetPalette::EntryOfNumber(c.expectedNumber));
    }
}

TEST_F(SettingsExchangeTest, TurtleDialogCutsToWholeNumbersAndReadsLocaleFractions)
{
    turtle.X = -12.7;
    turtle.Y = 40.2;
    // 1.5 radians is about 85.94 degrees, which the field shows cut to 85.
    turtle.Heading = 1.5;
    const TPosFields fields = TSettingsExchange::PosFields(turtle);
    EXPECT_EQ(fields.X, "-12");
    EXPECT_EQ(fields.Y, "40");
    EXPECT_EQ(fields.Direction, "85");

    // Confirming without an edit still moves the turtle, because the cut texts are what is read
    // back: -12.7 becomes -12 and the heading becomes exactly 85 degrees.
    confirmPos([](TPosFields&) {});
    EXPECT_EQ(turtle.X, -12.0);
    EXPECT_EQ(turtle.Y, 40.0);
    EXPECT_DOUBLE_EQ(turtle.Heading, 85 * std::numbers::pi / 180);

    confirmPos([](TPosFields& f) {
        f.X = "10,5";
        f.Y = "-3";
        f.Direction = "90";
    });
    EXPECT_EQ(turtle.X, 10.5);
    EXPECT_EQ(turtle.Y, -3.0);
    EXPECT_DOUBLE_EQ(turtle.Heading, std::numbers::pi / 2);

    // A direction that is no number keeps the heading; the place still applies, unchecked.
    confirmPos([](TPosFields& f) {
        f.X = "500";
        f.Y = "7";
        f.Direction = "w prawo";
    });
    EXPECT_EQ(turtle.X, 500.0);
    EXPECT_EQ(turtle.Y, 7.0);
    EXPECT_DOUBLE_EQ(turtle.Heading, std::numbers::pi / 2);
    // Both places are refused here, the empty one too, so X and Y keep the 500 and 7 of the
    // previous confirmation.
    confirmPos([](TPosFields& f) {
        f.X = "1.5";
        f.Y = "";
    });  // a dot is no Polish decimal
    EXPECT_EQ(turtle.X, 500.0);
    EXPECT_EQ(turtle.Y, 7.0);
}

TEST_F(SettingsExchangeTest, ScreenDialogWipesThePageOnAnyWholeNumber)
{
    struct Case {
        const char* text;
        bool wiped;
        uint8_t entry;  // of every pixel afterwards
    };
    const Case cases[] = {
        {"15", true, 15},  // unchanged: still wiped
        {"1", true, 9},  // red
        {"99", true, 15},  // out of range: colour kept, page wiped all the same
        {"czerwony", false, 4},
        {"", false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts the background back to 15. Without it the row "99", which keeps the current colour,
        // would wipe to the 9 left by the row "1".
        SetUp();
        EXPECT_EQ(TSettingsExchange::ScreenField(turtle), "15");
        // No wiping row ends in entry 4, so a page still full of 4 proves that it was not wiped.
        sheet.Fill(4);
        const auto result = TSettingsExchange::ApplyScreen(QString::fromUtf8(c.text), pen, sheet);
        EXPECT_EQ(result.Wiped, c.wiped);
        // The assertion leaves the test at the first wrong pixel, so a failure is not reported
        // once for every pixel of the page.
        for (const uint8_t pixel : sheet.AllPixels())
            ASSERT_EQ(pixel, c.entry);
    }
}

}  // namespace
