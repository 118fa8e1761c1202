/*
 * Builds the scene as a tree of frames under one root and lets callers add, move and remove meshes
 * in it. Create must come first: it makes the root, applies background and fog, hangs the lights
 * on a frame of their own and then creates the camera in the same tree. Positions and directions
 * are given relative to the root, and most failures are thrown as Errors values through require.
 */
#include "DXScene.h"

#include "platform/core/Math.h"
#include "platform/win/FloatingPoint.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXFog.h"
#include "scene3d/DXLight.h"
#include "scene3d/DirectX3DRM.h"
#include "scene3d/Errors.h"
#include "scene3d/TextureStore.h"

#include <vector>

namespace {

// The factor brings byte channels into the 0 to 1 range: with 1/255, a red of 255 becomes 1.
rm::Color rgbOf(TColor c, float factor)
{
    return {static_cast<float>(RedOf(c)) * factor, static_cast<float>(GreenOf(c)) * factor,
        static_cast<float>(BlueOf(c)) * factor};
}

void require(rm::ResultCode result, Errors error)
{
    if (result != rm::kOk)
        throw error;
}

}  // namespace

TDXScene::TDXScene()
{
    win::maskFloatingPointExceptions();
}

bool TDXScene::Create(TDirectX3DRM* rm)
{
    // Kept because the mesh loading methods use it after Create has returned.
    FDirectX3DRM = rm;
    rm::System& system = *rm->D3DRM3;

    rm::Frame* root = nullptr;
    require(system.createFrame(nullptr, &root), erCreateFrame);
    FSceneFrame = rm::Ref<rm::Frame>(root);
    require(FSceneFrame->setSceneBackground(rgbOf(BGColor, 1.0f / 255)), erSceneBackground);

    rm::SceneFog& fog = FSceneFrame->sceneFog();
    fog.enabled = false;
    if (Fog && Fog->FogEnable) {
        fog.color = rgbOf(Fog->FogColor, 1.0f / 255);
        fog.mode = rm::fogLinear;
        fog.enabled = true;
        fog.start = Fog->FogStart;
        fog.end = Fog->FogEnd;
        fog.density = Fog->FogDensity;
    }

    std::vector<rm::Ref<rm::Light>> lights;
    for (TDXLight* setting : {Light1, Light2, Light3}) {
        if (!setting)
            continue;
        // Joins percent and byte scaling in one factor: CFactor 50 gives about 0.00196, so a
        // channel of 255 becomes 0.5.
        const float k = static_cast<float>(setting->CFactor * 0.01 * (1.0 / 255));
        rm::Light* light = nullptr;
        require(
            system.createLight(static_cast<rm::LightType>(setting->Mode), rgbOf(setting->Color, k), &light),
            erCreateLight);
        lights.emplace_back(light);
    }

    rm::Frame* lightFrame = nullptr;
    require(system.createFrame(FSceneFrame.get(), &lightFrame), erCreateFrame);
    const rm::Ref<rm::Frame> lightHolder(lightFrame);  // the root keeps it after we let go
    require(lightFrame->setPosition(FSceneFrame.get(), {LightPosX, LightPosY, LightPosZ}), erFramePosition);
    const rm::Vector direction = core::normalized({LightDirX, LightDirY, LightDirZ}, {1, 0, 0});
    const rm::Vector up = core::normalized({LightUpX, LightUpY, LightUpZ}, {1, 0, 0});
    // The settings are overwritten with the vectors in use, so reading them back after Create
    // gives the normalized values.
    LightDirX = direction.x;
    LightDirY = direction.y;
    LightDirZ = direction.z;
    LightUpX = up.x;
    LightUpY = up.y;
    LightUpZ = up.z;
    require(lightFrame->setOrientation(FSceneFrame.get(), direction, up), erFrameOrientation);
    for (const rm::Ref<rm::Light>& light : lights)
        require(lightFrame->addLight(light.get()), erAddLight);

    Camera->Create(FDirectX3DRM, FSceneFrame.get());
    return true;
}

void TDXScene::Destroy()
{
    FSceneFrame.reset();
    if (Camera)
        Camera->Destroy();
}

void TDXScene::LoadMeshes(rm::Frame* frame, const rm::LoadSource& source, uint32_t loadFrom)
{
    // Loads objects by index until a load does not return kOk. With three objects, positions 0 to
    // 2 are added, the load at 3 fails and its builder is dropped.
    for (uint32_t position = 0;; ++position) {
        rm::MeshBuilder* made = nullptr;
        require(FDirectX3DRM->D3DRM3->createMeshBuilder(&made), erCreateMeshBuilder);
        const rm::Ref<rm::MeshBuilder> builder(made);
        builder->setPerspective(true);
        builder->setQuality(FDirectX3DRM->Quality);
        if (builder->load(source, position, loadFrom | rm::loadByPosition, LoadTextureCallback,
                FDirectX3DRM->Textures())
            != rm::kOk)
            return;  // no object left at this position
        require(frame->addVisual(builder.get()), erAddMesh);
    }
}

rm::Frame* TDXScene::AddMesh(const rm::LoadSource& source, uint32_t loadFrom, float x, float y, float z)
{
    rm::Frame* made = nullptr;
    require(FDirectX3DRM->D3DRM3->createFrame(FSceneFrame.get(), &made), erCreateFrame);
    const rm::Ref<rm::Frame> frame(made);  // the root holds it once we let go
    LoadMeshes(frame.get(), source, loadFrom);
    require(frame->setPosition(FSceneFrame.get(), {x, y, z}), erFramePosition);
    return frame.get();
}

// Adds to a frame the caller already has, keeping the visuals it holds; a null frame makes a new
// one under the root. The position is relative to the root even if the frame hangs deeper in the
// tree.
rm::Frame* TDXScene::AddMesh(
    rm::Frame* frame, const rm::LoadSource& source, uint32_t loadFrom, float x, float y, float z)
{
    if (!frame)
        require(FDirectX3DRM->D3DRM3->createFrame(FSceneFrame.get(), &frame), erCreateFrame);
    LoadMeshes(frame, source, loadFrom);
    require(frame->setPosition(FSceneFrame.get(), {x, y, z}), erFramePosition);
    return frame;
}

void TDXScene::DelMesh(rm::Frame* frame)
{
    // The root has no parent, so passing it, like passing null, does nothing.
    if (frame && frame->parent())
        frame->parent()->deleteChild(frame);
}

void TDXScene::SetCamPosition(float x, float y, float z)
{
    if (!Camera || !Camera->Frame())
        return;
    Camera->Frame()->setPosition(FSceneFrame.get(), {x, y, z});
}

void TDXScene::SetCamOrientation(float dx, float dy, float dz)
{
    if (!Camera || !Camera->Frame())
        return;
    Camera->Frame()->setOrientation(FSceneFrame.get(), core::normalized({dx, dy, dz}, {1, 0, 0}), {0, 1, 0});
}
