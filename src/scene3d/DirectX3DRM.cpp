/*
 * Makes the factory, the device and the viewport, in that order, since each is made from the one
 * before. The constructor makes the factory, InitDevice the device at the window's size, and
 * InitViewport the viewport over the whole device, seen from the scene camera. RebuildDevice
 * repeats the last two steps for a new size or renderer, and ResizeDevice leads into it. A failed
 * platform call ends in a thrown Errors value.
 */
#include "DirectX3DRM.h"

#include "platform/rm/RenderWindow.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXScene.h"
#include "scene3d/Errors.h"
#include "scene3d/Log.h"

namespace {

void require(rm::ResultCode result, Errors error)
{
    if (result != rm::kOk)
        throw error;
}

}  // namespace

TDirectX3DRM::TDirectX3DRM(rm::RenderWindow* window, TDXCore* core)
    : Window(window)
    , Core(core)
{
    rm::System* system = nullptr;
    require(rm::System::create(&system), erCreateRM);
    D3DRM3 = rm::Ref<rm::System>(system);
}

TDirectX3DRM::~TDirectX3DRM()
{
    // Released in the reverse of the order of creation, so the device outlives its viewport and
    // the factory outlives both.
    Viewport.reset();
    Device.reset();
    D3DRM3.reset();
}

void TDirectX3DRM::InitClipper()
{
    if (!Window)
        throw erClipperWindow;
}

DeviceChoice TDirectX3DRM::SearchDevice(uint32_t, bool softwareOnly)
{
    HardwareDevice = !softwareOnly;
    FoundDevice = {true, softwareOnly};
    return FoundDevice;
}

void TDirectX3DRM::CreateDevice(bool hardware, int width, int height)
{
    // A hardware context first; if none can be had, Mesa's software renderer; only then fail.
    DeviceChoice choice = SearchDevice(ColorModel, !hardware);
    rm::Device* device = nullptr;
    if (D3DRM3->createDevice(Window, width, height, choice.software, &device) != rm::kOk) {
        qCInfo(lcScene3d) << "no" << (choice.software ? "software" : "hardware")
                          << "device; falling back to the software renderer";
        choice = SearchDevice(ColorModel, true);
        if (D3DRM3->createDevice(Window, width, height, choice.software, &device) != rm::kOk)
            throw erCreateDevice;
    }
    Device = rm::Ref<rm::Device>(device);
    // A machine without a graphics card gives a software renderer to a hardware search too.
    HardwareDevice = !Device->isSoftware();
}

void TDirectX3DRM::InitDevice(bool hardware)
{
    // Window is used here without a test; InitClipper is the step that throws when there is none.
    CreateDevice(hardware, Window->width(), Window->height());
    Device->setQuality(Quality);
    Device->setTextureQuality(TextureQuality);
    require(Device->setDither(Dither), erSetDither);
}

void TDirectX3DRM::InitViewport()
{
    // Without a scene or a camera the viewport is asked for with a null camera frame. Core itself
    // must be set, as its Back and Front distances are read below.
    rm::Frame* camera = Core->DXScene && Core->DXScene->Camera ? Core->DXScene->Camera->Frame() : nullptr;
    rm::Viewport* viewport = nullptr;
    require(D3DRM3->createViewport(Device.get(), camera, 0, 0, Device->width(), Device->height(), &viewport),
        erCreateViewport);
    Viewport = rm::Ref<rm::Viewport>(viewport);
    require(Viewport->setBack(Core->Back), erViewportBack);
    require(Viewport->setFront(Core->Front), erViewportFront);
}

void TDirectX3DRM::RebuildDevice(bool hardware, int width, int height)
{
    if (!Device)
        throw erCreateDevice;  // an earlier rebuild failed; there is nothing to rebuild from
    // One side of 0 or less drops both: 800 by 0 keeps the old width as well as the old height.
    if (width <= 0 || height <= 0) {
        width = Device->width();
        height = Device->height();
    }
    // Read before the device is released, because the new device starts without these values and
    // they are set on it again below.
    const uint32_t quality = Device->quality();
    const uint32_t shades = Device->shades();
    // Released references are cleared at once, so a failure below leaves nothing dangling.
    Viewport.reset();
    Device.reset();

    CreateDevice(hardware, width, height);
    require(Device->setDither(Dither), erSetDither);
    require(Device->setQuality(quality), erSetQuality);
    require(Device->setTextureQuality(TextureQuality), erSetTextureQuality);
    require(Device->setShades(shades), erSetShades);
    InitViewport();
}

void TDirectX3DRM::ResizeDevice(int width, int height)
{
    // The same size needs no new device. After a failed rebuild there is no viewport to compare
    // with, so the call goes on, and RebuildDevice throws if the device is missing too.
    if (Viewport && width == Viewport->width() && height == Viewport->height())
        return;
    if (width <= 0 || height <= 0)
        return;
    Window->resize(width, height);
    RebuildDevice(true, width, height);
}

TTextureStore* TDirectX3DRM::Textures() const
{
    return Core ? &Core->Textures() : nullptr;
}
