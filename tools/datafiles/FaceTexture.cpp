/*
 * Places the features as directions from the head's centre, then colours each point of the texture
 * by its angle to them, so their shapes don't suffer from the stretching near the pole. The layers
 * go on in order: skin, freckles, cheeks, smile, nostrils.
 */
#include "FaceTexture.h"

#include "Angles.h"
#include "Pattern.h"
#include "ProceduralTexture.h"
#include "SphericalMapping.h"

#include <algorithm>
#include <array>

namespace datafiles {

namespace {

constexpr float kDown = 1.5f * kPi;  // longitude of local -y
constexpr float kUp = 0.5f * kPi;  // longitude of local +y

Vec3 at(float polar, float longitude)
{
    return SphericalMapping::direction(longitude / (2.0f * kPi), polar / kPi);
}

}  // namespace

Texture FaceTexture::make(std::string name, const Style& style)
{
    // Dots close enough to merge into one stroke: with a span of 0.7 and a polar angle of 0.8,
    // neighbours lie about 0.04 radians apart, less than the 0.045 painted around each.
    std::array<Vec3, 25> smile;
    for (size_t i = 0; i < smile.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(smile.size() - 1) * 2.0f - 1.0f;
        // The corners turn up a little: a grin rather than a flat line.
        smile[i] = at(style.mouthPolar * (1.0f - 0.12f * t * t), kDown + style.mouthSpan * t);
    }
    const std::array<Vec3, 2> cheeks{at(style.mouthPolar * 0.85f, kDown - style.mouthSpan - 0.45f),
        at(style.mouthPolar * 0.85f, kDown + style.mouthSpan + 0.45f)};
    const std::array<Vec3, 2> nostrils{at(0.16f, kUp - 0.7f), at(0.16f, kUp + 0.7f)};

    auto paint = [&](float u, float v) {
        const Vec3 d = SphericalMapping::direction(u, v);
        // Also fades the freckles in: none within 1.2 radians of the nose, half strength at 1.4,
        // full from 1.6.
        const float fromNose = Pattern::separation(d, {0.0f, 0.0f, 1.0f});
        Color c = style.skin;
        const float freckle
            = Pattern::inside(Pattern::scatterDistance(u, v, style.freckleCells, 7) - 0.02f, 0.01f);
        c = mix(c, style.freckles, freckle * std::clamp((fromNose - 1.2f) / 0.4f, 0.0f, 1.0f));
        for (const Vec3& cheek : cheeks)
            c = mix(c, style.cheeks, 0.7f * Pattern::inside(Pattern::separation(d, cheek) - 0.2f, 0.12f));
        // Starts at the largest angle two directions can form.
        float toSmile = kPi;
        for (const Vec3& point : smile)
            toSmile = std::min(toSmile, Pattern::separation(d, point));
        c = mix(c, style.mouth, Pattern::inside(toSmile - 0.045f, 0.02f));
        for (const Vec3& nostril : nostrils)
            c = mix(c, style.mouth, 0.8f * Pattern::inside(Pattern::separation(d, nostril) - 0.035f, 0.02f));
        return c;
    };
    return {std::move(name), ProceduralTexture::render(paint)};
}

}  // namespace datafiles
