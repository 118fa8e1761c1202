#pragma once

#include "DecodedItems.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace media {

// The decoded pictures waiting for their time on screen, handed from the picture decoder to the
// window's thread. It holds the pictures of one seek (one serial) and refuses those of any
// other, so a picture decoded for a place the film has left never shows. It holds at most its
// capacity, so a film of any length takes the same memory: the decoder waits while it is full.
class FrameQueue {
public:
    explicit FrameQueue(size_t capacity);

    // Empties the queue for the pictures of the given serial.
    void restart(uint64_t serial);
    // Waits for room; false when the picture is refused (another serial, or aborted).
    bool push(VideoFrame frame, uint64_t serial);
    // No pictures of the serial come after those in the queue; the film's pictures end before
    // the frame endIndex.
    void finish(uint64_t serial, int64_t endIndex);
    // Wakes and refuses every push from now on.
    void abort();

    // The first picture waiting.
    std::optional<VideoFrame> takeFirst();
    // The latest picture whose frame number is at most the given one; earlier ones, whose time
    // has passed, are dropped with it.
    std::optional<VideoFrame> takeDue(int64_t index);
    // The picture on screen at the frame, when the queue can tell: it holds a picture at or
    // before the frame and one after it (or no more are coming). The pictures before it are
    // dropped with it.
    std::optional<VideoFrame> takeAt(int64_t index);
    // Finished and empty.
    bool atEnd() const;
    // Where the pictures end, once finished.
    std::optional<int64_t> endIndex() const;
    size_t size() const;

private:
    const size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<VideoFrame> frames_;
    uint64_t serial_ = 0;
    std::optional<int64_t> endIndex_;
    bool aborted_ = false;
};

}  // namespace media
