#pragma once

#include <cstdint>

namespace rm {

// Objects with a picture on the graphics card (textures, meshes) get an id; renderers keep their
// card copies by id and drop those whose object is gone.
uint64_t newResourceId();
void retireResourceId(uint64_t id);
bool resourceAlive(uint64_t id);

}  // namespace rm
