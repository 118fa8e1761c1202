/*
 * Turns a viewport's logical rectangle, camera and clipping planes into calls on the device's
 * renderer. clear() and render() first need device_->begin() to succeed. After drawing, render()
 * gives the device a signature of everything it took into account; isShown() computes the same
 * signature afresh and compares, so a caller can skip drawing an unchanged picture.
 */
#include "Viewport.h"

#include "platform/core/Faults.h"

#include <algorithm>
#include <cmath>

namespace rm {

Viewport::Viewport(Device* device, Frame* camera, ViewRect rect)
    : device_(Ref<Device>::share(device))
    , camera_(Ref<Frame>::share(camera))
    , rect_(rect)
{
}

ResultCode Viewport::setFront(float distance)
{
    if (const ResultCode r = core::faults::check("SetFront"))
        return r;
    // Written as a negation so that NaN is refused too. The planes must keep 0 < front < back at
    // every step: from the initial 1 and 100, moving them to 200 and 500 takes setBack(500) first.
    if (!(distance > 0) || distance >= back_)
        return refused(kErrBadValue);
    front_ = distance;
    return kOk;
}

ResultCode Viewport::setBack(float distance)
{
    if (const ResultCode r = core::faults::check("SetBack"))
        return r;
    if (!(distance > front_))
        return refused(kErrBadValue);
    back_ = distance;
    return kOk;
}

ResultCode Viewport::clear(uint32_t flags)
{
    if (const ResultCode r = core::faults::check("Clear"))
        return r;
    if (!device_->begin())
        return refused(kErrBadDevice);
    // The background comes from the scene the camera belongs to, which need not be the frame later
    // given to render().
    device_->renderer().clear(pixelRect(), camera_->scene()->sceneBackground(), flags);
    device_->noteCleared();
    return kOk;
}

ResultCode Viewport::render(Frame* scene)
{
    if (const ResultCode r = core::faults::check("Render"))
        return r;
    if (!scene)
        return refused(kErrBadObject);
    if (!device_->begin())
        return refused(kErrBadDevice);
    const float w = static_cast<float>(std::max(rect_.width, 1));
    const float h = static_cast<float>(std::max(rect_.height, 1));
    // The wider side gets kField and the other shrinks in proportion, so shapes keep their aspect.
    // At 800 x 400 the half sizes are 0.5 and 0.25; at 400 x 800 they are 0.25 and 0.5.
    const float halfWidth = w >= h ? kField : kField * w / h;
    const float halfHeight = w >= h ? kField * h / w : kField;
    RenderView view;
    view.camera = camera_->worldTransform();
    view.projection = Matrix::perspective(halfWidth, halfHeight, front_, back_);
    view.rect = pixelRect();
    device_->renderer().render(*scene, view, device_->quality(), device_->textureQuality());
    sign(*scene);
    device_->noteDrawn(signature_);
    return kOk;
}

// Each value is scaled and rounded on its own. At a ratio of 1.5 a rectangle at x 10 with width
// 101 becomes x 15 with width 152.
ViewRect Viewport::pixelRect() const
{
    const double ratio = device_->pixelRatio();
    const auto pixels = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    return {pixels(rect_.x), pixels(rect_.y), pixels(rect_.width), pixels(rect_.height),
        pixels(rect_.windowHeight)};
}

// Anything new that affects the picture must be added here too, or isShown() would report a stale
// picture as current.
void Viewport::sign(const Frame& scene)
{
    signature_.clear();
    signature_.add(device_->exposures());
    signature_.add(static_cast<float>(device_->pixelRatio()));
    signature_.add(static_cast<uint64_t>(device_->quality()));
    signature_.add(static_cast<uint64_t>(device_->textureQuality()));
    for (const int value : {rect_.x, rect_.y, rect_.width, rect_.height})
        signature_.add(static_cast<uint64_t>(value));
    signature_.add(front_);
    signature_.add(back_);
    signature_.addScene(scene, camera_->worldTransform());
}

bool Viewport::isShown(const Frame* scene)
{
    // An empty signature means the device has no drawn picture on record, so nothing can match.
    if (!scene || device_->shown().empty())
        return false;
    sign(*scene);
    return signature_ == device_->shown();
}

}  // namespace rm
