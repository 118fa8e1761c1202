/*
 * Paints the eye in layers by angle from the pole, each mixed over the one before: white, iris,
 * pupil, glint.
 */
#include "EyeTexture.h"

#include "Pattern.h"
#include "ProceduralTexture.h"
#include "SphericalMapping.h"

namespace datafiles {

Texture EyeTexture::make()
{
    const Vec3 pole{0.0f, 0.0f, 1.0f};
    const Vec3 glint = SphericalMapping::direction(0.2f, 0.13f);  // up and to one side
    const Color white = Color::bytes(252, 252, 248), shade = Color::bytes(215, 220, 230);
    const Color pupil = Color::bytes(25, 22, 30), iris = Color::bytes(70, 50, 35);

    auto paint = [&](float u, float v) {
        const Vec3 d = SphericalMapping::direction(u, v);
        const float fromPole = Pattern::separation(d, pole);
        Color c = mix(white, shade, v);
        // The pupil must follow the iris: it reaches 0.78 radians and leaves a ring out to 0.95.
        // The glint, centred 0.13 * pi = 0.41 from the pole, falls inside the pupil.
        c = mix(c, iris, Pattern::inside(fromPole - 0.95f, 0.04f));
        c = mix(c, pupil, Pattern::inside(fromPole - 0.78f, 0.04f));
        return mix(c, white, Pattern::inside(Pattern::separation(d, glint) - 0.2f, 0.04f));
    };
    return {kName, ProceduralTexture::render(paint)};
}

}  // namespace datafiles
