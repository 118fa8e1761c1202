/*
 * Maps colour numbers and widths to their strip cells, and clicks back to them through a shared
 * column test.
 */
#include "workspace/sheet/StripLayout.h"

namespace {

constexpr int kCellWidth = 16;
constexpr int kColumns = 8;
constexpr int kColorCellHeight = 12;

}  // namespace

QRect TStripLayout::ColorCell(int number)
{
    // The 1 skips the frame: number 10 is column 2, row 1, so its cell starts at (33, 13).
    return {kCellWidth * (number % kColumns) + 1, kColorCellHeight * (number / kColumns) + 1, kCellWidth,
        kColorCellHeight};
}

QRect TStripLayout::WidthCell(int width)
{
    return {kCellWidth * width - 15, 1, kCellWidth, kStripSize.height() - 2};
}

std::optional<int> TStripLayout::ColumnAt(QPoint p)
{
    if (!QRect(QPoint(0, 0), kStripSize).contains(p))
        return std::nullopt;
    // x = 0 gives -1 / 16 = 0, the first column; x = 129 gives 8, rejected below.
    const int column = (p.x() - 1) / kCellWidth;
    if (column >= kColumns)
        return std::nullopt;
    return column;
}

std::optional<int> TStripLayout::ColorNumberAt(QPoint p)
{
    const auto column = ColumnAt(p);
    if (!column)
        return std::nullopt;
    return *column + (p.y() > kColorCellHeight ? kColumns : 0);
}

std::optional<int> TStripLayout::WidthAt(QPoint p)
{
    const auto column = ColumnAt(p);
    if (!column)
        return std::nullopt;
    return *column + 1;
}
