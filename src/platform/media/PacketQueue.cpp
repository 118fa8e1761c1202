/*
 * Queues packets and marks in order, keeping running totals of bytes and duration beside them.
 * push() and pop() adjust the totals, flush() clears them, and full() reads the duration; abort()
 * ends every wait in pop().
 */
#include "PacketQueue.h"

namespace media {
namespace {
constexpr int64_t kEnoughUs = 1000000;
constexpr size_t kEnoughPackets = 25;
}  // namespace

void PacketQueue::push(QueuedPacket entry, int64_t durationUs)
{
    {
        std::lock_guard lock(mutex_);
        if (aborted_)
            return;
        // Start and end marks carry no packet and add no bytes.
        bytes_ += entry.packet ? entry.packet->size : 0;
        durationUs_ += durationUs;
        // The duration is kept with the entry so that pop() subtracts exactly what was added.
        entries_.push_back({std::move(entry), durationUs});
    }
    filled_.notify_one();
}

std::optional<QueuedPacket> PacketQueue::pop()
{
    std::unique_lock lock(mutex_);
    filled_.wait(lock, [this] { return aborted_ || !entries_.empty(); });
    if (aborted_)
        return std::nullopt;
    Entry entry = std::move(entries_.front());
    entries_.pop_front();
    bytes_ -= entry.queued.packet ? entry.queued.packet->size : 0;
    durationUs_ -= entry.durationUs;
    return std::move(entry.queued);
}

void PacketQueue::flush()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = 0;
    durationUs_ = 0;
}

void PacketQueue::abort()
{
    {
        std::lock_guard lock(mutex_);
        aborted_ = true;
        entries_.clear();
    }
    filled_.notify_all();
}

bool PacketQueue::full() const
{
    std::lock_guard lock(mutex_);
    // Both limits must be met: 25 packets of 20 ms make only half a second, so the queue is not
    // full until the 50th.
    return entries_.size() >= kEnoughPackets && durationUs_ >= kEnoughUs;
}

int64_t PacketQueue::bytes() const
{
    std::lock_guard lock(mutex_);
    return bytes_;
}

}  // namespace media
