#pragma once

#include "platform/rm/System.h"

#include <cstdint>

class TDXCore;
class TTextureStore;

namespace rm {
class RenderWindow;
}

// What a device search found: whether one was found, and whether it is the software renderer.
struct DeviceChoice {
    bool found = false;
    bool software = false;
};

// Holds the retained-mode objects of one device: the object factory, the device drawing into
// the render window and the viewport over all of it, with the device's settings.
//
// The platform this was first written for asked objects for other versions of themselves and
// searched display drivers through separate objects; our layer has one version of each object
// and one way to open a device, so those steps are gone. Their error values stay in Errors.
class TDirectX3DRM {
public:
    // Raises erCreateRM when the factory cannot be made.
    TDirectX3DRM(rm::RenderWindow* window, TDXCore* core);
    ~TDirectX3DRM();
    TDirectX3DRM(const TDirectX3DRM&) = delete;
    TDirectX3DRM& operator=(const TDirectX3DRM&) = delete;

    // Binds the device-to-be to the render window (erClipperWindow without one).
    void InitClipper();
    // A hardware context unless `softwareOnly`; sets HardwareDevice accordingly, until the
    // device made says which renderer it really got.
    DeviceChoice SearchDevice(uint32_t colorModel, bool softwareOnly);
    void InitDevice(bool hardware);
    void InitViewport();
    // Makes the device again, keeping its size, quality and shades; with a width and height
    // (both above 0), at that size.
    void RebuildDevice(bool hardware, int width = 0, int height = 0);
    void ResizeDevice(int width, int height);
    // The store the textures of loads made through this device come from: the core's; null
    // without a core.
    TTextureStore* Textures() const;

    rm::RenderWindow* Window;
    TDXCore* Core;
    rm::Ref<rm::System> D3DRM3;
    rm::Ref<rm::Device> Device;
    rm::Ref<rm::Viewport> Viewport;
    DeviceChoice FoundDevice;
    // ColorModel, Dither and RenderMode are stored and reported, and a change rebuilds the device
    // as asked; the renderer has one colour model and draws in full colour with no render-mode
    // flags, so they change nothing here.
    uint32_t ColorModel = 1;
    uint32_t Quality = rm::qualityFlat;
    bool Dither = false;
    uint32_t RenderMode = 0;
    uint8_t TextureQuality = rm::textureNearest;
    bool HardwareDevice = false;

private:
    void CreateDevice(bool hardware, int width, int height);
};
