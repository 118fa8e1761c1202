#pragma once

#include "PacketQueue.h"
#include "SeekRequest.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace media {

class FilmSource;

// The film's reading thread: demuxes the file into the packet queues of the picture and the
// sound stream (nullptr: the sound is not played) until both hold enough, and carries out the
// seek requests, the newest first and the older ones never. post() and stop() may come from
// any thread; the source is read only here until stop().
class FilmReader {
public:
    FilmReader(FilmSource& source, PacketQueue& pictures, PacketQueue* sound);
    ~FilmReader();

    FilmReader(const FilmReader&) = delete;
    FilmReader& operator=(const FilmReader&) = delete;

    void start(SeekRequest first);
    void post(SeekRequest request);
    // Interrupts a read that waits, ends the thread and aborts the queues.
    void stop();

private:
    void run();
    void carryOut(const SeekRequest& request);
    void readOne();
    void mark(QueuedPacket::Kind kind);
    bool full() const;

    FilmSource& source_;
    PacketQueue& pictures_;
    PacketQueue* sound_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<SeekRequest> request_;
    bool stopping_ = false;
    SeekRequest current_;
    bool ended_ = false;
    std::thread thread_;
};

}  // namespace media
