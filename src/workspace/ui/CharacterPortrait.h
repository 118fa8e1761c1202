#pragma once

#include "platform/rm/LoadSource.h"

#include <QImage>

#include <cstddef>

// A character's picture for the dialogs, drawn from the same ".x" bytes the floor's character is
// built from: its triangles seen from the front, a little from above and to the side, flat
// shaded in their material or texture colours, farthest first. Small and done once, so a plain
// painter's algorithm is enough and no 3D device is needed.
class TCharacterPortrait {
public:
    static constexpr int kSize = 100;

    // A transparent picture when the bytes hold no mesh.
    static QImage Render(const void* data, size_t size, int pixels, rm::TextureCallback textures = nullptr,
        void* argument = nullptr);
};
