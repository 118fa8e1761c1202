/*
 * Checks the sheet's flood fill by drawing borders in one palette entry, filling with another,
 * then counting entries and probing single pixels. Draw and FillAt share one sheet and its pen:
 * SetUp picks the line colour, and FillAt switches the pen to the fill colour and leaves it there.
 * A test therefore draws its lines before its first fill.
 */
#include "SheetAscii.h"

#include "workspace/sheet/Sheet.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t kLine = 1, Paint = 12;

class FloodFillTest : public ::testing::Test {
protected:
    TSheet sheet;

    void SetUp() override { sheet.SetPenColor(kLine); }
    void Draw(QPoint from, QPoint to)
    {
        sheet.MoveTo(from);
        sheet.LineTo(to);
    }
    void FillAt(QPoint p)
    {
        sheet.SetPenColor(Paint);
        sheet.FloodFill(p);
    }
};

TEST_F(FloodFillTest, ADiagonalLineHoldsTheFill)
{
    // A thin diagonal touches its neighbours only at corners: a 4-connected fill must not
    // slip through between them.
    Draw({0, 0}, {256, 256});
    FillAt({200, 10});
    // The line takes one pixel in each of the 256 rows, leaving 256 * 255 / 2 = 32640 on either
    // side. Ending at {256, 256} matters, because a thin line leaves out its end point and (255,
    // 255) would otherwise stay open.
    EXPECT_EQ(CountEntry(sheet, Paint), TSheet::kSize * (TSheet::kSize - 1) / 2);
    EXPECT_EQ(CountEntry(sheet, kLine), TSheet::kSize);
    EXPECT_EQ(sheet.Pixel(10, 200), TSheet::kInitialEntry);
    EXPECT_EQ(sheet.Pixel(255, 0), Paint);
}

TEST_F(FloodFillTest, OnALineFillsOnlyItsConnectedPixels)
{
    Draw({10, 10}, {20, 10});
    Draw({30, 10}, {40, 10});
    Draw({50, 10}, {55, 15});
    FillAt({12, 10});
    EXPECT_EQ(SheetAscii(sheet, 8, 10, 34, 1, Paint),
        std::vector<std::string>{"..##########......................"});
    EXPECT_EQ(sheet.Pixel(30, 10), kLine);

    // Each pixel of a diagonal stands alone.
    FillAt({52, 12});
    // Ten pixels from the first fill, columns 10-19, plus the single diagonal pixel.
    EXPECT_EQ(CountEntry(sheet, Paint), 11);
    EXPECT_EQ(sheet.Pixel(51, 11), kLine);
}

TEST_F(FloodFillTest, AClosedShapeKeepsTheFillInside)
{
    sheet.SetPenWidth(2);
    Draw({100, 100}, {140, 100});
    Draw({140, 100}, {140, 140});
    Draw({140, 140}, {100, 140});
    Draw({100, 140}, {100, 100});
    FillAt({120, 120});
    EXPECT_EQ(sheet.Pixel(120, 120), Paint);
    EXPECT_EQ(sheet.Pixel(101, 101), Paint);
    EXPECT_EQ(sheet.Pixel(138, 138), Paint);
    EXPECT_EQ(sheet.Pixel(97, 97), TSheet::kInitialEntry);
    EXPECT_EQ(sheet.Pixel(0, 255), TSheet::kInitialEntry);
}

TEST_F(FloodFillTest, OffTheSheetOrInThePenColourNothingChanges)
{
    Draw({0, 0}, {100, 0});
    const std::vector<uint8_t> before(sheet.AllPixels().begin(), sheet.AllPixels().end());
    for (const QPoint p :
        {QPoint(-1, 5), QPoint(256, 5), QPoint(5, -1), QPoint(5, 256), TSheet::SheetPoint(200, 0)})
        FillAt(p);
    // Here the start pixel already holds the pen's entry.
    sheet.SetPenColor(kLine);
    sheet.FloodFill({5, 0});
    EXPECT_TRUE(std::equal(before.begin(), before.end(), sheet.AllPixels().begin()));
}

TEST_F(FloodFillTest, AWholeSheetOfOneColourFillsCompletely)
{
    FillAt({0, 0});
    EXPECT_EQ(CountEntry(sheet, Paint), TSheet::kPixelCount);
}

}  // namespace
