#pragma once

namespace datafiles {

// A colour being painted, each channel 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    // 0..255 channels, as colours are usually written down.
    static constexpr Color bytes(int r, int g, int b)
    {
        return {
            static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f};
    }

    friend Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s}; }
    // From a to b as t goes from 0 to 1.
    friend Color mix(Color a, Color b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
    }
};

}  // namespace datafiles
