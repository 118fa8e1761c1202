#include "DXAnimation.h"

#include "platform/core/Math.h"
#include "platform/win/FloatingPoint.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXScene.h"
#include "scene3d/DirectX3DRM.h"
#include "scene3d/Errors.h"
#include "scene3d/TextureStore.h"

#include <cmath>

TDXAnimation::TDXAnimation()
{
    win::maskFloatingPointExceptions();
}

bool TDXAnimation::Load(const rm::LoadSource& source, uint32_t flags)
{
    if (!DXCore || !DXScene)
        return false;
    TDirectX3DRM* holder = DXCore->GetD3DRM();
    rm::Frame* root = DXScene->SceneFrame();
    if (!holder || !root)
        throw erAnimationFrame;  // no scene to hang the character in
    rm::System& system = *holder->D3DRM3;

    rm::Frame* frame = nullptr;
    if (system.createFrame(root, &frame) != rm::kOk)
        throw erAnimationFrame;
    FFrame = rm::Ref<rm::Frame>(frame);
    rm::AnimationSet* set = nullptr;
    if (system.createAnimationSet(&set) != rm::kOk)
        throw erAnimationSet;
    FAnimationSet = rm::Ref<rm::AnimationSet>(set);
    if (FAnimationSet->load(source, flags, LoadTextureCallback, &DXCore->Textures(), FFrame.get()) != rm::kOk)
        throw erAnimationLoad;

    FFrame->setPosition(root, {PosX, PosY, PosZ});
    FFrame->setOrientation(root, {ViewX, ViewY, ViewZ}, {0, 1, 0});
    FTime = StartTime;
    FTimeFraction = 0;
    return true;
}

bool TDXAnimation::Create(const char* fileName)
{
    rm::LoadSource source;
    source.fileName = fileName ? fileName : "";
    return Load(source, rm::loadFromFile);
}

bool TDXAnimation::Create(const void* data, int size)
{
    rm::LoadSource source;
    source.data = data;
    source.size = size > 0 ? static_cast<size_t>(size) : 0;
    return Load(source, rm::loadFromMemory);
}

void TDXAnimation::Destroy()
{
    if (!FAnimationSet && !FFrame)
        return;
    FAnimationSet.reset();
    if (FFrame && FFrame->parent())
        FFrame->parent()->deleteChild(FFrame.get());
    FFrame.reset();
}

void TDXAnimation::SetKeyTime()
{
    // An end time of 0 or less has no key time to map to; the pose stays at the first key.
    FKeyTime = EndTime > 0 ? static_cast<int32_t>(static_cast<int64_t>(FTime) * kKeyTimeSpan / EndTime) : 0;
    if (FAnimationSet)
        FAnimationSet->setTime(static_cast<float>(FKeyTime));
}

bool TDXAnimation::Animate(double elapsed)
{
    if (!Play)
        return false;
    FTimeFraction = elapsed * SpeedFactor + FTimeFraction;
    const double whole = std::trunc(FTimeFraction);
    // Beyond what a time counter can hold the step means nothing; drop it rather than overflow.
    if (!(std::fabs(whole) < 1e9)) {
        FTimeFraction = 0;
        return true;
    }
    const auto n = static_cast<int32_t>(whole);
    if (n == 0)
        return true;
    FTimeFraction -= n;
    // The time stays within StartTime ... EndTime whatever the steps, so it cannot overflow: with
    // AutoRepeat it wraps round that span (a step within it lands where one subtraction would
    // put it), without AutoRepeat it stops at the end, or at the start when going backwards.
    const int64_t time = static_cast<int64_t>(FTime) + n;
    const int64_t span = static_cast<int64_t>(EndTime) - StartTime;
    if (time > EndTime) {
        if (AutoRepeat) {
            FTime = span > 0 ? static_cast<int32_t>(StartTime + (time - EndTime - 1) % span + 1) : StartTime;
        } else {
            FTime = EndTime;
            Play = false;
        }
    } else if (time < StartTime) {
        FTime = AutoRepeat && span > 0 ? static_cast<int32_t>(EndTime - (StartTime - time - 1) % span - 1)
                                       : StartTime;
    } else {
        FTime = static_cast<int32_t>(time);
    }
    SetKeyTime();
    return true;
}

void TDXAnimation::SetPosition(double x, double y, double z)
{
    if (FFrame && DXScene)
        FFrame->setPosition(
            DXScene->SceneFrame(), {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

void TDXAnimation::SetOrientation(double angle, double)
{
    if (FFrame && DXScene) {
        const core::Vec2<double> ahead = core::headingDirection(angle);
        FFrame->setOrientation(
            DXScene->SceneFrame(), {static_cast<float>(ahead.x), 0, static_cast<float>(ahead.y)}, {0, 1, 0});
    }
}

void TDXAnimation::Reset()
{
    if (FAnimationSet)
        FAnimationSet->setTime(0.0f);
    FTime = 0;
    FKeyTime = 0;
}
