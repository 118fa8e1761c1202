#include "BigViewLayout.h"

#include <algorithm>

namespace {

// A quarter of the width holds a program line of a few words at the type below; narrower
// columns wrap every line.
constexpr int kLinesPerWidth = 4;
// A twelfth of the height holds one row of figures with room around its type.
constexpr int kFiguresPerHeight = 12;
// Type a thirty-sixth of the height (30 pixels on 1080 lines) reads from the back of a
// classroom, and still leaves some twenty lines of a lesson's program in view.
constexpr int kLinesPerHeight = 36;

}  // namespace

TBigViewLayout TBigViewLayout::ForScreen(QSize screen)
{
    const QSize size = screen.expandedTo(kSmallest);
    const int linesWidth = size.width() / kLinesPerWidth;
    const int figuresHeight = size.height() / kFiguresPerHeight;
    const int viewWidth = size.width() - linesWidth;
    const int viewHeight = size.height() - figuresHeight;
    TBigViewLayout layout;
    layout.View = QRect(0, 0, viewWidth, viewHeight);
    layout.Figures = QRect(0, viewHeight, viewWidth, figuresHeight);
    layout.Lines = QRect(viewWidth, 0, linesWidth, size.height());
    layout.LinePixels = std::max(12, size.height() / kLinesPerHeight);
    layout.FigurePixels = std::max(14, figuresHeight / 2);
    return layout;
}
