#pragma once

#include "DecodedItems.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace media {

// The decoded pictures waiting for their time on screen, handed from the decoding thread to
// the one that shows them. It holds at most its capacity, so a film of any length takes the
// same memory: the decoding thread waits while it is full.
class FrameQueue {
public:
    explicit FrameQueue(size_t capacity);
    void setCapacity(size_t capacity);

    // Waits for room; false when the queue was aborted (the picture is then dropped).
    bool push(VideoFrame frame);
    // No pictures come after those in the queue.
    void finish();
    // Wakes and refuses every push until clear().
    void abort();
    // Empties the queue and takes back finish() and abort().
    void clear();

    // The latest picture whose frame number is at most the given one; earlier ones, whose time
    // has passed, are dropped with it.
    std::optional<VideoFrame> takeDue(int64_t index);
    // Finished and empty.
    bool atEnd() const;
    size_t size() const;

private:
    size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<VideoFrame> frames_;
    bool finished_ = false;
    bool aborted_ = false;
};

}  // namespace media
