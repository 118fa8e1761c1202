#pragma once

#include "platform/rm/CoreTypes.h"

#include <cstdint>

namespace rm {

// Failures are the retained-mode codes the error texts know (so a recorded failure reads well
// in an error box).
constexpr ResultCode kErrBadObject = static_cast<ResultCode>(0x8876030D);
constexpr ResultCode kErrBadType = static_cast<ResultCode>(0x8876030E);
constexpr ResultCode kErrBadAlloc = static_cast<ResultCode>(0x8876030F);
constexpr ResultCode kErrNotFound = static_cast<ResultCode>(0x88760311);
constexpr ResultCode kErrFileNotFound = static_cast<ResultCode>(0x88760313);
constexpr ResultCode kErrBadFile = static_cast<ResultCode>(0x88760314);
constexpr ResultCode kErrBadDevice = static_cast<ResultCode>(0x88760315);
constexpr ResultCode kErrBadValue = static_cast<ResultCode>(0x88760316);

// Render quality: shade mode + light mode + fill mode.
enum Quality : uint32_t {
    shadeFlat = 0,
    shadeGouraud = 1,
    shadePhong = 2,
    shadeMask = 7,
    lightOff = 0,
    lightOn = 8,
    lightMask = 0x18,
    fillPoints = 0,
    fillWireframe = 64,
    fillSolid = 128,
    fillMask = 0x1C0,
    qualityFlat = shadeFlat | lightOn | fillSolid,  // 136
};

// Texture sampling: within one picture (nearest or linear), and for the mip qualities across
// the picture's smaller copies (nearest copy, or a blend of the two nearest).
enum TextureQuality : uint8_t {
    textureNearest = 0,
    textureLinear = 1,
    textureMipNearest = 2,
    textureMipLinear = 3,
    textureLinearMipNearest = 4,
    textureLinearMipLinear = 5,
};

enum LightType : int {
    lightAmbient = 0,
    lightPoint = 1,
    lightSpot = 2,
    lightDirectional = 3,
    lightParallelPoint = 4,
};

enum LoadFlags : uint32_t {
    loadFromFile = 0,
    loadFromMemory = 2,
    loadByPosition = 0x20,
};

enum ClearFlags : uint32_t {
    clearTarget = 1,
    clearDepth = 2,
    clearDirty = 4,
    clearAll = 7,
};

enum FogMode : int {
    fogLinear = 0,
    fogExponential = 1,
    fogExponentialSquared = 2,
};

// Failures are recorded for the error report as they are handed back.
using core::refused;

}  // namespace rm
