#pragma once

class TDXAnimation;
class TDXCamera;
class TDXCore;
class TDXLight;
class TDXScene;

// Gives the 3D components the settings the workspace shows them with: the camera 3000 above and
// 2000 behind the turtle, a white sun from the front left and white ambient light, on white;
// the clipping planes; the character's speed and its walk cycle. Wires scene, lights and camera
// together; the window adds its viewport, input and sound.
void ApplyWorkspaceSettings(TDXCore& core, TDXScene& scene, TDXCamera& camera, TDXLight& sun,
    TDXLight& ambient, TDXAnimation& character);
