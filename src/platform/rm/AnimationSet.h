#pragma once

#include "platform/rm/CoreTypes.h"
#include "platform/rm/Frame.h"
#include "platform/rm/LoadSource.h"
#include "platform/rm/XFile.h"

#include <vector>

namespace rm {

// A character: the frames and meshes of a ".x" file hung under a parent frame, and the keys
// that pose those frames for a given time.
class AnimationSet final : public Object {
public:
    // Fails (kErrBadFile) when the source holds no animation set.
    ResultCode load(
        const LoadSource& source, uint32_t flags, TextureCallback callback, void* argument, Frame* parent);
    // Poses every animated frame for `time`, interpolating between keys; before the first and
    // after the last key the end key holds.
    ResultCode setTime(float time);

private:
    struct Bound {
        Ref<Frame> frame;
        Matrix rest;  // placement from the file, for the parts a track does not animate
        Track track;
    };
    std::vector<Bound> tracks_;
};

}  // namespace rm
