#include "Device.h"

#include "platform/rm/Faults.h"
#include "platform/rm/RenderWindow.h"
#include "platform/rm/Renderer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <cmath>

namespace rm {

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

Result Device::create(RenderWindow* window, int width, int height, bool software, Device** out)
{
    *out = nullptr;
    if (const Result r = faults::check(software ? "CreateSoftwareDevice" : "CreateDevice"))
        return r;
    if (!window || width <= 0 || height <= 0)
        return refused(errBadValue);
    // Mesa reads this when it opens its driver; a context made after it draws in software.
    if (software)
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");

    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(surfaceFormat());
    if (!context->create() || !context->makeCurrent(window))
        return refused(errBadDevice);
    auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context.get());
    if (!gl || !gl->initializeOpenGLFunctions())
        return refused(errBadDevice);

    Device* device = new Device;
    device->window_ = window;
    device->context_ = std::move(context);
    device->width_ = width;
    device->height_ = height;
    device->software_ = software;
    device->renderer_ = std::make_unique<Renderer>(*gl);
    if (!device->renderer_->initialize()) {
        device->release();
        return refused(errBadDevice);
    }
    device->context_->doneCurrent();
    *out = device;
    return ok;
}

Device::~Device()
{
    if (context_ && window_ && context_->makeCurrent(window_)) {
        renderer_.reset();  // frees its card objects while their context is current
        context_->doneCurrent();
    }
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
    shown_.clear();
}

bool Device::begin()
{
    return context_->makeCurrent(window_);
}

Result Device::setQuality(uint32_t quality)
{
    if (const Result r = faults::check("SetQuality"))
        return r;
    quality_ = quality;
    return ok;
}

Result Device::setShades(uint32_t shades)
{
    if (const Result r = faults::check("SetShades"))
        return r;
    shades_ = shades;
    return ok;
}

Result Device::setDither(bool on)
{
    if (const Result r = faults::check("SetDither"))
        return r;
    dither_ = on;
    return ok;
}

Result Device::setRenderMode(uint32_t mode)
{
    renderMode_ = mode;
    return ok;
}

Result Device::setTextureQuality(uint8_t quality)
{
    if (const Result r = faults::check("SetTextureQuality"))
        return r;
    textureQuality_ = quality;
    return ok;
}

Result Device::update()
{
    if (const Result r = faults::check("Update"))
        return r;
    if (!window_->isExposed()) {
        shown_.clear();  // nothing on screen to show it on; the next frame draws again
        return ok;
    }
    if (!begin())
        return refused(errBadDevice);
    if (keepFrames_) {
        const double ratio = pixelRatio();
        lastFrame_ = renderer_->readFrame(static_cast<int>(std::lround(width_ * ratio)),
                                          static_cast<int>(std::lround(height_ * ratio)));
    }
    context_->swapBuffers(window_);
    shown_ = drawn_;
    ++presented_;
    return ok;
}

}  // namespace rm
