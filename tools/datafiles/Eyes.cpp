#include "Eyes.h"

#include "Angles.h"
#include "EyeTexture.h"

namespace datafiles {

MeshBuilder Eyes::builder(std::string name)
{
    Material material;
    // A little glow keeps the whites white on the dark side of the head.
    material.emissive = {0.15f, 0.15f, 0.15f};
    material.texture = EyeTexture::kName;
    return MeshBuilder(std::move(name), material);
}

void Eyes::ball(MeshBuilder& eyes, Vec3 centre, Vec3 look, float radius)
{
    eyes.ellipsoid(Matrix4::pointing(look) * Matrix4::translation(centre), {radius, radius, radius}, 14, 8,
        kPi, MeshBuilder::Mapping::Spherical);
}

Mesh Eyes::onHead(Vec3 headCentre, Vec3 headRadii, Vec3 direction, float radius)
{
    MeshBuilder eyes = builder("Eyes");
    for (float side : {1.0f, -1.0f}) {
        const Vec3 d = normalized({direction.x * side, direction.y, direction.z});
        const Vec3 surface{d.x * headRadii.x, d.y * headRadii.y, d.z * headRadii.z};
        const Vec3 outward = normalized({surface.x / (headRadii.x * headRadii.x),
            surface.y / (headRadii.y * headRadii.y), surface.z / (headRadii.z * headRadii.z)});
        // Sunk by a third, so the ball bulges out of the head.
        ball(eyes, headCentre + surface - outward * (radius * 0.35f),
            normalized(outward + Vec3{0.0f, 0.0f, 1.2f}), radius);
    }
    return eyes.build();
}

}  // namespace datafiles
