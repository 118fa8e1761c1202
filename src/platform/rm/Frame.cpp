/*
 * Keeps a tree of placements in which a parent holds references to its children and a child points
 * back with a plain pointer, so adding, moving and deleting must update both sides. Each transform
 * is stored relative to the parent, and world placement is multiplied up the chain on request, so
 * no cached value can go stale. Positions and orientations given relative to another frame pass
 * through world space and back into the parent's space.
 */
#include "Frame.h"

#include "platform/core/Faults.h"

#include <algorithm>

namespace rm {
namespace {

template <class T>
ResultCode removeFrom(std::vector<Ref<T>>& list, T* item)
{
    const auto it
        = std::find_if(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; });
    if (it == list.end())
        return kErrNotFound;
    list.erase(it);
    return kOk;
}

}  // namespace

Frame::Frame(Frame* parent)
{
    if (parent)
        parent->addChild(this);
}

Frame::~Frame()
{
    // Children that someone else still holds outlive us as roots of their own.
    for (Ref<Frame>& child : children_)
        child->parent_ = nullptr;
}

Frame* Frame::scene()
{
    Frame* f = this;
    while (f->parent_)
        f = f->parent_;
    return f;
}

ResultCode Frame::addChild(Frame* child)
{
    if (const ResultCode r = core::faults::check("AddChild"))
        return r;
    if (!child || child == this)
        return refused(kErrBadObject);
    // Walks up from this frame to the root. If A holds B and B holds C, adding A under C meets B,
    // then A, and is refused; otherwise the upward loops would never end.
    for (Frame* f = parent_; f; f = f->parent_) {
        if (f == child)
            return refused(kErrBadValue);  // would make a cycle
    }
    // Taking the child out of its old parent's list may drop the last other reference, so this one
    // keeps it alive until it is in the new list.
    Ref<Frame> keep = Ref<Frame>::share(child);
    if (child->parent_)
        removeFrom(child->parent_->children_, child);
    child->parent_ = this;
    children_.push_back(std::move(keep));
    return kOk;
}

ResultCode Frame::deleteChild(Frame* child)
{
    if (!child || child->parent_ != this)
        return kErrNotFound;
    // Holds the child until the return, so that erasing it from the list cannot free it midway.
    Ref<Frame> keep = Ref<Frame>::share(child);
    child->parent_ = nullptr;
    return removeFrom(children_, child);
}

ResultCode Frame::addVisual(Visual* visual)
{
    if (const ResultCode r = core::faults::check("AddVisual"))
        return r;
    if (!visual)
        return refused(kErrBadObject);
    visuals_.push_back(Ref<Visual>::share(visual));
    return kOk;
}

ResultCode Frame::addLight(Light* light)
{
    if (const ResultCode r = core::faults::check("AddLight"))
        return r;
    if (!light)
        return refused(kErrBadObject);
    lights_.push_back(Ref<Light>::share(light));
    return kOk;
}

Matrix Frame::parentWorld() const
{
    return parent_ ? parent_->worldTransform() : Matrix{};
}

Matrix Frame::referenceWorld(Frame* reference) const
{
    return reference ? reference->worldTransform() : parentWorld();
}

Matrix Frame::worldTransform() const
{
    Matrix world = transform_;
    // The local transform comes first and each ancestor is multiplied on the right, nearest first.
    // Without rotation or scale, a frame at x 2 under a parent at x 5 ends at x 7.
    for (const Frame* f = parent_; f; f = f->parent_)
        world = world * f->transform_;
    return world;
}

ResultCode Frame::setPosition(Frame* reference, Vector position)
{
    if (const ResultCode r = core::faults::check("SetPosition"))
        return r;
    const Vector world = transformPoint(position, referenceWorld(reference));
    // The stored origin is relative to the parent, so the world point goes back through the
    // parent's inverse. With a null reference the two steps cancel out.
    transform_.setOrigin(transformPoint(world, inverse(parentWorld())));
    return kOk;
}

ResultCode Frame::setOrientation(Frame* reference, Vector direction, Vector up)
{
    if (const ResultCode r = core::faults::check("SetOrientation"))
        return r;
    Matrix rotation = Matrix::orientation(direction, up) * referenceWorld(reference);
    // Only the turning part is wanted from both matrices, so their origins are cleared before
    // multiplying, and the frame's own origin is put back at the end.
    rotation.setOrigin({});
    Matrix toParent = inverse(parentWorld());
    toParent.setOrigin({});
    const Vector origin = transform_.origin();
    transform_ = rotation * toParent;
    transform_.setOrigin(origin);
    return kOk;
}

Vector Frame::position(Frame* reference) const
{
    const Vector world = worldTransform().origin();
    return transformPoint(world, inverse(referenceWorld(reference)));
}

ResultCode Frame::setSceneBackground(Color color)
{
    if (const ResultCode r = core::faults::check("SetSceneBackground"))
        return r;
    background_ = color;
    return kOk;
}

}  // namespace rm
