#pragma once

#include "platform/rm/CoreTypes.h"
#include "platform/rm/Device.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Renderer.h"
#include "platform/rm/SceneSignature.h"

namespace rm {

// A rectangle of a device that shows the scene as its camera frame sees it: looking along the
// camera's z axis, with its y axis up, between the front and back planes.
class Viewport final : public Object {
public:
    Viewport(Device* device, Frame* camera, ViewRect rect);

    // At distance 1 from the camera the view reaches this far from its centre to its wider edge.
    static constexpr float kField = 0.5f;

    ResultCode setFront(float distance);
    ResultCode setBack(float distance);
    float front() const { return front_; }
    float back() const { return back_; }
    Frame* camera() const { return camera_.get(); }
    int width() const { return rect_.width; }
    int height() const { return rect_.height; }

    // Clears to the background of the camera's scene.
    ResultCode clear(uint32_t flags);
    ResultCode render(Frame* scene);
    // True when the device's window already shows what render(scene) would draw now.
    bool isShown(const Frame* scene);

private:
    // The rectangle in the device's pixels, which on a scaled screen outnumber the logical ones.
    ViewRect pixelRect() const;
    void sign(const Frame& scene);

    Ref<Device> device_;
    Ref<Frame> camera_;
    ViewRect rect_;
    float front_ = 1, back_ = 100;
    SceneSignature signature_;
};

}  // namespace rm
