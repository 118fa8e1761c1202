/*
 * Writes fixed start values into components the caller owns and links them by address, so the
 * scene, camera, lights and core must live as long as those pointers are used.
 */
#include "WorkspaceSettings.h"

#include "scene3d/DXAnimation.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"

void ApplyWorkspaceSettings(TDXCore& core, TDXScene& scene, TDXCamera& camera, TDXLight& sun,
    TDXLight& ambient, TDXAnimation& character)
{
    core.DXScene = &scene;
    // The origin is about 3606 from the camera, so it falls between the two planes.
    core.Front = 1.0f;
    core.Back = 8000.0f;
    camera.PosX = 0.0f;
    camera.PosY = 3000.0f;
    camera.PosZ = -2000.0f;
    // The view vector aims at the origin: (0, 3000, -2000) plus 1000 times (0, -3, 2) is (0, 0,
    // 0).
    camera.ViewX = 0.0f;
    camera.ViewY = -3.0f;
    camera.ViewZ = 2.0f;
    scene.BlueBox = 0x7F7F7F;
    scene.BGColor = clWhite;
    scene.Light1 = &sun;
    scene.Light2 = &ambient;
    scene.LightPosX = 200.0f;
    scene.LightPosY = 200.0f;
    scene.LightPosZ = -100.0f;
    scene.LightDirX = -1.0f;
    scene.LightDirY = -1.0f;
    scene.LightDirZ = 1.0f;
    scene.LightUpY = 1.0f;
    scene.Camera = &camera;
    sun.Color = clWhite;
    sun.CFactor = 60;
    sun.Mode = lmDirectional;
    ambient.Color = clWhite;
    ambient.CFactor = 70;
    ambient.Mode = lmAmbient;
    character.ViewY = 1.0f;
    // Sets the cycle's length together with EndTime: four minutes are 240000 ms, and 240000 * 0.05
    // = 12000.
    character.SpeedFactor = 0.05;
    character.EndTime = 12000;
    // The walk cycle wraps: without it the character stops walking for good once four minutes
    // of walking have added up.
    character.AutoRepeat = true;
    character.DXScene = &scene;
    character.DXCore = &core;
}
