#pragma once

#include "FfmpegHandles.h"

#include "platform/files/Result.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace media {

// One film file opened with FFmpeg: its picture stream and, where it can be decoded, its sound
// stream, with their codecs, and the film's frame numbering. Frame numbers come from the
// picture stream's own time base and the rate of the file's header, so a frame's number and its
// time always agree. Reading and seeking belong to one thread (the film's reading thread); each
// codec belongs to the thread that decodes its stream; interrupt() may come from any thread.
class FilmSource {
public:
    // path: the file name as the file system holds its bytes. Refused when the file cannot be
    // read as a film or holds no pictures we can decode; the caller logs the refusal.
    static files::Result<std::unique_ptr<FilmSource>> open(const std::string& path);

    FilmSource(const FilmSource&) = delete;
    FilmSource& operator=(const FilmSource&) = delete;

    int64_t frameCount() const { return frameCount_; }
    AVRational frameRate() const { return frameRate_; }
    int64_t frameTimeUs(int64_t index) const;
    // The frame on screen at the given film time.
    int64_t frameAt(int64_t timeUs) const;
    // The frame number of a picture stream time stamp, and the film time of a sound one.
    int64_t frameOfPts(int64_t pts) const;
    int64_t soundTimeUs(int64_t pts) const;
    // A picture stream duration in frames.
    int64_t framesOf(int64_t duration) const;
    // How much of the film a packet holds; a guess of a fiftieth of a second when the file
    // does not say.
    int64_t durationUs(const AVPacket& packet) const;

    int videoStream() const { return videoIndex_; }
    int audioStream() const { return audioIndex_; }
    AVCodecContext* videoCodec() const { return video_.get(); }
    AVCodecContext* audioCodec() const { return audio_.get(); }
    bool hasAudio() const { return audio_ != nullptr; }

    // Moves the reading to the key frame at or before the frame (exact) or to the key frame
    // nearest to it; false when the file cannot seek at all.
    bool seek(int64_t frame, bool exact);
    // av_read_frame: 0, or a negative error at the end, where the file breaks off, or after
    // interrupt().
    int read(AVPacket* packet);
    // Makes a read that waits (a scratched or removed disc) give up; for closing the film.
    void interrupt() { interrupted_ = true; }

private:
    FilmSource() = default;
    files::Result<void> load(const std::string& path);
    static int interruptRequested(void* source);
    // The time stamp of the key frame nearest to the given one, as far as the file's index tells.
    int64_t nearestKeyFrame(int64_t pts) const;
    void openVideo();
    void openAudio();

    std::atomic<bool> interrupted_{false};
    FormatHandle format_;
    CodecHandle video_;
    CodecHandle audio_;
    int videoIndex_ = -1;
    int audioIndex_ = -1;
    AVRational videoTimeBase_{1, 25};
    int64_t videoStartPts_ = 0;
    int64_t videoStartUs_ = 0;
    int64_t frameCount_ = 0;
    AVRational frameRate_{25, 1};
};

}  // namespace media
