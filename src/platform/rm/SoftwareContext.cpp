/*
 * Finds a software-rendering EGL device, opens a display on it and makes an OpenGL 3.3 core
 * context that has no surface. Drawing goes into a frame buffer object, which makeCurrent() builds
 * on first use and again whenever the size changes. show() is separate from OpenGL: it takes a
 * finished QImage and paints it through a backing store. So a frame needs makeCurrent() first,
 * then drawing through gl(), then show() with the picture read back.
 */
#include "SoftwareContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <QBackingStore>
#include <QOpenGLContext>
#include <QPainter>
#include <QWindow>

#include <cstring>

namespace rm {
namespace {

// The caller names the function pointer type, and nothing checks that it fits `name`. The callers
// test the pointer for null before using it.
template <class Function>
Function eglFunction(const char* name)
{
    return reinterpret_cast<Function>(eglGetProcAddress(name));
}

// Picks the first device whose extension string contains the software marker. Null covers missing
// query functions, a failed query and a machine with no such device alike.
EGLDeviceEXT softwareDevice()
{
    const auto queryDevices = eglFunction<PFNEGLQUERYDEVICESEXTPROC>("eglQueryDevicesEXT");
    const auto queryString = eglFunction<PFNEGLQUERYDEVICESTRINGEXTPROC>("eglQueryDeviceStringEXT");
    if (!queryDevices || !queryString)
        return nullptr;
    EGLDeviceEXT devices[16];
    EGLint count = 0;
    // EGL writes at most 16 devices and sets count to the number written, so the loop stays within
    // the array.
    if (!queryDevices(16, devices, &count))
        return nullptr;
    for (EGLint i = 0; i < count; ++i) {
        const char* extensions = queryString(devices[i], EGL_EXTENSIONS);
        if (extensions && std::strstr(extensions, "EGL_MESA_device_software"))
            return devices[i];
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SoftwareContext> SoftwareContext::create()
{
    const auto platformDisplay = eglFunction<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
    EGLDeviceEXT device = softwareDevice();
    if (!platformDisplay || !device)
        return nullptr;
    std::unique_ptr<SoftwareContext> made(new SoftwareContext);
    EGLDisplay display = platformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return nullptr;
    // Stored only once eglInitialize has succeeded, so the destructor terminates a display only if
    // it was initialized. From here on each early return lets `made` undo what was set up so far.
    made->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_API))
        return nullptr;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // No surface at all: it draws only into its own frame buffer.
    made->context_ = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (made->context_ == EGL_NO_CONTEXT)
        return nullptr;
    // Both surfaces are absent, which EGL accepts only for contexts that can be current without
    // one. The functions are resolved with the context already current.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, made->context_)
        || !made->gl_.resolve(
            [](const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); }))
        return nullptr;
    return made;
}

// Also runs for an object that create() gave up halfway, hence the tests of each handle. The frame
// buffer goes first, because deleting it needs the context current. The context is then released
// from the thread, as EGL puts off destroying one that is still current.
SoftwareContext::~SoftwareContext()
{
    if (context_) {
        if (eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
            dropFramebuffer();
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    if (display_)
        eglTerminate(display_);
}

bool SoftwareContext::makeCurrent(int width, int height)
{
    // A context of the window system's current on this thread would keep ours from being so.
    if (QOpenGLContext* other = QOpenGLContext::currentContext())
        other->doneCurrent();
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
        return false;
    // The size starts at 0 x 0, so the first call with a real size builds the frame buffer. Later
    // calls with the same size only bind it again.
    if ((width != width_ || height != height_) && !makeFramebuffer(width, height))
        return false;
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

// Builds a colour and a depth renderbuffer of the same size and attaches both. The context must
// already be current. The frame buffer stays bound afterwards, and the result is the driver's
// verdict on its completeness.
bool SoftwareContext::makeFramebuffer(int width, int height)
{
    // The old objects go before their names are overwritten, or a resize would leak them.
    dropFramebuffer();
    gl_.glGenFramebuffers(1, &framebuffer_);
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_.glGenRenderbuffers(1, &color_);
    gl_.glBindRenderbuffer(GL_RENDERBUFFER, color_);
    gl_.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    gl_.glGenRenderbuffers(1, &depth_);
    gl_.glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl_.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    width_ = width;
    height_ = height;
    return gl_.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void SoftwareContext::dropFramebuffer()
{
    // A zero name means nothing was built. Clearing the size below along with the names makes the
    // next makeCurrent() build anew.
    if (!framebuffer_)
        return;
    gl_.glDeleteFramebuffers(1, &framebuffer_);
    gl_.glDeleteRenderbuffers(1, &color_);
    gl_.glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

// The backing store is kept from frame to frame and replaced only when another window is given. A
// frame whose size differs from the window's is stretched to fill it.
void SoftwareContext::show(QWindow* window, const QImage& frame)
{
    if (!store_ || store_->window() != window)
        store_ = std::make_unique<QBackingStore>(window);
    const QRect area(QPoint(0, 0), window->size());
    store_->resize(window->size());
    store_->beginPaint(area);
    {
        // The inner scope ends the painter before endPaint(), since Qt wants no painter active on
        // the store's device by then.
        QPainter painter(store_->paintDevice());
        painter.drawImage(area, frame);
    }
    store_->endPaint();
    store_->flush(area);
}

}  // namespace rm
