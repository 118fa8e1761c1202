#pragma once

#include "FfmpegHandles.h"
#include "SeekRequest.h"

#include <cstdint>
#include <thread>

namespace media {

class PacketQueue;

// The thread that decodes one stream of a film: it takes the stream's packets from its queue,
// starts the codec anew at every seek mark, passes over packets read for an older seek, and
// drains the codec at the end of the file. What becomes of the decoded frames is the
// subclass's. The subclass's hooks run on this thread only.
class StreamDecoder {
public:
    StreamDecoder(AVCodecContext& codec, PacketQueue& packets);
    virtual ~StreamDecoder();

    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    void start();
    // Waits for the thread; the packet queue and the subclass's output must have been aborted
    // first, so that it is not waiting for either.
    void join();

protected:
    virtual void begin(const SeekRequest& seek) = 0;
    virtual void packetRead(const AVPacket&) { }
    virtual void decoded(AVFrame& frame) = 0;
    virtual void end() = 0;
    uint64_t serial() const { return serial_; }

private:
    void run();
    void decode(const AVPacket* packet);

    AVCodecContext& codec_;
    PacketQueue& packets_;
    FrameHandle frame_;
    uint64_t serial_ = 0;
    std::thread thread_;
};

}  // namespace media
