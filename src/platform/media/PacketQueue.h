#pragma once

#include "FfmpegHandles.h"
#include "SeekRequest.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace media {

// What the reading thread hands to the decoder of one stream: a packet, or a mark that the
// stream starts anew after a seek, or that it ends.
struct QueuedPacket {
    enum Kind { qpData, qpStart, qpEnd };
    Kind kind = qpData;
    SeekRequest seek;  // the request the packet was read for
    PacketHandle packet;  // qpData only
};

// The packets of one stream between the reading thread and its decoder. Pushing never waits:
// the reading thread asks full() and waits on its own, so that a seek request can wake it.
class PacketQueue {
public:
    void push(QueuedPacket entry, int64_t durationUs);
    // Waits for an entry; nothing once aborted.
    std::optional<QueuedPacket> pop();
    // Drops every entry (a seek left them behind).
    void flush();
    void abort();

    // Holds at least a second of the stream and a few packets.
    bool full() const;
    int64_t bytes() const;

private:
    struct Entry {
        QueuedPacket queued;
        int64_t durationUs = 0;
    };

    mutable std::mutex mutex_;
    std::condition_variable filled_;
    std::deque<Entry> entries_;
    int64_t bytes_ = 0;
    int64_t durationUs_ = 0;
    bool aborted_ = false;
};

}  // namespace media
