/*
 * Checks that one pen setter call updates three things together: the turtle's record, the sheet's
 * pen or background, and the returned indicator update with its label and picture. A colour goes
 * in as an index, is shown to the user as a number and reaches the sheet as a palette entry, so
 * the three can differ. A refused value returns nothing and changes nothing.
 */
#include "SheetAscii.h"

#include "workspace/sheet/PenSettings.h"

#include <gtest/gtest.h>

namespace {

using TIndicator = TIndicatorUpdate::TIndicator;

class PenSettingsTest : public ::testing::Test {
protected:
    TurtleState turtle;
    TSheet sheet;
    TPenSettings pen{turtle, sheet};
};

TEST_F(PenSettingsTest, SettersWriteTheRecordThePenAndTheIndicator)
{
    // Index 12 is blue: its label is number 4, while the sheet takes entry 12.
    const auto color = pen.SetPenColor(12);
    ASSERT_TRUE(color);
    EXPECT_EQ(color->Indicator, TIndicator::PenColor);
    EXPECT_EQ(color->Label, "4");
    EXPECT_EQ(color->Picture.pixel(2, 2), 0xFF0000FFu);
    EXPECT_EQ(turtle.ColorIndex, 12);
    EXPECT_EQ(sheet.PenColor(), 12);

    const auto width = pen.SetPenWidth(2);
    ASSERT_TRUE(width);
    EXPECT_EQ(width->Indicator, TIndicator::PenWidth);
    EXPECT_EQ(width->Label, "2");
    EXPECT_EQ(sheet.PenWidth(), 2);

    sheet.Fill(3);
    // Index 8 is white, with number 15 and entry 15.
    const auto background = pen.SetBackgroundColor(8);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->Indicator, TIndicator::Background);
    EXPECT_EQ(background->Label, "15");
    EXPECT_EQ(sheet.Background(), 15);
    EXPECT_EQ(CountEntry(sheet, 3), TSheet::kPixelCount);  // not repainted

    EXPECT_TRUE(pen.SetPenColor(15));
    EXPECT_EQ(sheet.PenColor(), 7);  // light grey sits at entry 7
}

TEST_F(PenSettingsTest, OutOfRangeValuesAreIgnored)
{
    pen.SetPenColor(12);
    pen.SetPenWidth(2);
    pen.SetBackgroundColor(8);
    const TurtleState before = turtle;
    // Colour indices run from 0 to 15 and widths from 1 to 8, so 16, 0 and 9 lie just outside.
    for (const int value : {-1, 16, 100})
        EXPECT_FALSE(pen.SetPenColor(value) || pen.SetBackgroundColor(value));
    for (const int value : {0, 9, -3})
        EXPECT_FALSE(pen.SetPenWidth(value));
    EXPECT_EQ(turtle.ColorIndex, before.ColorIndex);
    EXPECT_EQ(turtle.BackgroundIndex, before.BackgroundIndex);
    EXPECT_EQ(turtle.PenWidth, before.PenWidth);
    EXPECT_EQ(sheet.PenColor(), 12);
    EXPECT_EQ(sheet.PenWidth(), 2);
    EXPECT_EQ(sheet.Background(), 15);
}

}  // namespace
