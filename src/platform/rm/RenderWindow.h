#pragma once

#include <QWindow>

#include <cstdint>

namespace rm {

// The native window the 3D view is drawn into: an OpenGL surface without a mouse cursor,
// meant to be embedded in a form with QWidget::createWindowContainer.
class RenderWindow final : public QWindow {
public:
    RenderWindow();

    // Counts the times the window system lost or resized what the window showed; a device that
    // skips unchanged frames draws again when this moves.
    uint64_t exposures() const { return exposures_; }

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    uint64_t exposures_ = 0;
};

}  // namespace rm
