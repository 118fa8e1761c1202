#include "workspace/sheet/StripLayout.h"

namespace {

constexpr int CellWidth = 16;
constexpr int Columns = 8;
constexpr int ColorCellHeight = 12;

}  // namespace

QRect TStripLayout::ColorCell(int number)
{
    return {CellWidth * (number % Columns) + 1, ColorCellHeight * (number / Columns) + 1, CellWidth,
        ColorCellHeight};
}

QRect TStripLayout::WidthCell(int width)
{
    return {CellWidth * width - 15, 1, CellWidth, StripSize.height() - 2};
}

std::optional<int> TStripLayout::ColumnAt(QPoint p)
{
    if (!QRect(QPoint(0, 0), StripSize).contains(p))
        return std::nullopt;
    const int column = (p.x() - 1) / CellWidth;
    if (column >= Columns)
        return std::nullopt;
    return column;
}

std::optional<int> TStripLayout::ColorNumberAt(QPoint p)
{
    const auto column = ColumnAt(p);
    if (!column)
        return std::nullopt;
    return *column + (p.y() > ColorCellHeight ? Columns : 0);
}

std::optional<int> TStripLayout::WidthAt(QPoint p)
{
    const auto column = ColumnAt(p);
    if (!column)
        return std::nullopt;
    return *column + 1;
}
