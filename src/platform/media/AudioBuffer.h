#pragma once

#include "DecodedItems.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace media {

// The decoded sound waiting for the sound device, handed from the decoding thread to the one
// that feeds the device. Reading follows the film's clock: what was read is a gapless run of
// samples from the start time on, with silence where the film has no sound and without sound
// from before the place already read. It holds at most its capacity in samples.
class AudioBuffer {
public:
    explicit AudioBuffer(size_t capacitySamples);

    // Empties the buffer; the next sample read is the film's sound at startUs.
    void reset(int64_t startUs, int sampleRate, int channels);

    // Waits for room; false when the buffer was aborted (the sound is then dropped).
    bool write(AudioChunk chunk);
    // Wakes and refuses every write until reset().
    void abort();

    // Fills up to maxFrames sample frames (one sample per channel each); returns how many. Fewer
    // when the decoded sound runs out.
    size_t read(int16_t* out, size_t maxFrames);
    // Throws away what is stored, where nobody will hear it.
    void drop();
    // Film time of the next sample read.
    int64_t readTimeUs() const;
    size_t storedSamples() const;

private:
    int64_t frameOf(int64_t timeUs) const;

    const size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<AudioChunk> chunks_;
    size_t frontUsed_ = 0;  // samples of the first chunk already read or dropped
    size_t stored_ = 0;
    int64_t startUs_ = 0;
    int64_t readFrames_ = 0;
    int sampleRate_ = 1;
    int channels_ = 1;
    bool aborted_ = false;
};

}  // namespace media
