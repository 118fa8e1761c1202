#pragma once

#include "DecodedItems.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace media {

// The decoded sound waiting for the sound device, handed from the sound decoder to the thread
// the device pulls it on. It holds the sound of one seek (one serial) and refuses any other.
// Reading follows the film's clock: from start() on, what is read is a gapless run of samples
// from the start time on, with silence where the film has no sound (also after the end of its
// sound) and without sound from before the place already read. It holds at most its capacity
// in samples. Every call may come from any thread.
class AudioBuffer {
public:
    explicit AudioBuffer(size_t capacitySamples);

    void setFormat(int sampleRate, int channels);
    int sampleRate() const;
    int channels() const;
    // Empties the buffer for the sound of the given serial; nothing is read until start().
    // Sound that ends before wantedFromUs is let go as it comes, so that the decoder need not
    // wait with it while the pictures are decoded up to a far frame.
    void restart(uint64_t serial, int64_t wantedFromUs = INT64_MIN);
    // The next sample read is the film's sound at startUs.
    void start(int64_t startUs);
    // Nothing is read until the next start(); what is stored stays.
    void pause();
    // Takes reading forward to the given film time, throwing away the sound before it, which
    // nobody will hear (the device has stopped taking sound).
    void skipTo(int64_t timeUs);

    // Waits for room; false when the sound is refused (another serial, or aborted).
    bool write(AudioChunk chunk, uint64_t serial);
    // The sound of the serial ends with what was written.
    void finish(uint64_t serial);
    // Wakes and refuses every write from now on.
    void abort();

    struct Read {
        size_t frames = 0;  // sample frames (one sample per channel) read
        int64_t startUs = 0;  // the film time of the first of them
        uint64_t serial = 0;
        bool started = false;  // false: paused or not started, nothing was read
    };
    // Fills up to maxFrames sample frames; fewer when the decoded sound runs out before its end.
    Read read(int16_t* out, size_t maxFrames);

    // The film time where the sound ends, once it is finished.
    std::optional<int64_t> endUs() const;
    int64_t readTimeUs() const;
    size_t storedSamples() const;

private:
    int64_t frameOf(int64_t timeUs) const;
    int64_t readTimeLocked() const;
    void clearLocked();

    const size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<AudioChunk> chunks_;
    size_t frontUsed_ = 0;  // sample frames of the first chunk already read or dropped
    size_t stored_ = 0;
    int64_t startUs_ = 0;
    int64_t readFrames_ = 0;
    int sampleRate_ = 1;
    int channels_ = 1;
    uint64_t serial_ = 0;
    int64_t wantedFromUs_ = INT64_MIN;
    bool started_ = false;
    std::optional<int64_t> endUs_;
    bool aborted_ = false;
};

}  // namespace media
