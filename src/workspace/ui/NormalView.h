#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

// What the workspace window was before the big view covered the screen, to be given back as it
// was: the window's place and bounds, its client area's, the 3D view's and who had the keyboard.
struct TNormalView {
    QRect Geometry;
    Qt::WindowStates State;
    QSize MinimumSize, MaximumSize;
    QSize ClientMinimum, ClientMaximum;
    QRect Viewport;  // the placeholder the 3D view lies over
    QRect RenderForm;  // the 3D view itself
    bool MenuShown = true;
    QPointer<QWidget> Focus;
};
