#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where things lie in the palette strip and the width strip, and what a click hits. Both
// strips are 130 x 26 with a one-pixel frame: the palette strip holds two rows of eight 16 x 12
// cells (colour numbers 0-7 above, 8-15 below), the width strip one row of eight 16 x 24 cells
// (widths 1-8). The indicators show one cell inside a one-pixel border.
class TStripLayout {
public:
    static constexpr QSize kStripSize{130, 26};
    static constexpr QSize kColorIndicatorSize{18, 14};
    static constexpr QSize kWidthIndicatorSize{18, 26};
    static constexpr QPoint kIndicatorCellOrigin{1, 1};

    // Colour number 0-15 and width 1-8.
    static QRect ColorCell(int number);
    static QRect WidthCell(int width);

    // A click at p in the strip's own coordinates: the column is (x - 1) div 16, cut toward zero
    // (so the left frame counts as the first column), and in the palette strip a y beyond 12
    // is the lower row. Points outside the strip or in its right frame column hit nothing.
    static std::optional<int> ColorNumberAt(QPoint p);
    static std::optional<int> WidthAt(QPoint p);

private:
    static std::optional<int> ColumnAt(QPoint p);
};
