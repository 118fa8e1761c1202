#pragma once

#include "Frame.h"
#include "Texture.h"

namespace datafiles {

// The soft round shadow a character casts on the floor right under it: a flat oval a little
// above the floor wearing a grey disc that fades out to its rim, the rest of the picture the
// transparent mid grey. Without it a character seems to float over a white floor.
class Shadow {
public:
    static constexpr const char* kTextureName = "shadow.bmp";

    // A frame of its own, to hang under the character's root: centred on the floor at `centreZ`
    // along the character, with half-axes `halfWidth` across and `halfLength` along it.
    static Frame frame(float centreZ, float halfWidth, float halfLength);
    static Texture texture();
};

}  // namespace datafiles
