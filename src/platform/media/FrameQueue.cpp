/*
 * Passes numbered pictures between threads under one mutex, with the condition variable room_
 * waking a push that waits. restart() sets the serial that push() and finish() must match; the
 * take methods remove pictures from the front and make room.
 */
#include "FrameQueue.h"

#include <algorithm>

namespace media {

FrameQueue::FrameQueue(size_t capacity)
    : capacity_(std::max<size_t>(capacity, 1))
{
}

void FrameQueue::restart(uint64_t serial)
{
    {
        std::lock_guard lock(mutex_);
        frames_.clear();
        serial_ = serial;
        endIndex_.reset();
    }
    // A push still waiting with the old serial has to wake up and be refused.
    room_.notify_all();
}

bool FrameQueue::push(VideoFrame frame, uint64_t serial)
{
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return aborted_ || serial != serial_ || frames_.size() < capacity_; });
    // Checked again after the wait, since a restart or an abort may be what ended it.
    if (aborted_ || serial != serial_)
        return false;
    frames_.push_back(std::move(frame));
    return true;
}

void FrameQueue::finish(uint64_t serial, int64_t endIndex)
{
    std::lock_guard lock(mutex_);
    // A late finish from before a restart must not end the new run.
    if (serial == serial_)
        endIndex_ = endIndex;
}

void FrameQueue::abort()
{
    {
        std::lock_guard lock(mutex_);
        aborted_ = true;
    }
    room_.notify_all();
}

std::optional<VideoFrame> FrameQueue::takeFirst()
{
    std::optional<VideoFrame> first;
    {
        std::lock_guard lock(mutex_);
        if (frames_.empty())
            return std::nullopt;
        first = std::move(frames_.front());
        frames_.pop_front();
    }
    room_.notify_all();
    return first;
}

std::optional<VideoFrame> FrameQueue::takeDue(int64_t index)
{
    std::optional<VideoFrame> due;
    {
        std::lock_guard lock(mutex_);
        // With frames 3, 4 and 5 queued, index 4 drops 3, returns 4 and leaves 5.
        while (!frames_.empty() && frames_.front().index <= index) {
            due = std::move(frames_.front());
            frames_.pop_front();
        }
    }
    if (due)
        room_.notify_all();
    return due;
}

std::optional<VideoFrame> FrameQueue::takeAt(int64_t index)
{
    {
        std::lock_guard lock(mutex_);
        const auto after = std::find_if(
            frames_.begin(), frames_.end(), [&](const VideoFrame& f) { return f.index > index; });
        // With 10 and 12 queued, 11 gives 10 because 12 proves nothing lies between. 9 gives
        // nothing, and 12 gives nothing until finish() has been called.
        if (after == frames_.begin() || (after == frames_.end() && !endIndex_))
            return std::nullopt;
    }
    // Called after the lock is released, as takeDue() locks the same mutex, which is not
    // recursive.
    return takeDue(index);
}

bool FrameQueue::atEnd() const
{
    std::lock_guard lock(mutex_);
    return endIndex_ && frames_.empty();
}

std::optional<int64_t> FrameQueue::endIndex() const
{
    std::lock_guard lock(mutex_);
    return endIndex_;
}

size_t FrameQueue::size() const
{
    std::lock_guard lock(mutex_);
    return frames_.size();
}

}  // namespace media
