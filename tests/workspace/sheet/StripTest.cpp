/*
 * Checks where the cells of the colour and width strips lie, and then the pictures drawn into
 * them. TStripLayout gives the rectangle of a cell and also maps a point back to a colour number
 * or a pen width, so the layout tests run both directions against each other and against
 * written-out coordinates. The picture tests take their sample points from those same rectangles,
 * so a wrong rectangle is best looked for in the layout tests first.
 */
#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripLayout.h"
#include "workspace/sheet/StripPictures.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(StripLayoutTest, CellsLieWhereTheClicksFindThem)
{
    // Eight columns 16 pixels apart start at x = 1, and numbers from 8 on go to the lower row, 12
    // pixels down. Number 15 is column 7 of that row: x = 1 + 7 * 16 = 113, y = 1 + 12 = 13.
    EXPECT_EQ(TStripLayout::ColorCell(0), QRect(1, 1, 16, 12));
    EXPECT_EQ(TStripLayout::ColorCell(7), QRect(113, 1, 16, 12));
    EXPECT_EQ(TStripLayout::ColorCell(8), QRect(1, 13, 16, 12));
    EXPECT_EQ(TStripLayout::ColorCell(15), QRect(113, 13, 16, 12));
    // Widths count from 1, not 0, so width 8 stands in column 7 at x = 113. A width cell is as
    // tall as both colour rows together.
    EXPECT_EQ(TStripLayout::WidthCell(1), QRect(1, 1, 16, 24));
    EXPECT_EQ(TStripLayout::WidthCell(8), QRect(113, 1, 16, 24));
    for (int number = 0; number < 16; ++number) {
        const QRect cell = TStripLayout::ColorCell(number);
        EXPECT_EQ(TStripLayout::ColorNumberAt(cell.topLeft()), number);
        // QRect's bottomRight() is the last pixel inside the rectangle, (16, 12) for number 0, so
        // this catches a cell that is one pixel short on the hit side.
        EXPECT_EQ(TStripLayout::ColorNumberAt(cell.bottomRight()), number);
    }
    for (int width = 1; width <= 8; ++width) {
        const QRect cell = TStripLayout::WidthCell(width);
        EXPECT_EQ(TStripLayout::WidthAt(cell.topLeft()), width);
        EXPECT_EQ(TStripLayout::WidthAt(cell.bottomRight()), width);
    }
}

TEST(StripLayoutTest, FramesCountWithTheirNeighbourAndTheRightFrameHitsNothing)
{
    struct Case {
        QPoint p;
        // Both lookups are tried at each point; nullopt means that no cell is hit.
        std::optional<int> number, width;
    };
    // The cells cover x 1 to 128 and y 1 to 24. At (64, 25) the column is (64 - 1) / 16 = 3, so
    // the lower row gives number 8 + 3 = 11 and the width is 3 + 1 = 4. At x = 129 the same sum
    // gives column 8, which does not exist.
    const Case cases[] = {
        {{0, 0}, 0, 1},  // top-left frame corner: the first cell
        {{0, 25}, 8, 1},  // bottom-left frame corner
        {{64, 0}, 3, 4},  // top frame
        {{64, 25}, 11, 4},  // bottom frame
        {{16, 12}, 0, 1},  // last pixel of the first cell
        {{17, 13}, 9, 2},  // first pixel of the next column, lower row
        {{128, 24}, 15, 8},  // bottom-right cell
        {{129, 5}, std::nullopt, std::nullopt},  // right frame column
        {{129, 20}, std::nullopt, std::nullopt},
        {{-1, 5}, std::nullopt, std::nullopt},  // released beside the strip
        {{130, 5}, std::nullopt, std::nullopt},
        {{200, 5}, std::nullopt, std::nullopt},
        {{5, -1}, std::nullopt, std::nullopt},
        {{5, 26}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x() << ", " << c.p.y());
        EXPECT_EQ(TStripLayout::ColorNumberAt(c.p), c.number);
        EXPECT_EQ(TStripLayout::WidthAt(c.p), c.width);
    }
}

TEST(StripPicturesTest, PaletteStripShowsEachNumbersColourInItsCell)
{
    const QImage strip = TStripPictures::ColorStrip();
    // Asserted, because the pixel reads below rely on this size.
    ASSERT_EQ(strip.size(), TStripLayout::kStripSize);
    EXPECT_EQ(strip.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(strip.pixel(129, 25), 0xFF000000u);
    for (int number = 0; number < 16; ++number) {
        SCOPED_TRACE(number);
        const QRect cell = TStripLayout::ColorCell(number);
        const QRgb color = TSheetPalette::ColorOfNumber(number);
        EXPECT_EQ(strip.pixel(cell.topLeft()), color);
        EXPECT_EQ(strip.pixel(cell.center()), color);
        // The indicator is read back at (2, 2) for the colour actually painted.
        const QImage indicator = TStripPictures::ColorIndicator(number);
        EXPECT_EQ(indicator.size(), TStripLayout::kColorIndicatorSize);
        EXPECT_EQ(indicator.pixel(2, 2), color);
        EXPECT_EQ(indicator.pixel(0, 0), 0xFF000000u);
    }
    // The loop compares the strip only with the palette itself, so two fixed colours, opaque green
    // and dark red, pin the numbering down.
    EXPECT_EQ(TSheetPalette::ColorOfNumber(2), 0xFF00FF00u);
    EXPECT_EQ(TSheetPalette::ColorOfNumber(9), 0xFF800000u);
}

// Counts the pixels of row y that are exactly opaque black, with both left and right included. A
// blended grey edge does not count, so a smoothed bar would come out too narrow.
int BlackAcross(const QImage& image, int left, int right, int y)
{
    int count = 0;
    for (int x = left; x <= right; ++x)
        count += image.pixel(x, y) == 0xFF000000u;
    return count;
}

TEST(StripPicturesTest, WidthStripShowsBarsAsWideAsThePen)
{
    const QImage strip = TStripPictures::WidthStrip();
    ASSERT_EQ(strip.size(), TStripLayout::kStripSize);
    for (int width = 1; width <= 8; ++width) {
        SCOPED_TRACE(width);
        const QRect cell = TStripLayout::WidthCell(width);
        // The scan stays between the cell's own edges, since the black frame would otherwise add
        // to the count.
        EXPECT_EQ(BlackAcross(strip, cell.left(), cell.right(), cell.center().y()), width);
        // No black in the top row: the bar must stop short of the cell's upper edge.
        EXPECT_EQ(BlackAcross(strip, cell.left(), cell.right(), cell.top()), 0);
        const QImage indicator = TStripPictures::WidthIndicator(width);
        EXPECT_EQ(indicator.size(), TStripLayout::kWidthIndicatorSize);
        EXPECT_EQ(BlackAcross(indicator, 1, 16, 13), width);
    }
}

}  // namespace
