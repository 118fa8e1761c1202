/*
 * Checks how a challenge's target is laid over the picture of the floor. The overlay is made once
 * from the start state and the target's actions, then laid on a copy of the sheet's rows, and
 * single points are compared by palette entry. The sheet is passed along each time, since what the
 * child has drawn decides where the target may show; a stray stretch is set from the sheets before
 * and after a line and stays until cleared.
 */
#include "workspace/challenges/TargetOverlay.h"

#include "workspace/program/ActionPlayer.h"
#include "workspace/sheet/SheetPalette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// With rows this long, a point at column 10 of row 2 lies at 2 × 300 + 10 = 610; code that took
// the sheet's width for the stride would hit the wrong pixels.
constexpr int kStride = 300;  // a floor picture's rows may be longer than the sheet's

std::vector<QRgb> Palette()
{
    return {TSheetPalette::kColors.begin(), TSheetPalette::kColors.end()};
}

// The floor's picture as the sheet uploads it, then the overlay laid on it.
std::vector<uint8_t> Floor(const TSheet& sheet, const TTargetOverlay& overlay)
{
    // A filler value, so that bytes nobody wrote do not pass for a sheet colour.
    std::vector<uint8_t> rows(static_cast<size_t>(kStride) * TSheet::kSize, 0xEE);
    EXPECT_TRUE(sheet.CopyRowsTo(rows.data(), kStride));
    overlay.LayOver(rows.data(), kStride, sheet);
    return rows;
}

uint8_t At(const std::vector<uint8_t>& rows, QPoint p)
{
    return rows[static_cast<size_t>(p.y()) * kStride + static_cast<size_t>(p.x())];
}

// Colour indexes and palette entries are different numbers; pixels hold entries, so the index is
// converted before filling.
TSheet Bare(const TurtleState& start)
{
    TSheet sheet;
    sheet.SetPalette(Palette());
    sheet.Fill(TSheetPalette::EntryOfIndex(start.BackgroundIndex));
    return sheet;
}

TEST(TargetOverlayTest, TheTargetShowsFaintlyWhereTheSheetIsBareAndTheChildsLineCoversIt)
{
    const TurtleState start;
    const std::vector<TAction> target{{TActionKind::Forward, 100}};
    const TTargetOverlay overlay = TTargetOverlay::Of(start, target, Bare(start), Palette());
    const uint8_t bare = TSheetPalette::EntryOfIndex(start.BackgroundIndex);
    const uint8_t pen = TSheetPalette::EntryOfIndex(start.ColorIndex);
    // The default start faces up from the middle, so forward 100 runs along x = 0 and passes y =
    // 60; the second point is 40 to the side.
    const QPoint onLine = TSheet::SheetPoint(0, 60);
    const QPoint offLine = TSheet::SheetPoint(40, 60);

    TSheet sheet = Bare(start);
    std::vector<uint8_t> floor = Floor(sheet, overlay);
    const uint8_t tint = At(floor, onLine);
    EXPECT_NE(tint, bare) << "the target's line shows on the bare sheet";
    EXPECT_NE(tint, pen) << "faintly, not in the pen's own colour";
    EXPECT_EQ(
        tint, TTargetOverlay::Tint(TSheetPalette::kColors[pen], TSheetPalette::kColors[bare], Palette()));
    EXPECT_EQ(At(floor, offLine), bare);
    // Three units beside the line, so this is the start mark and not the target's own stroke.
    EXPECT_NE(At(floor, TSheet::SheetPoint(3, 0)), bare) << "the start place is marked";
    // The overlay writes into the copied rows alone. Were it to reach the sheet, the target would
    // count as something the child drew.
    EXPECT_EQ(sheet.Pixel(onLine.x(), onLine.y()), bare) << "never on the sheet itself";

    // The child's own line lies over the target.
    TurtleState turtle = start;
    TActionPlayer::Perform(target[0], turtle, sheet);
    floor = Floor(sheet, overlay);
    EXPECT_EQ(At(floor, onLine), pen);
}

TEST(TargetOverlayTest, AStrayStretchIsRedOverTheChildsLineUntilCleared)
{
    const TurtleState start;
    TTargetOverlay overlay
        = TTargetOverlay::Of(start, std::vector<TAction>{{TActionKind::Forward, 50}}, Bare(start), Palette());
    TSheet before = Bare(start);
    TSheet after = before;
    TurtleState turtle = start;
    // Twice the target's length: the half up to 50 agrees with it, and the stretch from there to
    // 100 is stray.
    TActionPlayer::Perform({TActionKind::Forward, 100}, turtle, after);
    overlay.SetStray(before, after);
    ASSERT_TRUE(overlay.HasStray());

    const std::vector<uint8_t> floor = Floor(after, overlay);
    const uint8_t red = 9;
    ASSERT_EQ(TSheetPalette::kColors[red], 0xFFFF0000);
    EXPECT_EQ(At(floor, TSheet::SheetPoint(0, 80)), red) << "past the target's end";
    EXPECT_NE(At(floor, TSheet::SheetPoint(0, 25)), red) << "on the target: no stray there";

    overlay.ClearStray();
    EXPECT_NE(At(Floor(after, overlay), TSheet::SheetPoint(0, 80)), red);
}

}  // namespace
