#include "workspace/layout/BigViewLayout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    QSize screen;
    QRect view;
    int lineWidth;
    int linePixels;
};

TEST(BigViewLayoutTest, TheViewTheLinesAndTheFiguresTileTheScreen)
{
    const LayoutCase cases[] = {
        {{1920, 1080}, {0, 0, 1440, 990}, 480, 30},  // a classroom projector
        {{1280, 1024}, {0, 0, 960, 939}, 320, 28},
        {{1366, 768}, {0, 0, 1025, 704}, 341, 21},  // odd widths leave no pixel over
        {{3840, 2160}, {0, 0, 2880, 1980}, 960, 60},
        {{320, 200}, {0, 0, 480, 440}, 160, 13},  // smaller than the window: laid out as 640 x 480
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        const TBigViewLayout layout = TBigViewLayout::ForScreen(c.screen);
        const QSize covered = c.screen.expandedTo(TBigViewLayout::kSmallest);
        EXPECT_EQ(layout.View, c.view);
        EXPECT_EQ(layout.Lines.width(), c.lineWidth);
        EXPECT_EQ(layout.LinePixels, c.linePixels);
        // The figures stand under the view, as wide as it; the lines beside both.
        EXPECT_EQ(layout.Figures.top(), layout.View.bottom() + 1);
        EXPECT_EQ(layout.Figures.width(), layout.View.width());
        EXPECT_EQ(layout.Lines.left(), layout.View.right() + 1);
        EXPECT_EQ(layout.Lines.height(), covered.height());
        EXPECT_EQ(layout.Lines.right(), covered.width() - 1);
        EXPECT_EQ(layout.Figures.bottom(), covered.height() - 1);
        EXPECT_EQ(layout.View.width() * layout.View.height() + layout.Lines.width() * layout.Lines.height()
                + layout.Figures.width() * layout.Figures.height(),
            covered.width() * covered.height());  // no overlap
        EXPECT_GT(layout.FigurePixels, layout.LinePixels);
    }
}

}  // namespace
