#pragma once

#include <QRect>
#include <QSize>

// Where "Duży widok" puts its parts on a screen: the 3D view takes the top left, the page's
// program stands in a column on the right, as high as the screen, and the page and the turtle's
// figures in a row under the view. The three tile the screen without a gap, so the view is drawn
// at the screen's own pixels. Type grows with the screen, so the back rows of a class read it.
struct TBigViewLayout {
    QRect View;
    QRect Lines;
    QRect Figures;
    int LinePixels = 0;  // the height of the program's type
    int FigurePixels = 0;  // the height of the figures' type

    // Any size, rounded to whole pixels; a screen smaller than the normal window is laid out as
    // if it were that large. Pure; any thread.
    static TBigViewLayout ForScreen(QSize screen);

    static constexpr QSize kSmallest{640, 480};
};
