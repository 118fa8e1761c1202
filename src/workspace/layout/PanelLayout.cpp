/*
 * Works out the panel's and the window's places from plain rectangles, keeping no state. QRect's
 * right() and bottom() are the last pixel inside, hence the ones added and subtracted.
 */
#include "PanelLayout.h"

#include <algorithm>

TPanelLayout TPanelLayout::ForScreen(int room, QSize client, QRect view, QRect between, int panelWidth)
{
    TPanelLayout layout;
    layout.View = view;
    if (client.width() + panelWidth <= room) {
        layout.ClientWidth = client.width() + panelWidth;
        layout.Panel = QRect(client.width(), 0, panelWidth, client.height());
        return layout;
    }
    layout.OverClient = true;
    layout.ClientWidth = std::max(client.width(), room);
    layout.Panel = QRect(layout.ClientWidth - panelWidth, between.top(), panelWidth, between.height());
    // With the panel at 700 and a gap of 4, the view ends at pixel 695; a view already narrower
    // keeps its width.
    layout.View.setRight(std::min(view.right(), layout.Panel.left() - kViewGap - 1));
    return layout;
}

QPoint TPanelLayout::KeptOnScreen(QRect frame, QRect screen)
{
    QPoint at = frame.topLeft();
    // The left limit is applied last, so it wins when the frame is too wide.
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - frame.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - frame.height())));
    return at;
}
