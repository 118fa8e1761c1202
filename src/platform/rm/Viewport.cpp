#include "Viewport.h"

#include "platform/rm/Faults.h"

#include <algorithm>

namespace rm {

Viewport::Viewport(Device* device, Frame* camera, ViewRect rect)
    : device_(Ref<Device>::share(device)), camera_(Ref<Frame>::share(camera)), rect_(rect)
{
}

Result Viewport::setFront(float distance)
{
    if (const Result r = faults::check("SetFront"))
        return r;
    if (!(distance > 0) || distance >= back_)
        return errBadValue;
    front_ = distance;
    return ok;
}

Result Viewport::setBack(float distance)
{
    if (const Result r = faults::check("SetBack"))
        return r;
    if (!(distance > front_))
        return errBadValue;
    back_ = distance;
    return ok;
}

Result Viewport::setField(float field)
{
    if (!(field > 0))
        return errBadValue;
    field_ = field;
    return ok;
}

Result Viewport::clear(uint32_t flags)
{
    if (const Result r = faults::check("Clear"))
        return r;
    if (!device_->begin())
        return errBadDevice;
    device_->renderer().clear(rect_, camera_->scene()->sceneBackground(), flags);
    return ok;
}

Result Viewport::render(Frame* scene)
{
    if (!scene)
        return errBadObject;
    if (const Result r = faults::check("Render"))
        return r;
    if (!device_->begin())
        return errBadDevice;
    const float w = static_cast<float>(std::max(rect_.width, 1));
    const float h = static_cast<float>(std::max(rect_.height, 1));
    const float halfWidth = w >= h ? field_ : field_ * w / h;
    const float halfHeight = w >= h ? field_ * h / w : field_;
    RenderView view;
    view.camera = camera_->worldTransform();
    view.projection = Matrix::perspective(halfWidth, halfHeight, front_, back_);
    view.rect = rect_;
    device_->renderer().render(*scene, view, device_->quality(), device_->textureQuality());
    return ok;
}

}  // namespace rm
