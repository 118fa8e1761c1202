/*
 * Turns a wave header into a Qt audio format, or refuses it.
 */
#include "WaveFormat.h"

namespace sound {

std::optional<QAudioFormat> audioFormatOf(const WaveFormat& format)
{
    if (format.formatTag != kFormatPcm || (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        || format.channels == 0 || format.samplesPerSec == 0)
        return std::nullopt;
    const uint32_t block = uint32_t(format.channels) * format.bitsPerSample / 8;
    // The derived sizes must agree with the basic ones: 16-bit stereo at 44100 Hz needs a block of
    // 4 and 176400 bytes per second.
    if (format.blockAlign != block || format.avgBytesPerSec != format.samplesPerSec * block)
        return std::nullopt;
    QAudioFormat audio;
    audio.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    audio.setChannelCount(format.channels);
    audio.setSampleRate(static_cast<int>(format.samplesPerSec));
    return audio;
}

}  // namespace sound
