/*
 * Checks window geometry as plain arithmetic on rectangles, with no window opened: where a side
 * panel goes for a given room on the screen, and how far a window frame is shifted to be visible.
 * Both tests run tables of worked cases.
 */
#include "workspace/layout/PanelLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr QSize kClient{625, 426};
constexpr QRect kView{220, 48, 400, 300};
// The strip from y = 40 to 407; a panel laid over the client area keeps to it and leaves the bars
// above and below uncovered.
constexpr QRect kBetweenBars{0, 40, 625, 367};
constexpr int kPanel = 260;

// Beside needs 625 + 260 = 885, so 885 just fits and 853 does not. Over the client area the panel
// starts at 853 - 260 = 593, and the view from 220 is cut to 369 wide, ending 4 short of it.
TEST(PanelLayoutTest, ThePanelGoesBesideWhereThereIsRoomElseOverTheRightOfTheClientArea)
{
    const struct {
        const char* screen;
        int room;
        int clientWidth;
        QRect panel;
        QRect view;
        bool over;
    } cases[] = {
        {"1280 wide", 1280, 885, {625, 0, kPanel, 426}, kView, false},
        {"just wide enough", 885, 885, {625, 0, kPanel, 426}, kView, false},
        {"1280 at scale 1.5", 853, 853, {593, 40, kPanel, 367}, {220, 48, 369, 300}, true},
        {"1280 at scale 2", 640, 640, {380, 40, kPanel, 367}, {220, 48, 156, 300}, true},
        // Narrower than the client area: the window keeps its width, the panel within it.
        {"500 wide", 500, 625, {365, 40, kPanel, 367}, {220, 48, 141, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const TPanelLayout layout = TPanelLayout::ForScreen(c.room, kClient, kView, kBetweenBars, kPanel);
        EXPECT_EQ(layout.ClientWidth, c.clientWidth);
        EXPECT_EQ(layout.Panel, c.panel);
        // QRect::right() is left + width - 1, hence the 1 added.
        EXPECT_EQ(layout.Panel.right() + 1, layout.ClientWidth) << "the panel ends at the window's edge";
        EXPECT_EQ(layout.View, c.view);
        EXPECT_EQ(layout.OverClient, c.over);
        EXPECT_FALSE(layout.View.intersects(layout.Panel));
    }
}

// A frame from 600, 885 wide, ends at 1485, 205 past the edge, and moves to 395. One larger than
// the screen cannot fit, so its top left corner takes precedence.
TEST(PanelLayoutTest, TheWindowIsMovedOnToTheScreenAsLittleAsPossible)
{
    const QRect screen(0, 0, 1280, 1024);
    const struct {
        QRect frame;
        QPoint expected;
    } cases[] = {
        {{327, 290, 885, 448}, {327, 290}},  // inside: stays
        {{600, 290, 885, 448}, {395, 290}},  // past the right edge
        {{-20, 900, 625, 448}, {0, 576}},  // past the left and bottom edges
        {{100, 100, 1400, 1100}, {0, 0}},  // larger than the screen: its top left on the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPanelLayout::KeptOnScreen(c.frame, screen), c.expected)
            << c.frame.x() << "," << c.frame.y();
}

}  // namespace
