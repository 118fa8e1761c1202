#pragma once

#include "DecodedItems.h"
#include "StreamDecoder.h"

namespace media {

class AudioBuffer;
class FilmSource;

// Decodes a film's sound into the audio buffer as 16-bit samples of the rate and channel count
// the sound device plays, each piece with its film time.
class SoundDecoder : public StreamDecoder {
public:
    SoundDecoder(
        const FilmSource& source, PacketQueue& packets, AudioBuffer& sound, int sampleRate, int channels);
    ~SoundDecoder() override;

private:
    void begin(const SeekRequest& seek) override;
    void decoded(AVFrame& frame) override;
    void end() override;
    bool prepareResampler(const AVFrame& frame);

    const FilmSource& source_;
    AudioBuffer& sound_;
    const int outputRate_;
    const int outputChannels_;
    ResamplerHandle resampler_;
    AVChannelLayout resamplerInput_{};
    int resamplerInputRate_ = 0;
    int resamplerInputFormat_ = -1;
    int64_t nextUs_ = 0;
};

}  // namespace media
