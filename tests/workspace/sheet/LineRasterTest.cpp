/*
 * Checks how the sheet turns a pen move into pixels, for thin and wide lines. SheetWithLine draws
 * one line on a fresh sheet through the pen calls, and the result is compared with hand-drawn text
 * pictures, with pixel counts, or with ReferenceThinLine, which writes pixels directly. The rule
 * that shapes the expected values is that a line of width 1 omits its end point, while a wider one
 * covers it with a round end.
 */
#include "SheetAscii.h"

#include "workspace/sheet/Sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

constexpr uint8_t kInk = 9;

TSheet SheetWithLine(QPoint from, QPoint to, int width)
{
    TSheet sheet;
    sheet.SetPenColor(kInk);
    sheet.SetPenWidth(width);
    sheet.MoveTo(from);
    sheet.LineTo(to);
    return sheet;
}

// The textbook incremental walk, stepping every pixel from start to end: an independent oracle
// for the sheet's per-step version.
TSheet ReferenceThinLine(QPoint from, QPoint to)
{
    TSheet sheet;
    const int dx = std::abs(to.x() - from.x()), dy = std::abs(to.y() - from.y());
    const int sx = to.x() < from.x() ? -1 : 1, sy = to.y() < from.y() ? -1 : 1;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    int x = from.x(), y = from.y();
    // For (2,1)-(7,3) major is 5 and minor 2, so decision starts at -1 and runs 3, -3, 1. The
    // minor step comes after the second and fourth pixels, giving (2,1), (3,1), (4,2), (5,2),
    // (6,3).
    int decision = 2 * minor - major;
    // Stopping before k reaches major leaves the end point out, and a line of no length draws
    // nothing.
    for (int k = 0; k < major; ++k) {
        if (TSheet::OnSheet({x, y}))
            sheet.AllPixels()[static_cast<size_t>(y) * TSheet::kSize + static_cast<size_t>(x)] = kInk;
        // The strict comparison settles exact halves toward the start: (0,0)-(4,2) begins with
        // decision 0, so (1,0) is still on the first row.
        if (decision > 0) {
            (xMajor ? y : x) += xMajor ? sy : sx;
            decision -= 2 * major;
        }
        decision += 2 * minor;
        (xMajor ? x : y) += xMajor ? sx : sy;
    }
    return sheet;
}

using Picture = std::vector<std::string>;

