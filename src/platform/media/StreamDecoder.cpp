#include "StreamDecoder.h"

#include "PacketQueue.h"

namespace media {

StreamDecoder::StreamDecoder(AVCodecContext& codec, PacketQueue& packets)
    : codec_(codec)
    , packets_(packets)
    , frame_(av_frame_alloc())
{
}

StreamDecoder::~StreamDecoder()
{
    join();
}

void StreamDecoder::start()
{
    thread_ = std::thread([this] { run(); });
}

void StreamDecoder::join()
{
    if (thread_.joinable())
        thread_.join();
}

void StreamDecoder::run()
{
    if (!frame_)
        return;
    try {
        while (std::optional<QueuedPacket> entry = packets_.pop()) {
            if (entry->kind == QueuedPacket::qpStart) {
                avcodec_flush_buffers(&codec_);
                serial_ = entry->seek.serial;
                begin(entry->seek);
            } else if (entry->seek.serial != serial_) {
                continue;  // read before a newer seek
            } else if (entry->kind == QueuedPacket::qpEnd) {
                decode(nullptr);
                end();
            } else {
                packetRead(*entry->packet);
                // An empty packet (a chunk that repeats the frame before it) holds nothing to
                // decode, and handed to the codec it would end the stream.
                if (entry->packet->size > 0)
                    decode(entry->packet.get());
            }
        }
    } catch (const std::exception&) {
        // Out of memory in the middle of a film: the stream ends where it got to.
    }
}

void StreamDecoder::decode(const AVPacket* packet)
{
    // A damaged packet is refused; the codec goes on with the next one.
    if (avcodec_send_packet(&codec_, packet) < 0 && packet)
        return;
    while (avcodec_receive_frame(&codec_, frame_.get()) == 0) {
        decoded(*frame_);
        av_frame_unref(frame_.get());
    }
}

}  // namespace media
