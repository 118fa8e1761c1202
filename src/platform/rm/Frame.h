#pragma once

#include "platform/rm/Constants.h"
#include "platform/rm/CoreTypes.h"
#include "platform/rm/Light.h"
#include "platform/rm/Visual.h"

#include <string>
#include <vector>

namespace rm {

struct SceneFog {
    bool enabled = false;
    Color color;
    FogMode mode = fogLinear;
    float start = 0, end = 1, density = 1;
};

// A node of the scene: a placement relative to its parent, with children, visuals and lights.
// A parent holds one reference to each child; releasing the root frees the whole tree.
class Frame final : public Object {
public:
    explicit Frame(Frame* parent = nullptr);

    Frame* parent() const { return parent_; }
    // The topmost frame above this one (itself when it has no parent).
    Frame* scene();
    const std::vector<Ref<Frame>>& children() const { return children_; }
    const std::vector<Ref<Visual>>& visuals() const { return visuals_; }
    const std::vector<Ref<Light>>& lights() const { return lights_; }

    // Moves `child` under this frame (taking it from its old parent), keeping its local placement.
    ResultCode addChild(Frame* child);
    ResultCode deleteChild(Frame* child);
    ResultCode addVisual(Visual* visual);
    ResultCode addLight(Light* light);

    // Placement relative to `reference`; a null reference means this frame's parent.
    ResultCode setPosition(Frame* reference, Vector position);
    ResultCode setOrientation(Frame* reference, Vector direction, Vector up);
    Vector position(Frame* reference) const;

    const Matrix& transform() const { return transform_; }
    void setTransform(const Matrix& local) { transform_ = local; }
    Matrix worldTransform() const;

    // Settings of the scene this frame is the root of.
    ResultCode setSceneBackground(Color color);
    Color sceneBackground() const { return background_; }
    SceneFog& sceneFog() { return fog_; }
    const SceneFog& sceneFog() const { return fog_; }

    std::string name;

private:
    ~Frame() override;
    Matrix referenceWorld(Frame* reference) const;
    Matrix parentWorld() const;

    Frame* parent_ = nullptr;
    Matrix transform_;
    std::vector<Ref<Frame>> children_;
    std::vector<Ref<Visual>> visuals_;
    std::vector<Ref<Light>> lights_;
    Color background_;
    SceneFog fog_;
};

}  // namespace rm
