#include "SheetAscii.h"

#include "workspace/sheet/PenSettings.h"
#include "workspace/sheet/StripLayout.h"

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
    const auto background = pen.SetBackgroundColor(8);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->Indicator, TIndicator::Background);
    EXPECT_EQ(background->Label, "15");
    EXPECT_FALSE(background->SheetRepainted);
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

TEST_F(PenSettingsTest, PickingAColourSetsThePenColour)
{
    const auto black = pen.PickColor({1, 1}, false);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->Label, "0");
    EXPECT_EQ(turtle.ColorIndex, 0);

    const auto white = pen.PickColor({128, 24}, false);
    ASSERT_TRUE(white);
    EXPECT_EQ(white->Indicator, TIndicator::PenColor);
    EXPECT_EQ(white->Label, "15");
    EXPECT_EQ(turtle.ColorIndex, 8);
    EXPECT_EQ(sheet.PenColor(), 15);
    EXPECT_EQ(CountEntry(sheet, 15), TSheet::kPixelCount);
}

TEST_F(PenSettingsTest, PickingAColourWithShiftSetsTheBackgroundAndClearsTheDrawing)
{
    pen.SetPenColor(9);  // red
    sheet.MoveTo({0, 0});
    sheet.LineTo({100, 0});
    const auto navy = pen.PickColor(TStripLayout::ColorCell(12).center(), true);
    ASSERT_TRUE(navy);
    EXPECT_EQ(navy->Indicator, TIndicator::Background);
    EXPECT_EQ(navy->Label, "12");
    EXPECT_TRUE(navy->SheetRepainted);
    EXPECT_EQ(turtle.BackgroundIndex, 4);
    EXPECT_EQ(CountEntry(sheet, 4), TSheet::kPixelCount);
    EXPECT_EQ(turtle.ColorIndex, 9);

    // A fill afterwards still paints in the pen colour.
    sheet.FloodFill({5, 5});
    EXPECT_EQ(CountEntry(sheet, 9), TSheet::kPixelCount);
}

TEST_F(PenSettingsTest, PointsOffTheCellsChangeNothing)
{
    pen.SetPenColor(12);
    pen.SetPenWidth(2);
    sheet.Fill(3);
    EXPECT_FALSE(pen.PickColor({129, 20}, true));
    EXPECT_FALSE(pen.PickColor({140, 5}, false));
    EXPECT_FALSE(pen.PickWidth({129, 5}));
    EXPECT_EQ(turtle.ColorIndex, 12);
    EXPECT_EQ(turtle.BackgroundIndex, 8);
    EXPECT_EQ(turtle.PenWidth, 2);
    EXPECT_EQ(CountEntry(sheet, 3), TSheet::kPixelCount);

    const auto widest = pen.PickWidth({128, 12});
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->Label, "8");
    EXPECT_EQ(sheet.PenWidth(), 8);
}

}  // namespace
