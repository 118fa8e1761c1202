#pragma once

#include "platform/rm/Constants.h"
#include "platform/rm/CoreTypes.h"
#include "platform/rm/GlApi.h"
#include "platform/rm/SceneSignature.h"

#include <QImage>
#include <QSurfaceFormat>

#include <memory>

class QOpenGLContext;

namespace rm {

class Renderer;
class RenderWindow;
class SoftwareContext;

// Draws into one window through an OpenGL context of its own. Its width and height are the
// window's logical size; on a scaled screen the surface has pixelRatio() times as many pixels.
class Device final : public Object {
public:
    // A context of the window system's OpenGL (the hardware's if the machine has one); with
    // `software`, Mesa's software renderer through EGL, which works where the window system's
    // driver gives no context. Fails with kErrBadDevice when no context can be had.
    static ResultCode create(RenderWindow* window, int width, int height, bool software, Device** out);
    static QSurfaceFormat surfaceFormat();

    int width() const { return width_; }
    int height() const { return height_; }
    // True when the device draws with a software renderer, whether asked to or not.
    bool isSoftware() const { return software_; }
    double pixelRatio() const;
    // Bumps whenever the window system lost or resized the picture in the window.
    uint64_t exposures() const;

    ResultCode setQuality(uint32_t quality);
    uint32_t quality() const { return quality_; }
    ResultCode setShades(uint32_t shades);
    uint32_t shades() const { return shades_; }
    // The renderer draws in full colour, so dithering changes nothing here; the call can still
    // fail as the platform's did.
    ResultCode setDither(bool on);
    ResultCode setTextureQuality(uint8_t quality);
    uint8_t textureQuality() const { return textureQuality_; }

    // Shows what was drawn since the last update.
    ResultCode update();

    // What the last drawing held (set by the viewport that drew it; cleared by a clear) and what
    // the window shows now: empty when unknown.
    void noteDrawn(const SceneSignature& drawn) { drawn_ = drawn; }
    void noteCleared() { drawn_.clear(); }
    const SceneSignature& shown() const { return shown_; }
    uint64_t presentedFrames() const { return presented_; }

    // For tests and screenshots: keep a copy of each frame as it is shown, in device pixels.
    // The next frame is drawn even if nothing changed, so that there is a copy to look at.
    void setKeepFrames(bool keep);
    bool keepsFrames() const { return keepFrames_; }
    const QImage& lastFrame() const { return lastFrame_; }

    // Makes the context current on the window; false when it cannot draw now.
    bool begin();
    void done();
    Renderer& renderer() { return *renderer_; }

private:
    Device() = default;
    ~Device() override;
    QSize pixelSize() const;

    RenderWindow* window_ = nullptr;
    std::unique_ptr<QOpenGLContext> context_;  // the window system's
    std::unique_ptr<SoftwareContext> softwareContext_;  // or Mesa's software device
    GlApi gl_;  // the window system context's functions
    std::unique_ptr<Renderer> renderer_;
    int width_ = 0, height_ = 0;
    bool software_ = false;
    uint32_t quality_ = 0;
    uint32_t shades_ = 32;
    uint8_t textureQuality_ = 0;
    bool keepFrames_ = false;
    QImage lastFrame_;
    SceneSignature drawn_, shown_;
    uint64_t presented_ = 0;
};

}  // namespace rm
