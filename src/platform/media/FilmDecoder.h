#pragma once

#include "DecodedItems.h"
#include "FfmpegHandles.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace media {

// Reads one film with FFmpeg: its pictures with their frame numbers and, when asked, its sound
// as 16-bit samples. Used by one thread at a time. Damaged data is skipped where the codecs can
// go on, and a file that breaks off ends where it breaks.
class FilmDecoder {
public:
    // FilmError when the file cannot be read as a film or holds no pictures we can decode.
    explicit FilmDecoder(const std::string& path);
    ~FilmDecoder();

    FilmDecoder(const FilmDecoder&) = delete;
    FilmDecoder& operator=(const FilmDecoder&) = delete;

    // The film's own frame count and rate (for AVI files those of the file's header).
    int64_t frameCount() const { return frameCount_; }
    AVRational frameRate() const { return frameRate_; }
    int64_t frameTimeUs(int64_t index) const;
    // The frame on screen at the given film time.
    int64_t frameAt(int64_t timeUs) const;

    bool hasAudio() const { return audio_ != nullptr; }
    int audioSampleRate() const;
    int audioChannels() const;

    // Sound is decoded into this layout from now on; 0 channels leaves it undecoded.
    void setAudioOutput(int sampleRate, int channels);

    // The next picture or piece of sound in the order of the file; nothing at the end.
    std::optional<DecodedItem> next();

    // Goes to the given frame and returns its picture: the picture on screen at that frame,
    // decoded from the key frame before it. What follows comes from next(), the sound from the
    // frame's time on. Nothing when no picture at all can be decoded there.
    std::optional<VideoFrame> seek(int64_t frame);

private:
    void openVideo();
    void openAudio();
    bool seekFile(int64_t frame);
    void readPacket();
    void decode(AVCodecContext* codec, const AVPacket* packet);
    void emitPicture();
    void emitSound();
    bool prepareResampler(const AVFrame& frame);

    FormatHandle format_;
    CodecHandle video_;
    CodecHandle audio_;
    PacketHandle packet_;
    FrameHandle frame_;
    ResamplerHandle resampler_;
    AVChannelLayout resamplerInput_{};
    int resamplerInputRate_ = 0;
    int resamplerInputFormat_ = -1;

    int videoIndex_ = -1;
    int audioIndex_ = -1;
    int64_t videoStartPts_ = 0;
    int64_t videoStartUs_ = 0;
    int64_t frameCount_ = 0;
    AVRational frameRate_{25, 1};
    int outputRate_ = 0;
    int outputChannels_ = 0;

    int64_t lastIndex_ = -1;
    int64_t nextSoundUs_ = 0;
    bool finished_ = false;
    std::deque<DecodedItem> pending_;
};

}  // namespace media
