/*
 * Answers each pull with whole sample frames, the buffer's sound first and zeros for the rest, and
 * enters both parts in the timeline in the order they were handed out. played() looks the device's
 * progress up there and publishes the result for heard(). The mutex guards only that result, so
 * readData() and played() must run on the same thread.
 */
#include "SoundFeed.h"

#include "AudioBuffer.h"

#include <cstring>

namespace media {
SoundFeed::SoundFeed(AudioBuffer& buffer, const QAudioFormat& format, std::function<int64_t()> now)
    : buffer_(buffer)
    , format_(format)
    , now_(std::move(now))
    , timeline_(format.sampleRate())
{
}

qint64 SoundFeed::bytesAvailable() const
{
    // There is always sound, if only silence.
    return format_.bytesForDuration(1000000) + QIODevice::bytesAvailable();
}

qint64 SoundFeed::readData(char* data, qint64 maxSize)
{
    const int frameBytes = format_.bytesPerFrame();
    if (frameBytes <= 0 || maxSize < frameBytes)
        return 0;
    const size_t frames = size_t(maxSize / frameBytes);
    const AudioBuffer::Read read = buffer_.read(reinterpret_cast<int16_t*>(data), frames);
    std::memset(data + read.frames * size_t(frameBytes), 0, (frames - read.frames) * size_t(frameBytes));
    if (!read.started) {
        timeline_.add(int64_t(frames), std::nullopt);
    } else {
        // At 48000 Hz, 480 frames read from 2000000 us end at 2010000 us, and the silence after
        // them holds that time.
        const int64_t readEndUs = read.startUs + int64_t(read.frames) * 1000000 / format_.sampleRate();
        timeline_.add(int64_t(read.frames), SoundTimeline::Mark{read.serial, read.startUs, true});
        // Sound the decoder has not yet made: the film waits for it.
        timeline_.add(int64_t(frames - read.frames), SoundTimeline::Mark{read.serial, readEndUs, false});
    }
    return qint64(frames) * frameBytes;
}

qint64 SoundFeed::writeData(const char*, qint64)
{
    return -1;
}

void SoundFeed::played(int64_t deviceUs)
{
    const int64_t frame = deviceUs * format_.sampleRate() / 1000000;
    const std::optional<SoundTimeline::Mark> mark = timeline_.at(frame);
    const int64_t now = now_();
    std::lock_guard lock(mutex_);
    if (!mark) {
        heard_.reset();
        return;
    }
    // A new serial counts as movement even when its place lies earlier in the film; a standing
    // time keeps its old stamp, from which Playback tells a stall.
    const bool moved = !heard_ || heard_->serial != mark->serial || mark->filmUs > heard_->filmUs;
    const int64_t movedAt = moved ? now : heard_->movedAtUs;
    heard_ = Heard{mark->serial, mark->filmUs, now, movedAt, mark->advancing};
}

std::optional<SoundFeed::Heard> SoundFeed::heard() const
{
    std::lock_guard lock(mutex_);
    return heard_;
}

}  // namespace media
