#pragma once

#include "platform/rm/GlApi.h"

#include <QImage>

#include <memory>

class QBackingStore;
class QWindow;

namespace rm {

// Mesa's software renderer reached through EGL's software device, apart from the window
// system's display connection (for which Mesa chose its driver once and for good, so a second
// context there could only get the same driver). It draws into a frame buffer object of its
// own; each frame is then shown in the window as a plain picture.
class SoftwareContext {
public:
    // Null when the machine offers no software device or it gives no OpenGL 3.3 context.
    static std::unique_ptr<SoftwareContext> create();
    ~SoftwareContext();
    SoftwareContext(const SoftwareContext&) = delete;
    SoftwareContext& operator=(const SoftwareContext&) = delete;

    GlApi& gl() { return gl_; }
    // Makes the context current with its frame buffer of `width` x `height` pixels bound.
    bool makeCurrent(int width, int height);
    // Puts `frame` on the window's screen.
    void show(QWindow* window, const QImage& frame);

private:
    SoftwareContext() = default;
    bool makeFramebuffer(int width, int height);
    void dropFramebuffer();

    void* display_ = nullptr;  // EGLDisplay
    void* context_ = nullptr;  // EGLContext
    GlApi gl_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    std::unique_ptr<QBackingStore> store_;
};

}  // namespace rm
