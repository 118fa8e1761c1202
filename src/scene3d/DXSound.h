#pragma once

#include "platform/core/Object.h"
#include "platform/sound/Device.h"
#include "scene3d/Errors.h"

#include <cstdint>

class QWidget;

// The angle between the speakers.
enum SoundAngle : uint8_t {
    saWide_20deg = 0,
    saMin_5deg = 1,
    saNarrow_10deg = 2,
    saMax_180deg = 3,
};

enum SoundSPS : uint8_t {
    sps11025 = 0,
    sps22050 = 1,
    sps44100 = 2,
};

enum SoundBPS : uint8_t {
    bps16 = 0,
    bps8 = 1,
};

// Opens the default sound output for the core and makes sound buffers on it. A machine without
// sound is no error: the component then simply has no output.
class TDXSound {
public:
    TDXSound();

    SoundAngle Geometry = saWide_20deg;
    // Kept as settings only: the output keeps its own layout.
    int32_t Channels = 0;
    SoundSPS SamplesPerSec = sps11025;
    SoundBPS BitsPerSample = bps16;

    // Opens the output for `window` (the render window) with priority and stereo speakers at
    // the Geometry angle. Raises erSoundCooperativeLevel, erSpeakerConfig.
    void Create(QWidget* window);
    void Destroy();

    // A new buffer of `bytes` bytes in `format`, with frequency, pan and volume control; null
    // without an output. Raises erSoundBuffer.
    core::Ref<sound::Buffer> CreateBuffer(const sound::WaveFormat* format, int bytes);

    sound::Device* GetDirectSound() const { return FDirectSound.get(); }

private:
    core::Ref<sound::Device> FDirectSound;
};
