#pragma once

#include "platform/rm/Frame.h"
#include "platform/rm/LoadSource.h"
#include "scene3d/Color.h"

class TDirectX3DRM;
class TDXCamera;
class TDXFog;
class TDXLight;

// The scene: a root frame with background and fog, one light frame carrying up to three
// lights, the camera, and frames of loaded meshes. Every failure is raised as an Errors value.
class TDXScene {
public:
    TDXScene();

    TColor BlueBox = 0;
    TColor BGColor = 0;
    TDXFog* Fog = nullptr;
    TDXLight* Light1 = nullptr;
    TDXLight* Light2 = nullptr;
    TDXLight* Light3 = nullptr;
    float LightPosX = 0, LightPosY = 0, LightPosZ = 0;
    float LightDirX = 0, LightDirY = 0, LightDirZ = 0;  // made unit vectors by Create
    float LightUpX = 0, LightUpY = 0, LightUpZ = 0;
    TDXCamera* Camera = nullptr;  // required

    bool Create(TDirectX3DRM* rm);
    void Destroy();

    // Loads every mesh of the source into a new frame under the root at (x, y, z); loadFrom is
    // rm::loadFromFile or rm::loadFromMemory. The root holds the frame; it is returned without a
    // reference of the caller's.
    rm::Frame* AddMesh(const rm::LoadSource& source, uint32_t loadFrom, float x, float y, float z);
    // The same into `frame`; a null frame makes a new one under the root, whose reference the
    // caller then owns.
    rm::Frame* AddMesh(
        rm::Frame* frame, const rm::LoadSource& source, uint32_t loadFrom, float x, float y, float z);
    void DelMesh(rm::Frame* frame);

    void SetCamPosition(float x, float y, float z);
    // Looks along (dx, dy, dz), made a unit vector, with up (0, 1, 0).
    void SetCamOrientation(float dx, float dy, float dz);

    rm::Frame* SceneFrame() const { return FSceneFrame.get(); }

private:
    void LoadMeshes(rm::Frame* frame, const rm::LoadSource& source, uint32_t loadFrom);

    TDirectX3DRM* FDirectX3DRM = nullptr;
    rm::Ref<rm::Frame> FSceneFrame;
};
