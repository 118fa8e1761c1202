#pragma once

#include "MeshBuilder.h"

#include <string>

namespace datafiles {

// Eyeballs wearing the shared eye texture: their pole, where the pupil is, looks out.
class Eyes {
public:
    // A builder for a mesh of eyeballs.
    static MeshBuilder builder(std::string name);
    static void ball(MeshBuilder& eyes, Vec3 centre, Vec3 look, float radius);
    // A pair set into a head, mirrored left and right, looking ahead and a little aside.
    // `headCentre` and `headRadii` give the head's ellipsoid; `direction` points from its centre
    // towards the right eye (x > 0).
    static Mesh onHead(Vec3 headCentre, Vec3 headRadii, Vec3 direction, float radius);
};

}  // namespace datafiles
