#pragma once

#include "platform/rm/AnimationSet.h"
#include "platform/rm/Frame.h"

#include <cstdint>

class TDXCore;
class TDXScene;

// The character: an animation set hung under the scene's root in a frame of its own, played by
// a time counter and placed and turned by its owner.
class TDXAnimation {
public:
    TDXAnimation();

    // Key time EndTime maps to; the keys of a character file span 0 to this.
    static constexpr int32_t kKeyTimeSpan = 1200;

    TDXCore* DXCore = nullptr;
    TDXScene* DXScene = nullptr;
    float PosX = 0, PosY = 0, PosZ = 0;
    float ViewX = 0, ViewY = 0, ViewZ = 0;
    double SpeedFactor = 0;  // animation time units per unit of Animate's argument
    int32_t StartTime = 0;
    int32_t EndTime = 0;
    bool AutoRepeat = false;
    bool Play = false;

    // False without a core or scene; raises erAnimationFrame, erAnimationSet or erAnimationLoad.
    bool Create(const char* fileName);
    bool Create(const void* data, int size);
    // Takes the character out of the scene and frees it with everything loaded under it.
    void Destroy();
    bool Animate(double elapsed);
    void SetPosition(double x, double y, double z);
    void SetOrientation(double angle, double);
    void Reset();

    int32_t Time() const { return FTime; }
    int32_t KeyTime() const { return FKeyTime; }
    double TimeFraction() const { return FTimeFraction; }
    rm::Frame* Frame() const { return FFrame.get(); }
    bool Loaded() const { return static_cast<bool>(FAnimationSet); }

private:
    bool Load(const rm::LoadSource& source, uint32_t flags);
    void SetKeyTime();

    int32_t FTime = 0;
    double FTimeFraction = 0;
    int32_t FKeyTime = 0;  // last key time given to the animation set
    rm::Ref<rm::Frame> FFrame;
    rm::Ref<rm::AnimationSet> FAnimationSet;
};
