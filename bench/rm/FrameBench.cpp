// Cost of one frame of the 3D view with the shipped floor and character, against a frame that
// only clears and presents, in the same run. Needs a display: xvfb-run -a frame_bench
#include "archive/JoinFile.h"
#include "scene3d/DXAnimation.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// The workspace's scene: its camera, two lights, the floor and the turtle.
struct WorkspaceScene {
    QWidget form;
    TDXViewport* viewport = new TDXViewport(&form);
    TDXLight sun, ambient;
    TDXCamera camera;
    TDXScene scene;
    TDXCore core {&form};
    TDXAnimation turtle;
    rm::Texture* floor = nullptr;

    WorkspaceScene()
    {
        form.resize(640, 400);
        viewport->setGeometry(220, 48, 400, 300);
        sun.Color = clWhite;
        sun.CFactor = 60;
        sun.Mode = lmDirectional;
        ambient.Color = clWhite;
        ambient.CFactor = 70;
        camera.PosY = 3000;
        camera.PosZ = -2000;
        camera.ViewY = -3;
        camera.ViewZ = 2;
        scene.BGColor = clWhite;
        scene.Light1 = &sun;
        scene.Light2 = &ambient;
        scene.LightDirX = scene.LightDirY = -1;
        scene.LightDirZ = 1;
        scene.LightUpY = 1;
        scene.Camera = &camera;
        core.DXViewport = viewport;
        core.DXScene = &scene;
        core.Front = 1;
        core.Back = 8000;
        form.show();
        QApplication::processEvents();
        core.Create(nullptr, PROGRAM_DIR "/bmp.mte");
        QDir::setCurrent(DATA_DIR);
        core.AddMeshFromFile("00.x", 0, 0, 0);
        floor = TDXCore::GetTexture();
        TJoinFile archive("ANI");
        archive.Open("AniMesh.jx");
        std::unique_ptr<uint8_t[]> data;
        int32_t size = 0;
        archive.Read("03B", data, size);
        turtle.DXCore = &core;
        turtle.DXScene = &scene;
        turtle.ViewY = 1;
        turtle.SpeedFactor = 0.05;
        turtle.EndTime = 12000;
        turtle.AutoRepeat = true;
        turtle.Play = true;
        turtle.Create(data.get(), size);
    }
    ~WorkspaceScene()
    {
        turtle.Destroy();
        core.Destroy();
    }
};

WorkspaceScene* workspace = nullptr;

void BM_ClearAndPresent(benchmark::State& state)
{
    TDirectX3DRM* rm = workspace->core.GetD3DRM();
    for (auto _ : state) {
        rm->Viewport->clear(rm::clearAll);
        rm->Device->update();
    }
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond);

void BM_SceneFrame(benchmark::State& state)
{
    for (auto _ : state) {
        workspace->turtle.Animate(20);
        workspace->core.RenderScene();
    }
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

void BM_SceneFrameWithSheetUpload(benchmark::State& state)
{
    for (auto _ : state) {
        workspace->floor->changed(true, false);
        workspace->turtle.Animate(20);
        workspace->core.RenderScene();
    }
}
BENCHMARK(BM_SceneFrameWithSheetUpload)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WorkspaceScene scene;
    workspace = &scene;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
