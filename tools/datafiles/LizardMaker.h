#pragma once

#include "Model.h"
#include "Texture.h"

#include <vector>

namespace datafiles {

// The lizard: a teal little dinosaur standing on its hind legs, with a yellow belly, orange
// spikes along its back and tail, a big smiling head and short arms. It marches: legs and
// arms swing in turn, the body rocks from foot to foot and the tail wags.
class LizardMaker {
public:
    static Model model();
    static std::vector<Texture> textures();
};

}  // namespace datafiles
