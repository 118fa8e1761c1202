#include "workspace/sheet/Sheet.h"

#include "workspace/sheet/FloodFill.h"
#include "workspace/sheet/LineRaster.h"
#include "workspace/sheet/SheetPalette.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Beyond this a point is far off the sheet either way; the bound keeps every product of the
// line arithmetic inside 64 bits and every coordinate inside int.
constexpr double kFarOff = 1 << 20;

int Truncated(double v)
{
    if (std::isnan(v))
        return static_cast<int>(-kFarOff);
    return static_cast<int>(std::clamp(v, -kFarOff, kFarOff));
}

}  // namespace

TSheet::TSheet()
    : FPixels(kPixelCount, kInitialEntry)
    , FSegment(kPixelCount, 0)
    , FInverted(kPixelCount, 0)
    , FInverse(TSheetPalette::InverseEntries(TSheetPalette::kColors))
{
}

void TSheet::BeginStroke(int32_t penMode)
{
    FPenMode = penMode == pmErase || penMode == pmInvert ? static_cast<TPenMode>(penMode) : pmDraw;
    std::fill(FInverted.begin(), FInverted.end(), 0);
}

void TSheet::SetPalette(std::span<const QRgb> palette)
{
    FInverse = TSheetPalette::InverseEntries(palette);
}

QPoint TSheet::SheetPoint(double x, double y)
{
    return {Truncated(127.0 + x), Truncated(127.0 - y)};
}

void TSheet::SetPenWidth(int width)
{
    if (width >= 1 && width <= kMaxPenWidth)
        FPenWidth = width;
}

void TSheet::LineTo(QPoint p)
{
    switch (FPenMode) {
    case pmDraw:
        TLineRaster::Draw(AllPixels(), FDrawingPoint, p, FPenWidth, FPenColor);
        break;
    case pmErase:
        TLineRaster::Draw(AllPixels(), FDrawingPoint, p, FPenWidth, FBackground);
        break;
    case pmInvert:
        InvertLine(FDrawingPoint, p);
        break;
    }
    FDrawingPoint = p;
}

void TSheet::InvertLine(QPoint from, QPoint to)
{
    // The segment is rasterised like any line, into a mask; consecutive segments share their
    // end pixels and a wide pen's strokes overlap, so the stroke remembers what it turned. Only
    // the segment's box can hold its mask, which is cleared again as it is read.
    const int margin = FPenWidth + 1;
    const int left = std::clamp(std::min(from.x(), to.x()) - margin, 0, kSize - 1);
    const int right = std::clamp(std::max(from.x(), to.x()) + margin, 0, kSize - 1);
    const int top = std::clamp(std::min(from.y(), to.y()) - margin, 0, kSize - 1);
    const int bottom = std::clamp(std::max(from.y(), to.y()) + margin, 0, kSize - 1);
    TLineRaster::Draw(Pixels(FSegment.data(), kPixelCount), from, to, FPenWidth, 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const size_t i = Offset(x, y);
            if (!FSegment[i])
                continue;
            FSegment[i] = 0;
            if (!FInverted[i]) {
                FPixels[i] = FInverse[FPixels[i]];
                FInverted[i] = 1;
            }
        }
    }
}

void TSheet::Fill(uint8_t entry)
{
    std::fill(FPixels.begin(), FPixels.end(), entry);
}

void TSheet::FloodFill(QPoint p)
{
    TFloodFill::Fill(AllPixels(), p, FPenColor);
}

bool TSheet::CopyRowsTo(uint8_t* rows, int bytesPerLine) const
{
    if (!Holds(rows, bytesPerLine))
        return false;
    for (int y = 0; y < kSize; ++y)
        std::memcpy(
            rows + static_cast<size_t>(y) * static_cast<size_t>(bytesPerLine), &FPixels[Offset(0, y)], kSize);
    return true;
}

bool TSheet::DownloadSheet(const uint8_t* rows, int bytesPerLine)
{
    if (!Holds(rows, bytesPerLine))
        return false;
    for (int y = 0; y < kSize; ++y)
        std::memcpy(
            &FPixels[Offset(0, y)], rows + static_cast<size_t>(y) * static_cast<size_t>(bytesPerLine), kSize);
    return true;
}

bool TSheet::FillRows(uint8_t* rows, int bytesPerLine, int colorIndex)
{
    if (!Holds(rows, bytesPerLine) || !TSheetPalette::ValidColor(colorIndex))
        return false;
    const uint8_t entry = TSheetPalette::EntryOfIndex(colorIndex);
    for (int y = 0; y < kSize; ++y)
        std::memset(rows + static_cast<size_t>(y) * static_cast<size_t>(bytesPerLine), entry, kSize);
    return true;
}