TEST(LineRasterTest, ThinLinesLeaveOutTheirEndPoint)
{
    struct Case {
        QPoint from, to;
        Picture expected;  // columns 0-8, rows 0-5
    };
    const Case cases[] = {
        {{2, 1}, {7, 3}, {".........", "..##.....", "....##...", "......#..", ".........", "........."}},
        {{7, 3}, {2, 1}, {".........", "...#.....", "....##...", "......##.", ".........", "........."}},
        // Exact halves go toward the start.
        {{0, 0}, {4, 2}, {"##.......", "..##.....", ".........", ".........", ".........", "........."}},
        {{5, 5}, {5, 1}, {".........", ".........", ".....#...", ".....#...", ".....#...", ".....#..."}},
        {{1, 4}, {4, 1}, {".........", ".........", "...#.....", "..#......", ".#.......", "........."}},
        {{3, 3}, {3, 3}, {".........", ".........", ".........", ".........", ".........", "........."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
            << "(" << c.from.x() << "," << c.from.y() << ")-(" << c.to.x() << "," << c.to.y() << ")");
        EXPECT_EQ(SheetAscii(SheetWithLine(c.from, c.to, 1), 0, 0, 9, 6, kInk), c.expected);
    }
}

TEST(LineRasterTest, ThinLinesMatchTheIncrementalWalkAnywhere)
{
    std::mt19937 random(7);
    // The range reaches well past both edges of the 0-255 sheet, so lines may start, end or run
    // entirely outside it. The fixed seed keeps a failure repeatable.
    std::uniform_int_distribution<int> coordinate(-400, 650);
    for (int i = 0; i < 400; ++i) {
        const QPoint from(coordinate(random), coordinate(random)), to(coordinate(random), coordinate(random));
        SCOPED_TRACE(testing::Message()
            << "(" << from.x() << "," << from.y() << ")-(" << to.x() << "," << to.y() << ")");
        const TSheet drawn = SheetWithLine(from, to, 1);
        const TSheet reference = ReferenceThinLine(from, to);
        ASSERT_TRUE(
            std::equal(drawn.AllPixels().begin(), drawn.AllPixels().end(), reference.AllPixels().begin()));
    }
}

TEST(LineRasterTest, FarOffEndPointsDrawOnlyTheVisiblePart)
{
    // A turtle placed far away by the position dialog comes back in one step: its line must be
    // drawn across the sheet without walking the whole distance or overflowing.
    const TSheet sheet = SheetWithLine(TSheet::SheetPoint(1e12, 0.0), TSheet::SheetPoint(0.0, 0.0), 1);
    // Turtle position 0, 0 is pixel (127, 127), the omitted end point, so columns 128-255 remain.
    EXPECT_EQ(CountEntry(sheet, kInk), 128);
    EXPECT_EQ(sheet.Pixel(128, 127), kInk);
    EXPECT_EQ(sheet.Pixel(255, 127), kInk);
    EXPECT_NE(sheet.Pixel(127, 127), kInk);

    const TSheet wide = SheetWithLine(TSheet::SheetPoint(-1e300, 0.0), TSheet::SheetPoint(1e300, 0.0), 3);
    // Both round ends lie far outside, leaving three full rows, 126-128.
    EXPECT_EQ(CountEntry(wide, kInk), 3 * TSheet::kSize);
    EXPECT_EQ(wide.Pixel(0, 126), kInk);
    EXPECT_EQ(wide.Pixel(255, 128), kInk);
}

TEST(LineRasterTest, WideLinesHaveRoundEndsAndKeepTheirEndPoint)
{
    // The window starts at 96, so the line covers rows 98-101: an even width has one more row
    // above the centre, row 100, than below it. The ends reach columns 98 and 111.
    const Picture expected{
        "..................",
        "..................",
        "...############...",
        "..##############..",
        "..##############..",
        "...############...",
        "..................",
        "..................",
    };
    EXPECT_EQ(SheetAscii(SheetWithLine({100, 100}, {110, 100}, 4), 96, 96, 18, 8, kInk), expected);

    // Unlike a thin line, a wide line of no length leaves a dot.
    const Picture dot3{".....", ".###.", ".###.", ".###.", "....."};
    EXPECT_EQ(SheetAscii(SheetWithLine({50, 50}, {50, 50}, 3), 48, 48, 5, 5, kInk), dot3);
}

TEST(LineRasterTest, EveryWidthIsExactlyThatManyPixelsAcross)
{
    for (int width = 1; width <= TSheet::kMaxPenWidth; ++width) {
        SCOPED_TRACE(width);
        const TSheet across = SheetWithLine({60, 128}, {200, 128}, width);
        const TSheet down = SheetWithLine({128, 60}, {128, 200}, width);
        int rows = 0, columns = 0;
        // Counting across the middle, at 128 between 60 and 200, keeps the round ends out of the
        // measurement.
        for (int i = 0; i < TSheet::kSize; ++i) {
            rows += across.Pixel(128, i) == kInk;
            columns += down.Pixel(i, 128) == kInk;
        }
        EXPECT_EQ(rows, width);
        EXPECT_EQ(columns, width);
    }
}

TEST(LineRasterTest, LineToMovesTheDrawingPoint)
{
    TSheet sheet;
    sheet.SetPenColor(kInk);
    sheet.MoveTo({10, 10});
    sheet.LineTo({13, 10});
    sheet.LineTo({13, 12});
    sheet.LineTo({11, 12});  // starts where the last line ended, which it left undrawn
    // The corners are filled by the line that starts there; (11, 12) stays blank because no line
    // follows.
    EXPECT_EQ(SheetAscii(sheet, 10, 10, 5, 3, kInk), (Picture{"####.", "...#.", "..##."}));
}

}  // namespace
