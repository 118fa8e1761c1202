#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the program panel goes in the workspace window. Where the screen has room, at the right
// of the client area, as high as it, the window growing by the panel, so the 3D view and the
// buttons stay where they are. On a screen too narrow for both (a small one, or one scaled up)
// the window grows only as far as the screen allows and the panel takes the right of the client
// area between its tool bar and status bar, the 3D view narrowed to what the panel leaves, so
// that every control is on the screen and none under the panel.
struct TPanelLayout {
    int ClientWidth = 0;
    QRect Panel;  // the panel's column, "Moje przyciski" at its foot included
    QRect View;
    bool OverClient = false;  // the panel lies over the client area, not beside it

    // `room`: the width the screen leaves for the client area (the screen's less the window's
    // frame); `client` and `view`: the client area and the 3D view without the panel; `between`:
    // the rows of the client area the panel may lie over. Pure.
    static TPanelLayout ForScreen(int room, QSize client, QRect view, QRect between, int panelWidth);
    // The top left that keeps the window's `frame` inside `screen`, moved as little as
    // possible; the top left corner wins where the window is larger than the screen. Pure.
    static QPoint KeptOnScreen(QRect frame, QRect screen);

    static constexpr int kViewGap = 4;  // between a narrowed view and the panel
};
