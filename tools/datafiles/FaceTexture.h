#pragma once

#include "Color.h"
#include "Texture.h"

#include <string>

namespace datafiles {

// The skin of a head whose pole points forward (SphericalMapping): a smile below the nose,
// rosy cheeks, two nostrils, and freckles that keep off the face.
class FaceTexture {
public:
    struct Style {
        Color skin;
        Color freckles;
        int freckleCells = 0;  // freckles a row and a column: see Pattern::scatterDistance
        Color mouth;
        Color cheeks;
        float mouthPolar = 0.8f;  // radians from the nose down to the smile
        float mouthSpan = 0.7f;  // radians of longitude the smile spreads to each side
    };

    static Texture make(std::string name, const Style& style);
};

}  // namespace datafiles
