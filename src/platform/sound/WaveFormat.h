#pragma once

#include <QAudioFormat>

#include <cstdint>
#include <optional>

namespace sound {

constexpr uint16_t kFormatPcm = 1;

// How the samples of a sound buffer are laid out, in the terms its writers think in.
struct WaveFormat {
    uint16_t formatTag;  // kFormatPcm, the only kind played here
    uint16_t channels;
    uint32_t samplesPerSec;
    uint32_t avgBytesPerSec;
    uint16_t blockAlign;  // bytes of one sample of every channel
    uint16_t bitsPerSample;  // 8 (unsigned) or 16 (signed)
    uint16_t extraSize;
};

// The same layout for Qt's sound output; nothing for a layout that is not plain 8- or 16-bit
// PCM or whose sizes contradict each other.
std::optional<QAudioFormat> audioFormatOf(const WaveFormat& format);

}  // namespace sound
