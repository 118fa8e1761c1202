#pragma once

#include "Model.h"
#include "Texture.h"

#include <vector>

namespace datafiles {

// The snail: a soft yellow-green body, a big striped spiral shell, a smiling head and eyes on
// stalks. It creeps: the body stretches and draws together, the head rides forward with it
// and the eye stalks wobble.
class SnailMaker {
public:
    static Model model();
    static std::vector<Texture> textures();
};

}  // namespace datafiles
