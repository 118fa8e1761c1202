/*
 * Sets up an OpenGL context for a window, either the window system's or a software one, and
 * presents the frames drawn through it. Creation picks the context, resolves its functions and
 * builds the renderer on them; afterwards begin() hides which of the two contexts is in use.
 * Drawing goes between begin() and the presenting step, which shows the frame by a buffer swap or
 * by reading it back and handing the image to the window. The signature of the last drawing
 * becomes the shown one when a frame is presented, and is cleared whenever the window's contents
 * can no longer be relied on.
 */
#include "Device.h"

#include "platform/core/Faults.h"
#include "platform/rm/Log.h"
#include "platform/rm/RenderWindow.h"
#include "platform/rm/Renderer.h"
#include "platform/rm/SoftwareContext.h"

#include <QOpenGLContext>

#include <cmath>

namespace rm {
namespace {

const char* glText(GlApi& gl, GLenum name)
{
    // glGetString returns null on an error, and a null pointer must not reach the log stream.
    const auto* text = reinterpret_cast<const char*>(gl.glGetString(name));
    return text ? text : "?";
}

}  // namespace

QSurfaceFormat Device::surfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setVersion(3, 3);
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    // A driver that waits for the screen's refresh paces the frames by itself; where it does not
    // (Mesa's software renderer on a virtual screen), the frame loop waits.
    format.setSwapInterval(1);
    return format;
}

ResultCode Device::create(RenderWindow* window, int width, int height, bool software, Device** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check(software ? "CreateSoftwareDevice" : "CreateDevice"))
        return r;
    if (!window || width <= 0 || height <= 0)
        return refused(kErrBadValue);

    Device* device = new Device;
    // Window and size must be set before begin() is called below, because the software path works
    // out its surface size from them.
    device->window_ = window;
    device->width_ = width;
    device->height_ = height;
    GlApi* gl = nullptr;
    if (software) {
        device->softwareContext_ = SoftwareContext::create();
        if (device->softwareContext_ && device->begin())
            gl = &device->softwareContext_->gl();
    } else {
        device->context_ = std::make_unique<QOpenGLContext>();
        // The format has to be set before create(), which is when Qt applies it.
        device->context_->setFormat(surfaceFormat());
        QOpenGLContext* context = device->context_.get();
        if (context->create() && context->makeCurrent(window)
            && device->gl_.resolve([context](const char* name) {
                   return reinterpret_cast<void*>(context->getProcAddress(name));
               }))
            gl = &device->gl_;
    }
    if (gl) {
        // Whatever was asked for, the device says which renderer it really got.
        device->software_ = gl->drawsInSoftware();
        device->renderer_ = std::make_unique<Renderer>(*gl);
        qCInfo(lcRm).nospace() << "renderer " << glText(*gl, GL_RENDERER) << ", OpenGL "
                               << glText(*gl, GL_VERSION) << (device->software_ ? " (software)" : "")
                               << ", asked for " << (software ? "software" : "hardware");
    } else {
        qCInfo(lcRm) << "no OpenGL 3.3 context to be had for a" << (software ? "software" : "hardware")
                     << "device";
    }
    // A missing context and a renderer that will not initialize both end here. `*out` is still
    // null at this point, so the caller gets no device on failure.
    if (!device->renderer_ || !device->renderer_->initialize()) {
        device->release();
        return refused(kErrBadDevice);
    }
    device->done();
    *out = device;
    return kOk;
}

Device::~Device()
{
    // The renderer is null when creation found no context, and then there is nothing to free on
    // the card.
    if (renderer_ && begin()) {
        renderer_.reset();  // frees its card objects while their context is current
        done();
    }
}

QSize Device::pixelSize() const
{
    const double ratio = pixelRatio();
    // Rounds to the nearest pixel instead of cutting off: a width of 801 at a ratio of 1.5 is
    // 1201.5 and gives 1202.
    return {static_cast<int>(std::lround(width_ * ratio)), static_cast<int>(std::lround(height_ * ratio))};
}

double Device::pixelRatio() const
{
    return window_->devicePixelRatio();
}

uint64_t Device::exposures() const
{
    return window_->exposures();
}

void Device::setKeepFrames(bool keep)
{
    keepFrames_ = keep;
    // Forgetting what is shown makes the next frame count as changed, so it is drawn and can be
    // kept.
    shown_.clear();
}

bool Device::begin()
{
    if (softwareContext_) {
        // The size is worked out on each call, so a changed pixel ratio, as after a move to
        // another screen, reaches the software surface.
        const QSize pixels = pixelSize();
        return softwareContext_->makeCurrent(pixels.width(), pixels.height());
    }
    return context_ && context_->makeCurrent(window_);
}

void Device::done()
{
    // Only the window system's context is let go; for a software device this does nothing.
    if (context_)
        context_->doneCurrent();
}

ResultCode Device::setQuality(uint32_t quality)
{
    if (const ResultCode r = core::faults::check("SetQuality"))
        return r;
    quality_ = quality;
    return kOk;
}

ResultCode Device::setShades(uint32_t shades)
{
    if (const ResultCode r = core::faults::check("SetShades"))
        return r;
    shades_ = shades;
    return kOk;
}

ResultCode Device::setDither(bool)
{
    // Nothing is stored; the call exists so that an armed failure can come back from it.
    return core::faults::check("SetDither");
}

ResultCode Device::setTextureQuality(uint8_t quality)
{
    if (const ResultCode r = core::faults::check("SetTextureQuality"))
        return r;
    textureQuality_ = quality;
    return kOk;
}

ResultCode Device::update()
{
    if (const ResultCode r = core::faults::check("Update"))
        return r;
    if (!window_->isExposed()) {
        shown_.clear();  // nothing on screen to show it on; the next frame draws again
        return kOk;
    }
    if (!begin())
        return refused(kErrBadDevice);
    const QSize pixels = pixelSize();
    if (softwareContext_) {
        const QImage frame = renderer_->readFrame(pixels.width(), pixels.height());
        softwareContext_->show(window_, frame);
        if (keepFrames_)
            lastFrame_ = frame;
    } else {
        // Read before the swap, because the back buffer's contents are undefined after it.
        if (keepFrames_)
            lastFrame_ = renderer_->readFrame(pixels.width(), pixels.height());
        context_->swapBuffers(window_);
    }
    // Reached only when the frame was presented; a failed begin() leaves both the signature and
    // the count as they were.
    shown_ = drawn_;
    ++presented_;
    return kOk;
}

}  // namespace rm
