#pragma once

#include "FfmpegHandles.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace media {

// One decoded picture and the number of the film frame it is.
struct VideoFrame {
    FrameHandle picture;
    int64_t index = 0;
};

// Decoded sound, interleaved 16-bit samples in the layout the decoder was asked for, and the
// film time of its first sample.
struct AudioChunk {
    std::vector<int16_t> samples;
    int64_t startUs = 0;
};

using DecodedItem = std::variant<VideoFrame, AudioChunk>;

}  // namespace media
