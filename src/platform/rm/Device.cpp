#include "Device.h"

#include "platform/rm/Faults.h"
#include "platform/rm/Renderer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QWindow>

#include <cstdlib>

namespace rm {

QSurfaceFormat Device::surfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setVersion(3, 3);
    format.setDepthBufferSize(24);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(0);  // the frame loop sets its own pace
    return format;
}

Result Device::create(QWindow* window, int width, int height, bool software, Device** out)
{
    *out = nullptr;
    if (!window || width <= 0 || height <= 0)
        return refused(errBadValue);
    if (const Result r = faults::check(software ? "CreateSoftwareDevice" : "CreateDevice"))
        return r;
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
    if (!window_->isExposed())
        return ok;  // nothing on screen to show it on; the next frame draws again
    if (!begin())
        return errBadDevice;
    if (keepFrames_)
        lastFrame_ = renderer_->readFrame(width_, height_);
    context_->swapBuffers(window_);
    return ok;
}

}  // namespace rm
