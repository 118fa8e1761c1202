#pragma once

#include "Model.h"
#include "Texture.h"

#include <vector>

namespace datafiles {

// The turtle: a domed shell of green plates with a golden rim, a round head with big eyes and
// a smile, four stubby legs and a little tail. It trots: diagonal legs swing together while
// the shell rocks and the head nods.
class TurtleMaker {
public:
    static Model model();
    static std::vector<Texture> textures();
};

}  // namespace datafiles
