#pragma once

#include "platform/rm/Object.h"
#include "platform/rm/Result.h"

#include <QImage>
#include <QSurfaceFormat>

#include <memory>

class QOpenGLContext;
class QWindow;

namespace rm {

class Renderer;

// Draws into one window through an OpenGL context of its own.
class Device final : public Object {
public:
    // A hardware context if the machine has one; with `software`, Mesa's software renderer.
    // Fails with errBadDevice when no context can be had for the window.
    static Result create(QWindow* window, int width, int height, bool software, Device** out);
    static QSurfaceFormat surfaceFormat();

    int width() const { return width_; }
    int height() const { return height_; }
    bool isSoftware() const { return software_; }

    Result setQuality(uint32_t quality);
    uint32_t quality() const { return quality_; }
    Result setShades(uint32_t shades);
    uint32_t shades() const { return shades_; }
    Result setDither(bool on);
    bool dither() const { return dither_; }
    Result setRenderMode(uint32_t mode);
    uint32_t renderMode() const { return renderMode_; }
    Result setTextureQuality(uint8_t quality);
    uint8_t textureQuality() const { return textureQuality_; }

    // Shows what was drawn since the last update.
    Result update();

    // For tests and screenshots: keep a copy of each frame as it is shown.
    void setKeepFrames(bool keep) { keepFrames_ = keep; }
    const QImage& lastFrame() const { return lastFrame_; }

    // Makes the context current on the window; false when it cannot draw now.
    bool begin();
    Renderer& renderer() { return *renderer_; }

private:
    Device() = default;
    ~Device() override;

    QWindow* window_ = nullptr;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<Renderer> renderer_;
    int width_ = 0, height_ = 0;
    bool software_ = false;
    uint32_t quality_ = 0;
    uint32_t shades_ = 32;
    bool dither_ = false;
    uint32_t renderMode_ = 0;
    uint8_t textureQuality_ = 0;
    bool keepFrames_ = false;
    QImage lastFrame_;
};

}  // namespace rm
