#pragma once

#include "platform/xreader/XModel.h"

namespace xreader {

// What a model must be before anything of it reaches the scene or the renderer, whoever read it:
// every triangle's indices within its mesh's positions, normals and texture coordinates either
// absent or one per position, every number finite, every frame's meshes existing, the frames a
// tree no deeper than kMaxFrameDepth whose root comes first.
class XModelCheck {
public:
    // The scene and its renderer walk frames recursively; this keeps their stacks small.
    static constexpr int kMaxFrameDepth = 128;

    static bool valid(const XModel& model);
};

}  // namespace xreader
