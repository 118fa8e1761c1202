/*
 * Queues decoded sound chunks and reads them out as a continuous run placed by film time. One
 * mutex guards all the changing state, and writers wait on room_ until reading, skipping, a
 * restart or an abort lets them go on. The read position is startUs_ plus readFrames_ at the
 * sample rate. Capacity and stored_ count single samples, while frontUsed_ and readFrames_ count
 * frames of one sample per channel.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cstring>

namespace media {
namespace {
// Time stamps of sound are rarely exact to the sample; smaller differences are not gaps.
constexpr int64_t kToleranceUs = 20000;
}  // namespace

AudioBuffer::AudioBuffer(size_t capacitySamples)
    : capacity_(std::max<size_t>(capacitySamples, 1))
{
}

void AudioBuffer::setFormat(int sampleRate, int channels)
{
    // The old chunks go first because their sizes only make sense with the old channel count. The
    // lower bound of 1 keeps the later divisions by rate and channels valid.
    std::lock_guard lock(mutex_);
    clearLocked();
    sampleRate_ = std::max(sampleRate, 1);
    channels_ = std::max(channels, 1);
}

int AudioBuffer::sampleRate() const
{
    std::lock_guard lock(mutex_);
    return sampleRate_;
}

int AudioBuffer::channels() const
{
    std::lock_guard lock(mutex_);
    return channels_;
}

void AudioBuffer::clearLocked()
{
    chunks_.clear();
    frontUsed_ = 0;
    stored_ = 0;
    startUs_ = 0;
    readFrames_ = 0;
    started_ = false;
    endUs_.reset();
}

void AudioBuffer::restart(uint64_t serial, int64_t wantedFromUs)
{
    {
        std::lock_guard lock(mutex_);
        clearLocked();
        serial_ = serial;
        wantedFromUs_ = wantedFromUs;
    }
    // Wakes a writer still waiting with the old serial, so that it sees the change and gives up.
    room_.notify_all();
}

void AudioBuffer::start(int64_t startUs)
{
    std::lock_guard lock(mutex_);
    startUs_ = startUs;
    readFrames_ = 0;
    started_ = true;
}

void AudioBuffer::pause()
{
    std::lock_guard lock(mutex_);
    // startUs_ and readFrames_ stay, so the read time still tells where reading stopped.
    started_ = false;
}

void AudioBuffer::skipTo(int64_t timeUs)
{
    {
        std::lock_guard lock(mutex_);
        // Only moves forward: a time at or before the read position changes nothing.
        if (!started_ || timeUs <= readTimeLocked())
            return;
        // Making the new time frame 0 also turns off the tolerance in read(), so the next sound is
        // cut exactly there.
        startUs_ = timeUs;
        readFrames_ = 0;
        // Whole chunks are let go at once, so the decoder has room to go on.
        while (!chunks_.empty()) {
            const AudioChunk& chunk = chunks_.front();
            const size_t frames = chunk.samples.size() / size_t(channels_);
            // A chunk reaching past the new start stays whole. After a skip to 2.0 s, one covering
            // 1.5 to 1.9 s goes, while one covering 1.9 to 2.1 s stays and read() drops its first
            // 0.1 s.
            if (frameOf(chunk.startUs) + int64_t(frames) > 0)
                break;
            // The frames already used were taken off stored_ when they were read, so only the rest
            // is subtracted.
            stored_ -= chunk.samples.size() - frontUsed_ * size_t(channels_);
            chunks_.pop_front();
            frontUsed_ = 0;
        }
    }
    room_.notify_all();
}

bool AudioBuffer::write(AudioChunk chunk, uint64_t serial)
{
    std::unique_lock lock(mutex_);
    // Sound that ends by the wanted time counts as taken though it is not stored. The test comes
    // before the wait, so such a chunk never blocks the decoder.
    if (serial == serial_ && !aborted_
        && chunk.startUs + int64_t(chunk.samples.size() / size_t(channels_)) * 1000000 / sampleRate_
            <= wantedFromUs_)
        return true;
    // An empty buffer takes any chunk, so one larger than the capacity cannot stop the film.
    room_.wait(lock, [&] {
        return aborted_ || serial != serial_ || stored_ == 0 || stored_ + chunk.samples.size() <= capacity_;
    });
    // The wait may have ended through an abort or a new serial rather than through room, so both
    // are checked again.
    if (aborted_ || serial != serial_)
        return false;
    stored_ += chunk.samples.size();
    chunks_.push_back(std::move(chunk));
    return true;
}

void AudioBuffer::finish(uint64_t serial)
{
    std::lock_guard lock(mutex_);
    // A late finish from before a seek must not end the new sound.
    if (serial != serial_)
        return;
    // With nothing stored, the sound ends where reading has got to; otherwise it ends with the
    // last chunk.
    int64_t end = readTimeLocked();
    if (!chunks_.empty()) {
        const AudioChunk& last = chunks_.back();
        end = last.startUs + int64_t(last.samples.size() / size_t(channels_)) * 1000000 / sampleRate_;
    }
    endUs_ = end;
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
    // Counts frames from the start time, so a chunk that begins before it gets a negative number.
    return (timeUs - startUs_) * sampleRate_ / 1000000;
}

int64_t AudioBuffer::readTimeLocked() const
{
    return startUs_ + readFrames_ * 1000000 / sampleRate_;
}

// Builds the output piece by piece: each pass adds silence, copies samples or drops stale ones,
// and it stops when the output is full or the chunks run out. Only silence and copied samples move
// readFrames_; dropped samples do not.
AudioBuffer::Read AudioBuffer::read(int16_t* out, size_t maxFrames)
{
    Read result;
    {
        std::lock_guard lock(mutex_);
        // The layout is read with the samples: a new film may set it while the device pulls.
        const size_t channels = size_t(channels_);
        // At 48000 Hz this is 960 frames.
        const int64_t tolerance = kToleranceUs * sampleRate_ / 1000000;
        // Taken before the loop, so the time returned is that of the first frame handed out.
        result = {0, readTimeLocked(), serial_, started_};
        if (!started_)
            return result;
        size_t& done = result.frames;
        while (done < maxFrames) {
            const size_t wanted = maxFrames - done;
            if (chunks_.empty()) {
                if (!endUs_)
                    break;  // the decoder is behind
                // After the end of the film's sound the film is silent.
                std::memset(out + done * channels, 0, wanted * channels * sizeof(int16_t));
                done += wanted;
                readFrames_ += int64_t(wanted);
                break;
            }
            const AudioChunk& chunk = chunks_.front();
            const size_t chunkFrames = chunk.samples.size() / channels;
            const int64_t at = frameOf(chunk.startUs) + int64_t(frontUsed_);
            // The very first frame is placed exactly; after that, small differences are ignored so
            // they do not cause clicks of silence or cuts.
            const int64_t slack = readFrames_ == 0 ? 0 : tolerance;
            size_t used = 0;
            // With 3000 frames read at 48000 Hz, a chunk at frame 5000 is preceded by 2000 frames
            // of silence, while one at 3500 is within the tolerance and follows directly. A chunk
            // already begun is never interrupted.
            if (frontUsed_ == 0 && at > readFrames_ + slack) {
                // The film is silent until this chunk begins.
                const size_t silence = std::min<size_t>(size_t(at - readFrames_), wanted);
                std::memset(out + done * channels, 0, silence * channels * sizeof(int16_t));
                done += silence;
                readFrames_ += int64_t(silence);
                continue;
            }
            if (at < readFrames_ - slack) {
                // Sound from before what was already read: drop that part.
                used = std::min<size_t>(size_t(readFrames_ - at), chunkFrames - frontUsed_);
            } else {
                used = std::min(wanted, chunkFrames - frontUsed_);
                std::memcpy(out + done * channels, chunk.samples.data() + frontUsed_ * channels,
                    used * channels * sizeof(int16_t));
                done += used;
                readFrames_ += int64_t(used);
            }
            frontUsed_ += used;
            stored_ -= used * channels;
            if (frontUsed_ == chunkFrames) {
                // Takes off leftover samples that do not fill a whole frame, so stored_ returns to
                // 0 when the queue is empty.
                stored_ -= chunk.samples.size() - chunkFrames * channels;
                chunks_.pop_front();
                frontUsed_ = 0;
            }
        }
    }
    // Notified after the lock is released, so a woken writer can take the mutex at once.
    room_.notify_all();
    return result;
}

std::optional<int64_t> AudioBuffer::endUs() const
{
    std::lock_guard lock(mutex_);
    return endUs_;
}

int64_t AudioBuffer::readTimeUs() const
{
    std::lock_guard lock(mutex_);
    return readTimeLocked();
}

size_t AudioBuffer::storedSamples() const
{
    std::lock_guard lock(mutex_);
    return stored_;
}

}  // namespace media
