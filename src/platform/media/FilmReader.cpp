#include "FilmReader.h"

#include "FilmSource.h"

#include <chrono>

namespace media {
namespace {
// Both queues together never hold more than this, however the streams are interleaved.
constexpr int64_t kMostBytes = 16 * 1024 * 1024;
constexpr auto kRecheck = std::chrono::milliseconds(10);
}  // namespace

FilmReader::FilmReader(FilmSource& source, PacketQueue& pictures, PacketQueue* sound)
    : source_(source)
    , pictures_(pictures)
    , sound_(sound)
{
}

FilmReader::~FilmReader()
{
    stop();
}

void FilmReader::start(SeekRequest first)
{
    request_ = first;
    thread_ = std::thread([this] { run(); });
}

void FilmReader::post(SeekRequest request)
{
    {
        std::lock_guard lock(mutex_);
        request_ = request;
    }
    wake_.notify_all();
}

void FilmReader::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    source_.interrupt();
    wake_.notify_all();
    pictures_.abort();
    if (sound_)
        sound_->abort();
    if (thread_.joinable())
        thread_.join();
}

bool FilmReader::full() const
{
    const int64_t bytes = pictures_.bytes() + (sound_ ? sound_->bytes() : 0);
    return bytes >= kMostBytes || (pictures_.full() && (!sound_ || sound_->full()));
}

void FilmReader::run()
{
    for (;;) {
        std::optional<SeekRequest> request;
        {
            std::unique_lock lock(mutex_);
            // Waits while there is nothing to read, or the decoders have enough to go on; the
            // decoders take packets without telling, so it looks again every few milliseconds.
            wake_.wait_for(lock, kRecheck, [this] { return stopping_ || request_ || !(ended_ || full()); });
            if (stopping_)
                return;
            request.swap(request_);
        }
        if (request)
            carryOut(*request);
        else if (!ended_ && !full())
            readOne();
    }
}

void FilmReader::carryOut(const SeekRequest& request)
{
    current_ = request;
    pictures_.flush();
    if (sound_)
        sound_->flush();
    source_.seek(request.frame, request.exact);
    ended_ = false;
    mark(QueuedPacket::qpStart);
}

void FilmReader::mark(QueuedPacket::Kind kind)
{
    pictures_.push({kind, current_, nullptr}, 0);
    if (sound_)
        sound_->push({kind, current_, nullptr}, 0);
}

void FilmReader::readOne()
{
    PacketHandle packet(av_packet_alloc());
    if (!packet || source_.read(packet.get()) < 0) {
        // The end of the file, or the place where it breaks off.
        ended_ = true;
        mark(QueuedPacket::qpEnd);
        return;
    }
    const int64_t durationUs = source_.durationUs(*packet);
    if (packet->stream_index == source_.videoStream())
        pictures_.push({QueuedPacket::qpData, current_, std::move(packet)}, durationUs);
    else if (sound_ && packet->stream_index == source_.audioStream())
        sound_->push({QueuedPacket::qpData, current_, std::move(packet)}, durationUs);
}

}  // namespace media
