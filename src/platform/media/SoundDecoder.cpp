/*
 * Turns decoded sound frames into interleaved 16-bit chunks stamped with film time, and writes
 * them to the audio buffer under the serial of the seek they were decoded for. The base class's
 * thread calls begin() at each new place, decoded() for each frame and end() once the packets have
 * run out. The resampler is made at the first frame after begin() and made again when a frame's
 * rate, format or channel layout differs.
 */
#include "SoundDecoder.h"

#include "AudioBuffer.h"
#include "FilmSource.h"

namespace media {

SoundDecoder::SoundDecoder(
    const FilmSource& source, PacketQueue& packets, AudioBuffer& sound, int sampleRate, int channels)
    : StreamDecoder(*source.audioCodec(), packets)
    , source_(source)
    , sound_(sound)
    , outputRate_(sampleRate)
    , outputChannels_(channels)
{
}

SoundDecoder::~SoundDecoder()
{
    // The thread calls this class's overrides and uses its members, so it must end before they are
    // destroyed; the join in the base destructor would come too late.
    join();
    av_channel_layout_uninit(&resamplerInput_);
}

void SoundDecoder::begin(const SeekRequest&)
{
    // What the resampler still holds belongs to the place the film left.
    resampler_.reset();
    nextUs_ = 0;
}

void SoundDecoder::end()
{
    sound_.finish(serial());
}

bool SoundDecoder::prepareResampler(const AVFrame& frame)
{
    AVChannelLayout input{};
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame.ch_layout.nb_channels <= 0) {
        const int channels = frame.ch_layout.nb_channels > 0 ? frame.ch_layout.nb_channels
                                                             : source_.audioCodec()->ch_layout.nb_channels;
        // A bare channel count does not say which speaker each channel is for, so the usual layout
        // for that count is taken.
        av_channel_layout_default(&input, channels);
    } else if (av_channel_layout_copy(&input, &frame.ch_layout) < 0) {
        return false;
    }
    const bool same = resampler_ && resamplerInputRate_ == frame.sample_rate
        && resamplerInputFormat_ == frame.format && av_channel_layout_compare(&resamplerInput_, &input) == 0;
    if (same) {
        av_channel_layout_uninit(&input);
        return true;
    }

    av_channel_layout_uninit(&resamplerInput_);
    // The member takes over what the copy holds, so input is not released on this path.
    resamplerInput_ = input;
    resamplerInputRate_ = frame.sample_rate;
    resamplerInputFormat_ = frame.format;
    AVChannelLayout output{};
    av_channel_layout_default(&output, outputChannels_);
    SwrContext* resampler = nullptr;
    const int made = swr_alloc_set_opts2(&resampler, &output, AV_SAMPLE_FMT_S16, outputRate_,
        &resamplerInput_, static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&output);
    resampler_.reset(resampler);
    if (made < 0 || swr_init(resampler_.get()) < 0) {
        resampler_.reset();
        return false;
    }
    return true;
}

void SoundDecoder::decoded(AVFrame& frame)
{
    if (frame.nb_samples <= 0 || frame.sample_rate <= 0 || !prepareResampler(frame))
        return;
    // This is an upper bound that counts samples held back from earlier frames; the chunk is cut
    // to the real number after converting.
    const int room = swr_get_out_samples(resampler_.get(), frame.nb_samples);
    if (room <= 0)
        return;
    AudioChunk chunk;
    chunk.samples.resize(size_t(room) * size_t(outputChannels_));
    uint8_t* out[] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
    const int made = swr_convert(
        resampler_.get(), out, room, const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    if (made <= 0)
        return;
    chunk.samples.resize(size_t(made) * size_t(outputChannels_));
    const int64_t pts = frame.best_effort_timestamp;
    // A frame without a timestamp starts where the one before it ended: 1024 samples at 48000 Hz
    // move nextUs_ on by 21333 us.
    chunk.startUs = pts == AV_NOPTS_VALUE ? nextUs_ : source_.soundTimeUs(pts);
    nextUs_ = chunk.startUs + int64_t(made) * 1000000 / outputRate_;
    sound_.write(std::move(chunk), serial());
}

}  // namespace media
