#pragma once

#include "scene3d/Color.h"

// Settings of the scene's fog; the scene applies them when it is built.
class TDXFog {
public:
    TDXFog();

    TColor FogColor = 0;
    bool FogEnable = false;
    float FogStart = 0;
    float FogEnd = 0;
    float FogDensity = 0;
};
