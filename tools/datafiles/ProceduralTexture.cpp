/*
 * Paints an image by calling the given function nine times a pixel, averaging the colours and
 * handing the rows, top to bottom, to the quantizer.
 */
#include "ProceduralTexture.h"

#include "ColorQuantizer.h"

#include <algorithm>
#include <cmath>

namespace datafiles {

namespace {

constexpr int kSamples = 3;  // a side: 9 samples a pixel

uint8_t toByte(float value)
{
    // Clamping comes first, so a paint may overshoot 0..1 without wrapping round; 0.5 becomes 128.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

IndexedImage ProceduralTexture::render(const Paint& paint)
{
    constexpr int size = IndexedImage::kSize;
    std::vector<Rgb> pixels;
    pixels.reserve(size * size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            Color sum;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 1/6, 1/2 and 5/6 of the pixel each way, so u and v stay
                    // strictly between 0 and 1.
                    const Color c = paint(
                        (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / kSamples) / size,
                        (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples) / size);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            const Color mean = sum * (1.0f / (kSamples * kSamples));
            pixels.push_back({toByte(mean.r), toByte(mean.g), toByte(mean.b)});
        }
    return ColorQuantizer::quantize(pixels);
}

}  // namespace datafiles
