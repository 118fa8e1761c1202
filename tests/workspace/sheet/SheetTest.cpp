/*
 * Checks the sheet itself and its palette: conversions between colour index, number and entry,
 * turtle positions turned into pixels, clearing, pen modes, and copying to and from a texture
 * buffer with padded rows. Pixels hold palette entries, so expected values are entries even where
 * a call takes a colour index. FloorBufferTest supplies a buffer whose padding carries a marker
 * value, which reveals writes past the 256 columns of a row. A stroke starts with BeginStroke,
 * followed by MoveTo and a run of LineTo calls.
 */
#include "SheetAscii.h"

#include "workspace/sheet/Sheet.h"
#include "workspace/sheet/SheetPalette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(SheetPaletteTest, IndexNumberEntryAndColourAgree)
{
    struct Row {
        int index, number;
        uint8_t entry;
        QRgb color;
    };
    // Entry and index are equal except in three rows: index 7 is entry 8, index 8 is entry 15 and
    // index 15 is entry 7. Mixing the two up therefore goes unnoticed for most colours.
    const Row table[] = {
        {0, 0, 0, 0xFF000000},
        {1, 9, 1, 0xFF800000},
        {2, 10, 2, 0xFF008000},
        {3, 11, 3, 0xFF808000},
        {4, 12, 4, 0xFF000080},
        {5, 13, 5, 0xFF800080},
        {6, 14, 6, 0xFF008080},
        {7, 8, 8, 0xFF808080},
        {8, 15, 15, 0xFFFFFFFF},
        {9, 1, 9, 0xFFFF0000},
        {10, 2, 10, 0xFF00FF00},
        {11, 3, 11, 0xFFFFFF00},
        {12, 4, 12, 0xFF0000FF},
        {13, 5, 13, 0xFFFF00FF},
        {14, 6, 14, 0xFF00FFFF},
        {15, 7, 7, 0xFFC0C0C0},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(TSheetPalette::ColorIndexToNumber(row.index), row.number);
        EXPECT_EQ(TSheetPalette::ColorNumberToIndex(row.number), row.index);
        EXPECT_EQ(TSheetPalette::EntryOfIndex(row.index), row.entry);
        EXPECT_EQ(TSheetPalette::EntryOfNumber(row.number), row.entry);
        EXPECT_EQ(TSheetPalette::kColors[row.entry], row.color);
    }
}

TEST(SheetPaletteTest, ValuesOutsideTheTableComeBackUnchanged)
{
    for (const int value : {-5, -1, 16, 17, 255, 1000}) {
        EXPECT_EQ(TSheetPalette::ColorIndexToNumber(value), value);
        EXPECT_EQ(TSheetPalette::ColorNumberToIndex(value), value);
    }
}

