/*
 * Works out once which pixels a target's drawing covers, then paints them faintly into a picture
 * the caller owns. Of draws the target on a sheet and keeps each pixel that differs from the
 * background, with its tint; SetStray uses the same pixels to tell which of a line's changes fall
 * outside the target. LayOver only reads this stored state, so Of comes first: a default overlay
 * has no trace to lay and counts every changed pixel as stray.
 */
#include "workspace/challenges/TargetOverlay.h"

#include "workspace/challenges/Challenge.h"
#include "workspace/sheet/SheetPalette.h"

#include <QColor>

#include <limits>

namespace {

// How much of the line's own colour the tint keeps: enough to tell red from blue, faint enough
// that the child's line stands out on it.
constexpr double kTintStrength = 0.3;
// The start place's mark: a cross this many pixels each way from the turtle.
constexpr int kMarkArm = 4;
// A stray stretch is the sheet's own bright red.
constexpr uint8_t kStrayEntry = 9;
// Ties the entry number to its colour: reordering the palette stops the build instead of changing
// the stray's colour.
static_assert(TSheetPalette::kColors[kStrayEntry] == 0xFFFF0000);

// The squared distance ranks colours as its root would; at most 3 * 255 * 255 = 195075, it fits an
// int.
int Distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

}  // namespace

uint8_t TTargetOverlay::Tint(QRgb color, QRgb toward, std::span<const QRgb> palette)
{
    const auto mix = [](int line, int paper) {
        return static_cast<int>(kTintStrength * line + (1 - kTintStrength) * paper + 0.5);
    };
    // A channel of 100 on paper of 200 becomes 0.3 * 100 + 0.7 * 200 = 170; the 0.5 in mix rounds
    // to the nearest.
    const QRgb faded = qRgb(
        mix(qRed(color), qRed(toward)), mix(qGreen(color), qGreen(toward)), mix(qBlue(color), qBlue(toward)));
    uint8_t nearest = 0;
    int best = std::numeric_limits<int>::max();
    for (size_t entry = 0; entry < palette.size() && entry < 256; ++entry) {
        // The background itself would hide the line.
        if (palette[entry] == toward)
            continue;
        if (const int distance = Distance(palette[entry], faded); distance < best) {
            best = distance;
            nearest = static_cast<uint8_t>(entry);
        }
    }
    return nearest;
}

TTargetOverlay TTargetOverlay::Of(const TurtleState& start, std::span<const TAction> target,
    const TSheet& paper, std::span<const QRgb> palette)
{
    TTargetOverlay overlay;
    if (palette.empty() || !TSheetPalette::ValidColor(start.BackgroundIndex))
        return overlay;
    overlay.FBackground = TSheetPalette::EntryOfIndex(start.BackgroundIndex);
    const TSheet drawn = TChallenge::Drawn(start, target, paper);

    const QRgb paperColor = palette[std::min<size_t>(overlay.FBackground, palette.size() - 1)];
    // Filled on demand, so the palette is searched once for each entry drawn rather than for each
    // pixel; -1 marks an entry not worked out yet, which is why the elements are int.
    std::array<int, 256> tints;
    tints.fill(-1);
    const auto tintOf = [&](uint8_t entry) {
        if (tints[entry] < 0)
            tints[entry] = Tint(palette[std::min<size_t>(entry, palette.size() - 1)], paperColor, palette);
        return static_cast<uint8_t>(tints[entry]);
    };
    const auto pixels = drawn.AllPixels();
    overlay.FOnTarget.assign(pixels.size(), false);
    for (size_t offset = 0; offset < pixels.size(); ++offset)
        if (pixels[offset] != overlay.FBackground) {
            overlay.FPixels.push_back({static_cast<uint16_t>(offset), tintOf(pixels[offset])});
            overlay.FOnTarget[offset] = true;
        }

    // The start place, in the tint of the turtle's pen.
    const QPoint at = TSheet::SheetPoint(start.X, start.Y);
    const uint8_t mark = tintOf(TSheetPalette::EntryOfIndex(
        TSheetPalette::ValidColor(start.ColorIndex) ? start.ColorIndex : TurtleState{}.ColorIndex));
    // Pushed after the trace, so LayOver writes the mark over it where they cross; arms past the
    // sheet's edge are left out.
    for (int d = -kMarkArm; d <= kMarkArm; ++d)
        for (const QPoint p : {QPoint(at.x() + d, at.y()), QPoint(at.x(), at.y() + d)})
            if (TSheet::OnSheet(p))
                overlay.FPixels.push_back({static_cast<uint16_t>(TSheet::kSize * p.y() + p.x()), mark});
    return overlay;
}

void TTargetOverlay::SetStray(const TSheet& before, const TSheet& after)
{
    FStray.clear();
    const auto was = before.AllPixels();
    const auto now = after.AllPixels();
    for (size_t offset = 0; offset < now.size(); ++offset)
        if (now[offset] != was[offset] && !(offset < FOnTarget.size() && FOnTarget[offset]))
            FStray.push_back(static_cast<uint16_t>(offset));
}

void TTargetOverlay::LayOver(uint8_t* rows, int bytesPerLine, const TSheet& sheet) const
{
    if (!rows || bytesPerLine < TSheet::kSize)
        return;
    const auto at = [&](uint16_t offset) -> uint8_t& {
        return rows[static_cast<size_t>(offset / TSheet::kSize) * static_cast<size_t>(bytesPerLine)
            + offset % TSheet::kSize];
    };
    // The child's sheet decides, not the picture in rows: a pixel the child has coloured keeps its
    // colour.
    const auto pixels = sheet.AllPixels();
    for (const TPixel& pixel : FPixels)
        if (pixels[pixel.Offset] == FBackground)
            at(pixel.Offset) = pixel.Entry;
    for (const uint16_t offset : FStray)
        at(offset) = kStrayEntry;
}
