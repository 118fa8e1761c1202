#pragma once

#include <string>

namespace datafiles {

// A ".x" Material: colours in 0..1, and the name of a texture in the texture archive.
struct Material {
    struct Color {
        float r = 1.0f;
        float g = 1.0f;
        float b = 1.0f;
    };

    // White, so that lighting shows the texture's own colours.
    Color diffuse;
    float power = 0.0f;
    Color specular{0.0f, 0.0f, 0.0f};
    Color emissive{0.0f, 0.0f, 0.0f};
    std::string texture;

    // Plain white wearing a texture.
    static Material textured(std::string textureName)
    {
        Material m;
        m.texture = std::move(textureName);
        return m;
    }
};

}  // namespace datafiles
