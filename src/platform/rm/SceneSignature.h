#pragma once

#include "platform/rm/CoreTypes.h"

#include <cstdint>
#include <vector>

namespace rm {

class Frame;

// Everything the picture of a scene depends on, as one flat list of words: the camera, the
// view's size on screen, the background and fog, every light and every visual with its world
// placement, render quality and texture versions. Two equal signatures draw the same picture,
// so a frame whose signature equals the one on screen need not be drawn again.
class SceneSignature {
public:
    // A view's signature: clear(), add the view's own numbers (size, planes, field, qualities,
    // window state) in a fixed order, then addScene(). Reuses its storage, so a frame
    // allocates nothing once the scene stops growing.
    void clear() { words_.clear(); }
    void add(float value);
    void add(uint64_t value);
    void addScene(const Frame& root, const Matrix& camera);

    bool empty() const { return words_.empty(); }
    bool operator==(const SceneSignature& other) const { return words_ == other.words_; }

private:
    void add(const Matrix& matrix);
    void add(const Color& color);
    void addFrame(const Frame& frame, const Matrix& parentWorld);

    std::vector<uint32_t> words_;
};

}  // namespace rm
