#pragma once

#include "platform/rm/Frame.h"
#include "platform/rm/LoadSource.h"
#include "platform/rm/Texture.h"
#include "platform/win/SystemProbe.h"
#include "scene3d/Errors.h"
#include "scene3d/QuitWatch.h"
#include "scene3d/TextureStore.h"

#include <cstdint>
#include <memory>

class QWidget;
class TDirectX3DRM;
class TDXInput;
class TDXScene;
class TDXSound;
class TDXViewport;

namespace rm {
class RenderWindow;
}

// Turns a placeholder on a form into a live 3D view: makes the render window over it, the
// device and viewport, the scene, the input and sound devices; pumps the window messages and
// renders frames. Its texture and mesh loading operations live in DXTextures.cpp, the version
// check in DXVersion.cpp.
//
// turtle3d uses: DXViewport, DXScene, DXInput, DXSound, Running, Create, Destroy, Step,
// SceneChanged, RenderScene, GetMouseState, Textures, MeshTexture, AddMeshFromFile,
// ComponentError, and GetD3DRM in its tests. Every other member is the rest of the component's
// public surface: kept whole for the component set's other users and tested in tests/scene3d,
// though no program of ours calls it.
class TDXCore {
public:
    explicit TDXCore(QWidget* owner);
    ~TDXCore();
    TDXCore(const TDXCore&) = delete;
    TDXCore& operator=(const TDXCore&) = delete;

    TDXViewport* DXViewport = nullptr;
    TDXScene* DXScene = nullptr;
    TDXInput* DXInput = nullptr;  // optional
    TDXSound* DXSound = nullptr;  // optional
    float Front = 0;
    float Back = 0;
    bool Hardware = true;
    bool Running = false;
    int32_t FrameRate = 0;  // ten times the frames per second of the last Step10

    bool Create(void* instance, const char* textureArchive);
    void Destroy();
    bool IsCreated() const { return Created; }

    void Run();
    void Step10();
    int Step();
    // Dispatches the waiting window messages; a quit request, ours or Qt's own, clears Running.
    void RunWindow();

    bool RenderScene();
    // True when RenderScene would show something other than what the view shows now (a frame
    // moved, a texture or the camera changed, the window was exposed); false before Create.
    bool SceneChanged();
    bool SceneRender();
    bool SceneUpdate();
    bool DummyRenderScene();

    // The state of DXInput's keyboard (256 bytes) or mouse (a MouseState); false without that
    // device or when the read failed. A mouse whose layout cannot be set again raises
    // erInputDataFormat to the caller.
    bool GetKBState(char* keys);
    bool GetMouseState(void* state);

    void InitForm();
    void ShowForm(bool show);
    bool ActivateWindow(int active);
    void PaintWindow();
    void ResizeViewport(int width, int height);

    void SetQuality(unsigned long quality, bool rebuild);
    void SetColorModel(unsigned long model, bool rebuild);
    void SetHardware(bool hardware);
    void SetDither(bool dither);
    void SetRenderMode(unsigned long mode, bool rebuild);
    bool SetTextureQuality(uint8_t quality, bool rebuild);
    bool IsHardwareDevice() const;
    TDirectX3DRM* GetD3DRM() const { return DirectX3DRM.get(); }
    QWidget* RenderForm() const { return FRenderForm; }

    // Textures and meshes.
    void LoadTextureHeader(const char* archiveName);
    void SetTexturePath(const char* path);
    // Where the textures of this core's loads come from, from its creation to its destruction.
    TTextureStore& Textures() { return FTextures; }
    // The texture a mesh frame wears: that of its last textured group, the last one its load took
    // (a floor's picture is made the last texture it loads). Null when none is textured.
    static rm::Texture* MeshTexture(const rm::Frame* frame);
    rm::Frame* AddMeshFromFile(const char* fileName, float x, float y, float z);
    rm::Frame* AddMeshFromMem(const void* data, int size, float x, float y, float z);

    // Reports a component failure in a stop box captioned with the value; the text names the
    // last failure our platform layer recorded.
    static void ComponentError(Errors value);

    // Works out the installed 3D version code and the platform code (see DXVersion.cpp).
    static void GetDXVersion(
        uint32_t* version, uint32_t* platform, win::SystemProbe& probe = win::SystemProbe::native());
    // True when the 3D version is at least 5.
    static bool CheckDXVersion(win::SystemProbe& probe = win::SystemProbe::native());

private:
    bool Render(bool clearAndDraw, bool present);
    rm::Frame* AddMesh(const rm::LoadSource& source, uint32_t loadFrom, float x, float y, float z);

    QWidget* FOwner;
    bool Created = false;
    rm::RenderWindow* FRenderWindow = nullptr;  // owned by FRenderForm
    QWidget* FRenderForm = nullptr;
    TTextureStore FTextures;
    std::unique_ptr<TDirectX3DRM> DirectX3DRM;
    TQuitWatch FQuitWatch;
};
