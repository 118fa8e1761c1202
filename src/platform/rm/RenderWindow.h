#pragma once

#include <QWindow>

namespace rm {

// The native window the 3D view is drawn into: an OpenGL surface without a mouse cursor,
// meant to be embedded in a form with QWidget::createWindowContainer.
class RenderWindow final : public QWindow {
public:
    RenderWindow();
};

}  // namespace rm
