#include "FrameQueue.h"

#include <algorithm>

namespace media {

FrameQueue::FrameQueue(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {}

void FrameQueue::setCapacity(size_t capacity)
{
    {
        std::lock_guard lock(mutex_);
        capacity_ = std::max<size_t>(capacity, 1);
    }
    room_.notify_all();
}

bool FrameQueue::push(VideoFrame frame)
{
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return aborted_ || frames_.size() < capacity_; });
    if (aborted_)
        return false;
    frames_.push_back(std::move(frame));
    return true;
}

void FrameQueue::finish()
{
    std::lock_guard lock(mutex_);
    finished_ = true;
}

void FrameQueue::abort()
{
    {
        std::lock_guard lock(mutex_);
        aborted_ = true;
    }
    room_.notify_all();
}

void FrameQueue::clear()
{
    std::lock_guard lock(mutex_);
    frames_.clear();
    finished_ = false;
    aborted_ = false;
}

std::optional<VideoFrame> FrameQueue::takeDue(int64_t index)
{
    std::optional<VideoFrame> due;
    {
        std::lock_guard lock(mutex_);
        while (!frames_.empty() && frames_.front().index <= index) {
            due = std::move(frames_.front());
            frames_.pop_front();
        }
    }
    if (due)
        room_.notify_all();
    return due;
}

bool FrameQueue::atEnd() const
{
    std::lock_guard lock(mutex_);
    return finished_ && frames_.empty();
}

size_t FrameQueue::size() const
{
    std::lock_guard lock(mutex_);
    return frames_.size();
}

}  // namespace media
