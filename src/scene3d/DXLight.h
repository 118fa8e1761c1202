#pragma once

#include "scene3d/Color.h"

#include <cstdint>

enum LightMode : uint8_t {
    lmAmbient = 0,
    lmPoint = 1,
    lmSpot = 2,
    lmDirectional = 3,
    lmParallel = 4,
};

// Settings of one scene light; the scene builds the light from them.
class TDXLight {
public:
    TDXLight();

    TColor Color = 0;
    int32_t CFactor = 0;  // brightness in percent of the colour
    LightMode Mode = lmAmbient;
};
