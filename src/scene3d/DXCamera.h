#pragma once

#include "platform/rm/Frame.h"

class TDirectX3DRM;

// The camera: a frame under the scene's root, placed and aimed from its settings.
class TDXCamera {
public:
    TDXCamera();

    float PosX = 0, PosY = 0, PosZ = 0;
    float ViewX = 0, ViewY = 0, ViewZ = 0;  // made a unit vector by Create

    // Raises 400 or 402 (after the error box) when the frame cannot be made or placed.
    void Create(TDirectX3DRM* rm, rm::Frame* scene);
    void Destroy();
    rm::Frame* Frame() const { return FFrame.get(); }

private:
    rm::Ref<rm::Frame> FFrame;
};
