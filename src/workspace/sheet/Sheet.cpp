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
constexpr double FarOff = 1 << 20;

int Truncated(double v)
{
    if (std::isnan(v))
        return static_cast<int>(-FarOff);
    return static_cast<int>(std::clamp(v, -FarOff, FarOff));
}

}  // namespace

TSheet::TSheet() : FPixels(PixelCount, InitialEntry) {}

QPoint TSheet::SheetPoint(double x, double y)
{
    return {Truncated(127.0 + x), Truncated(127.0 - y)};
}

void TSheet::SetPenWidth(int width)
{
    if (width >= 1 && width <= MaxPenWidth)
        FPenWidth = width;
}

void TSheet::LineTo(QPoint p)
{
    TLineRaster::Draw(AllPixels(), FDrawingPoint, p, FPenWidth, FPenColor);
    FDrawingPoint = p;
}

void TSheet::Fill(uint8_t entry)
{
    std::fill(FPixels.begin(), FPixels.end(), entry);
}

void TSheet::FloodFill(QPoint p)
{
    TFloodFill::Fill(AllPixels(), p, FPenColor);
}

bool TSheet::UploadSheet(uint8_t* rows, int bytesPerLine) const
{
    if (!Holds(rows, bytesPerLine))
        return false;
    for (int y = 0; y < Size; ++y)
        std::memcpy(rows + static_cast<size_t>(y) * static_cast<size_t>(bytesPerLine), &FPixels[Offset(0, y)], Size);
    return true;
}

bool TSheet::DownloadSheet(const uint8_t* rows, int bytesPerLine)
{
    if (!Holds(rows, bytesPerLine))
        return false;
    for (int y = 0; y < Size; ++y)
        std::memcpy(&FPixels[Offset(0, y)], rows + static_cast<size_t>(y) * static_cast<size_t>(bytesPerLine), Size);
    return true;
}

bool TSheet::FillSheet(uint8_t* rows, int bytesPerLine, int colorIndex)
{
    if (!Holds(rows, bytesPerLine) || !TSheetPalette::ValidColor(colorIndex))
        return false;
    const uint8_t entry = TSheetPalette::EntryOfIndex(colorIndex);
    for (int y = 0; y < Size; ++y)
        std::memset(rows + static_cast<size_t>(y) * static_cast<size_t>(bytesPerLine), entry, Size);
    return true;
}
