#include "AudioBuffer.h"

#include <algorithm>
#include <cstring>

namespace media {
namespace {
// Time stamps of sound are rarely exact to the sample; smaller differences are not gaps.
constexpr int64_t toleranceUs = 20000;
}  // namespace

AudioBuffer::AudioBuffer(size_t capacitySamples) : capacity_(std::max<size_t>(capacitySamples, 1)) {}

void AudioBuffer::reset(int64_t startUs, int sampleRate, int channels)
{
    std::lock_guard lock(mutex_);
    chunks_.clear();
    frontUsed_ = 0;
    stored_ = 0;
    startUs_ = startUs;
    readFrames_ = 0;
    sampleRate_ = std::max(sampleRate, 1);
    channels_ = std::max(channels, 1);
    aborted_ = false;
}

bool AudioBuffer::write(AudioChunk chunk)
{
    std::unique_lock lock(mutex_);
    // An empty buffer takes any chunk, so one larger than the capacity cannot stop the film.
    room_.wait(lock, [&] { return aborted_ || stored_ == 0 || stored_ + chunk.samples.size() <= capacity_; });
    if (aborted_)
        return false;
    stored_ += chunk.samples.size();
    chunks_.push_back(std::move(chunk));
    return true;
}

void AudioBuffer::abort()
{
    {
        std::lock_guard lock(mutex_);
        aborted_ = true;
    }
    room_.notify_all();
}

int64_t AudioBuffer::frameOf(int64_t timeUs) const
{
    return (timeUs - startUs_) * sampleRate_ / 1000000;
}

size_t AudioBuffer::read(int16_t* out, size_t maxFrames)
{
    const int64_t tolerance = toleranceUs * sampleRate_ / 1000000;
    size_t done = 0;
    {
        std::lock_guard lock(mutex_);
        while (done < maxFrames && !chunks_.empty()) {
            const AudioChunk& chunk = chunks_.front();
            const size_t chunkFrames = chunk.samples.size() / size_t(channels_);
            const int64_t chunkStart = frameOf(chunk.startUs) + int64_t(frontUsed_);
            const size_t wanted = maxFrames - done;
            if (frontUsed_ == 0 && chunkStart > readFrames_ + (readFrames_ == 0 ? 0 : tolerance)) {
                // The film is silent until this chunk begins.
                const size_t silence = std::min<size_t>(size_t(chunkStart - readFrames_), wanted);
                std::memset(out + done * size_t(channels_), 0, silence * size_t(channels_) * sizeof(int16_t));
                done += silence;
                readFrames_ += int64_t(silence);
                continue;
            }
            size_t used = 0;
            if (frontUsed_ == 0 && chunkStart < readFrames_ - (readFrames_ == 0 ? 0 : tolerance)) {
                // Sound from before what was already played: drop that part.
                used = std::min<size_t>(size_t(readFrames_ - chunkStart), chunkFrames);
            } else {
                used = std::min(wanted, chunkFrames - frontUsed_);
                std::memcpy(out + done * size_t(channels_), chunk.samples.data() + frontUsed_ * size_t(channels_),
                            used * size_t(channels_) * sizeof(int16_t));
                done += used;
                readFrames_ += int64_t(used);
            }
            frontUsed_ += used;
            stored_ -= used * size_t(channels_);
            if (frontUsed_ == chunkFrames) {
                stored_ -= chunk.samples.size() - chunkFrames * size_t(channels_);
                chunks_.pop_front();
                frontUsed_ = 0;
            }
        }
    }
    room_.notify_all();
    return done;
}

void AudioBuffer::drop()
{
    {
        std::lock_guard lock(mutex_);
        chunks_.clear();
        frontUsed_ = 0;
        stored_ = 0;
    }
    room_.notify_all();
}

int64_t AudioBuffer::readTimeUs() const
{
    std::lock_guard lock(mutex_);
    return startUs_ + readFrames_ * 1000000 / sampleRate_;
}

size_t AudioBuffer::storedSamples() const
{
    std::lock_guard lock(mutex_);
    return stored_;
}

}  // namespace media