TEST(SheetTest, TurtlePositionsMapToPixelsCuttingTowardZero)
{
    struct Case {
        double x, y;
        QPoint pixel;
    };
    // The column is 127 + x and the row 127 - y, each cut toward zero. So x = -0.9 gives 126.1 and
    // column 126, while x = -127.5 gives -0.5 and still lands in column 0; rounding down would put
    // it off the sheet.
    const Case cases[] = {
        {0, 0, {127, 127}},
        {127, 127, {254, 0}},
        {-127, -127, {0, 254}},
        {0.9, -0.9, {127, 127}},
        {-0.9, 0.9, {126, 126}},
        {-127.5, 127.5, {0, 0}},
        {128.5, -128.5, {255, 255}},
        {129, -129, {256, 256}},
        {-128, 128, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(TSheet::SheetPoint(c.x, c.y), c.pixel);
    }
    // Nonsense positions stay off the sheet instead of overflowing.
    for (const double wild : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(TSheet::OnSheet(TSheet::SheetPoint(wild, wild)));
}

TEST(SheetTest, StartsWhiteAndClearsToItsBackground)
{
    TSheet sheet;
    EXPECT_EQ(CountEntry(sheet, 15), TSheet::kPixelCount);
    sheet.SetPenColor(4);
    sheet.MoveTo({0, 0});
    sheet.LineTo({50, 50});
    sheet.SetBackground(11);
    // Setting the background picks the colour for later; Clear is what paints it.
    sheet.Clear();
    EXPECT_EQ(CountEntry(sheet, 11), TSheet::kPixelCount);
}

TEST(SheetTest, PenWidthOutsideOneToEightIsIgnored)
{
    TSheet sheet;
    // A width other than the default range limits comes first, so a clamped 0 or 9 would show as 1
    // or 8.
    sheet.SetPenWidth(5);
    sheet.SetPenWidth(0);
    sheet.SetPenWidth(9);
    EXPECT_EQ(sheet.PenWidth(), 5);
}

// The floor texture's rows may be padded; the padding is not the sheet's to touch.
class FloorBufferTest : public ::testing::Test {
protected:
    // Leaves 300 - 256 = 44 padding bytes after each row.
    static constexpr int kStride = 300;
    static constexpr uint8_t kPadding = 77;
    std::vector<uint8_t> floor = std::vector<uint8_t>(static_cast<size_t>(kStride) * TSheet::kSize, kPadding);

    uint8_t At(int x, int y) const
    {
        return floor[static_cast<size_t>(y) * kStride + static_cast<size_t>(x)];
    }
    bool PaddingKept() const
    {
        for (int y = 0; y < TSheet::kSize; ++y)
            for (int x = TSheet::kSize; x < kStride; ++x)
                if (At(x, y) != kPadding)
                    return false;
        return true;
    }
};

TEST_F(FloorBufferTest, CopyAndDownloadGoRowByRow)
{
    TSheet sheet;
    sheet.SetPenColor(2);
    // Ending at column 256, one past the edge, fills the last row completely, since the end point
    // is left out. The second line covers rows 0-2 of the last column.
    sheet.MoveTo({0, 255});
    sheet.LineTo({256, 255});
    sheet.MoveTo({255, 0});
    sheet.LineTo({255, 3});
    ASSERT_TRUE(sheet.CopyRowsTo(floor.data(), kStride));
    // With the stride, this pixel is byte 255 * 300 = 76500; rows packed without padding would put
    // it at 65280.
    EXPECT_EQ(At(0, 255), 2);
    EXPECT_EQ(At(255, 2), 2);
    EXPECT_EQ(At(254, 2), 15);
    EXPECT_TRUE(PaddingKept());

    // The round trip must give back the same pixels, with the padding skipped on reading too.
    TSheet other;
    ASSERT_TRUE(other.DownloadSheet(floor.data(), kStride));
    EXPECT_TRUE(std::equal(other.AllPixels().begin(), other.AllPixels().end(), sheet.AllPixels().begin()));
}

TEST_F(FloorBufferTest, FillRowsPaintsTheEntryOfAColourIndex)
{
    // Index 8 is white, entry 15; index 15 below is silver, entry 7. Writing the index itself
    // would fail both checks.
    ASSERT_TRUE(TSheet::FillRows(floor.data(), kStride, 8));
    EXPECT_EQ(At(0, 0), 15);
    EXPECT_EQ(At(255, 255), 15);
    EXPECT_TRUE(PaddingKept());
    ASSERT_TRUE(TSheet::FillRows(floor.data(), kStride, 15));
    EXPECT_EQ(At(100, 100), 7);

    EXPECT_FALSE(TSheet::FillRows(floor.data(), kStride, 16));
    EXPECT_FALSE(TSheet::FillRows(floor.data(), kStride, -1));
    EXPECT_EQ(At(100, 100), 7);
}

TEST_F(FloorBufferTest, ABufferTooSmallForTheSheetIsLeftAlone)
{
    TSheet sheet;
    sheet.Fill(3);
    // A stride of 255 is one byte short of a row.
    EXPECT_FALSE(sheet.CopyRowsTo(floor.data(), 255));
    EXPECT_FALSE(sheet.CopyRowsTo(nullptr, kStride));
    EXPECT_FALSE(sheet.DownloadSheet(nullptr, kStride));
    EXPECT_FALSE(TSheet::FillRows(floor.data(), 100, 0));
    EXPECT_EQ(At(0, 0), kPadding);
    // The refused download must not have altered the sheet either.
    EXPECT_EQ(CountEntry(sheet, 3), TSheet::kPixelCount);
}

}  // namespace

TEST(SheetPaletteTest, InverseEntriesAreExactForComplementaryPairsAndNearestOtherwise)
{
    const auto inverse = TSheetPalette::InverseEntries(TSheetPalette::kColors);
    // black/white, red/aqua, lime/fuchsia, blue/yellow, by palette entry
    const std::pair<uint8_t, uint8_t> exact[] = {{0, 15}, {9, 14}, {10, 13}, {12, 11}};
    for (const auto& [a, b] : exact) {
        EXPECT_EQ(inverse[a], b);
        EXPECT_EQ(inverse[b], a);
    }
    // The inverse of C0C0C0 is 3F3F3F, which is 63 from black in each channel but 65 from the grey
    // 808080.
    EXPECT_EQ(inverse[7], 0);  // silver's inverse, a dark grey, is nearest black
    EXPECT_EQ(inverse[200], 15);  // an entry beyond the palette counts as black
}

// Each pen mode drawn over a sheet half black (left), half white (right), with two commands of
// the same line crossing the boundary: a wide pen whose segments overlap.
TEST(SheetTest, PenModesDrawEraseAndInvertOncePerStroke)
{
    struct Case {
        TPenMode mode;
        uint8_t leftAfterOne, rightAfterOne;  // on the line, after one stroke
        uint8_t leftAfterTwo, rightAfterTwo;  // after the same stroke again
    };
    // Entry 12 is the pen and 11 the background. Inverting swaps black 0 and white 15, and a
    // second stroke swaps them back.
    const Case cases[] = {
        {pmDraw, 12, 12, 12, 12},
        {pmErase, 11, 11, 11, 11},
        {pmInvert, 15, 0, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TSheet sheet;
        // Columns 0-127 become black; the rest keep the white of a new sheet.
        for (int y = 0; y < TSheet::kSize; ++y)
            for (int x = 0; x < TSheet::kSize / 2; ++x)
                sheet.AllPixels()[static_cast<size_t>(y * TSheet::kSize + x)] = 0;
        sheet.SetPenColor(12);
        sheet.SetBackground(11);
        sheet.SetPenWidth(5);
        const auto stroke = [&] {
            // Marks where a new stroke begins. With a pen 5 wide and one-pixel steps, neighbouring
            // segments cover the same pixels again; inverting on every pass would leave the result
            // to the number of overlaps, so a pixel may change once per stroke.
            sheet.BeginStroke(c.mode);
            sheet.MoveTo({100, 50});
            for (int x = 101; x <= 160; ++x)  // one-pixel steps, as the turtle walks
                sheet.LineTo({x, 50});
        };
        stroke();
        EXPECT_EQ(sheet.Pixel(110, 50), c.leftAfterOne);
        // One row off the centre line, still inside the pen's five rows.
        EXPECT_EQ(sheet.Pixel(150, 51), c.rightAfterOne);
        EXPECT_EQ(sheet.Pixel(110, 60), 0);  // off the line nothing changes
        stroke();
        EXPECT_EQ(sheet.Pixel(110, 50), c.leftAfterTwo);
        EXPECT_EQ(sheet.Pixel(150, 51), c.rightAfterTwo);
    }
}

TEST(SheetTest, UnknownPenModesDrawAndFillKeepsThePenColour)
{
    TSheet sheet;
    sheet.SetPenColor(4);
    for (const int32_t mode : {-1, 3, 1000}) {
        sheet.BeginStroke(mode);
        EXPECT_EQ(sheet.PenMode(), pmDraw);
    }
    // The fill must use pen entry 4 although the erase mode is active; from (10, 10) it reaches
    // (200, 200) because the sheet is one colour.
    sheet.BeginStroke(pmErase);
    sheet.FloodFill({10, 10});
    EXPECT_EQ(sheet.Pixel(200, 200), 4);
}
