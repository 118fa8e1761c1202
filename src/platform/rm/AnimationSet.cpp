/*
 * Turns a parsed model file into live frames under a caller's frame, then poses those frames for a
 * given time. Loading builds the frame tree first and fills a map from node name to frame; through
 * that map each animation track is bound to its frame, together with the placement the file gave
 * it. Posing samples the keys of each bound track and writes a whole new local transform, so a
 * pose depends on the time asked for and not on the pose before it.
 */
#include "AnimationSet.h"

#include "platform/core/Faults.h"

#include <algorithm>
#include <map>

namespace rm {
namespace {

void buildFrames(const XFile::Node& node, Frame* parent, TextureCallback callback, void* argument,
    std::map<std::string, Frame*>& byName)
{
    Ref<Frame> frame(new Frame(parent));
    frame->name = node.name;
    frame->setTransform(node.transform);
    for (const XFile::Mesh& mesh : node.meshes) {
        Ref<MeshBuilder> builder(new MeshBuilder);
        builder->setGroups(withTextures(mesh, callback, argument));
        frame->addVisual(builder.get());
    }
    // emplace keeps the first entry, so when nodes share a name, tracks bind to the one met first,
    // a parent before its children.
    byName.emplace(node.name, frame.get());
    for (const XFile::Node& child : node.children)
        buildFrames(child, frame.get(), callback, argument, byName);
}

template <class T, class Mix>
bool sample(const std::vector<Key<T>>& keys, float time, Mix mix, T& out)
{
    if (keys.empty())
        return false;
    // Finds the first key later than `time`, which needs the keys sorted by time. With keys at 0,
    // 10 and 20 and time 15, `after` is the key at 20, `a` the one at 10, and the fraction is 0.5.
    const auto after = std::upper_bound(
        keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    if (after == keys.begin()) {
        out = keys.front().value;
    } else if (after == keys.end()) {
        out = keys.back().value;
    } else {
        const Key<T>& a = *(after - 1);
        const Key<T>& b = *after;
        const float span = b.time - a.time;
        out = mix(a.value, b.value, span > 0 ? (time - a.time) / span : 0.0f);
    }
    return true;
}

Vector lerp(Vector a, Vector b, float t)
{
    return a + (b - a) * t;
}

}  // namespace

ResultCode AnimationSet::load(
    const LoadSource& source, uint32_t flags, TextureCallback callback, void* argument, Frame* parent)
{
    win::setLastError(0);
    if (!parent)
        return refused(kErrBadObject);
    ResultCode error = kOk;
    const std::unique_ptr<XFile> file = XFile::read(source, flags, &error);
    if (!file)
        return refused(error);
    if (!file->hasAnimation)
        return refused(kErrBadFile);  // an archive entry that holds no character

    std::map<std::string, Frame*> byName;
    buildFrames(file->root, parent, callback, argument, byName);
    // Cleared only once the file is accepted, so a refused load leaves the earlier bindings in
    // place.
    tracks_.clear();
    for (const Track& track : file->animation) {
        const auto it = byName.find(track.frameName);
        if (it != byName.end())
            tracks_.push_back({Ref<Frame>::share(it->second), it->second->transform(), track});
    }
    return kOk;
}

ResultCode AnimationSet::setTime(float time)
{
    for (Bound& bound : tracks_) {
        // sample() leaves its output alone when there are no keys, so this starting value is what
        // an unkeyed position keeps.
        Vector position = bound.rest.origin();
        sample(bound.track.positions, time, lerp, position);

        Matrix rotationScale = bound.rest;
        rotationScale.setOrigin({});
        Quaternion rotation;
        Vector scale{1, 1, 1};
        const bool rotated = sample(bound.track.rotations, time, slerp, rotation);
        const bool scaled = sample(bound.track.scales, time, lerp, scale);
        if (rotated || scaled) {
            // A track that keys only one of them keeps the file's other one.
            if (!rotated) {
                rotationScale = Matrix::scaling(scale) * rotationScale;
            } else {
                rotationScale = Matrix::scaling(scale) * Matrix::rotation(rotation);
            }
        }
        rotationScale.setOrigin(position);
        bound.frame->setTransform(rotationScale);
    }
    return kOk;
}

}  // namespace rm
