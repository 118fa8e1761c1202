#pragma once

#include <cstdint>

// The values the 3D components throw when a platform call they depend on fails. Thrown by
// value; no other exception type leaves the 3D components.
enum Errors : int16_t {
    // core device
    erCreateRM = 100,
    erQueryRM3 = 101,
    erCreateDevice = 102,
    erQueryDevice = 103,
    erSetShades = 104,
    erSetDither = 107,
    erCreateClipper = 108,
    erClipperWindow = 109,
    erCreateViewport = 110,
    erViewportBack = 111,
    erSetQuality = 112,
    erSetTextureQuality = 113,
    erViewportFront = 114,
    // input
    erCreateInput = 300,
    erCreateInputDevice = 301,
    erInputDataFormat = 302,
    erInputCooperativeLevel = 303,
    erInputNotification = 308,
    // scene
    erCreateFrame = 400,
    erCreateLight = 401,
    erFramePosition = 402,
    erFrameOrientation = 403,
    erAddLight = 404,
    erCreateMeshBuilder = 405,
    erAddMesh = 410,
    erSceneBackground = 411,
    // sound
    erSoundCooperativeLevel = 501,
    erSoundBuffer = 502,
    erSpeakerConfig = 504,
    // character
    erAnimationFrame = 600,
    erAnimationSet = 601,
    erAnimationLoad = 602,
};
