/*
 * Hangs a frame under the given scene frame, places it and aims it along the view direction, then
 * holds it until Destroy lets go of it.
 */
#include "DXCamera.h"

#include "platform/core/Math.h"
#include "platform/win/FloatingPoint.h"
#include "scene3d/DXErrorText.h"
#include "scene3d/DirectX3DRM.h"
#include "scene3d/Errors.h"

TDXCamera::TDXCamera()
{
    win::maskFloatingPointExceptions();
}

void TDXCamera::Create(TDirectX3DRM* rm, rm::Frame* scene)
{
    rm::Frame* frame = nullptr;
    const rm::ResultCode made = rm->D3DRM3->createFrame(scene, &frame);
    FFrame = rm::Ref<rm::Frame>(frame);
    if (CheckDXResult(static_cast<unsigned>(made)) != 0)
        throw erCreateFrame;
    if (CheckDXResult(static_cast<unsigned>(FFrame->setPosition(scene, {PosX, PosY, PosZ}))) != 0)
        throw erFramePosition;
    // The view fields start as 0, 0, 0, which has no direction, hence the second vector.
    const rm::Vector view = core::normalized({ViewX, ViewY, ViewZ}, {1, 0, 0});
    // Stored back so that the public fields match the direction the frame was given.
    ViewX = view.x;
    ViewY = view.y;
    ViewZ = view.z;
    FFrame->setOrientation(scene, view, {0, 1, 0});
}

void TDXCamera::Destroy()
{
    FFrame.reset();
}
