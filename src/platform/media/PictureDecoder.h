#pragma once

#include "DecodedItems.h"
#include "StreamDecoder.h"

#include <optional>

namespace media {

class FilmSource;
class FrameQueue;

// Decodes a film's pictures into the frame queue, numbered by their time stamps. After an exact
// seek it hands over the picture on screen at the frame asked for first, and none before it;
// after a key-frame seek every picture from the key frame on. At the end of the file it tells
// the queue where the film's pictures end, counting chunks that only repeat a picture.
class PictureDecoder : public StreamDecoder {
public:
    PictureDecoder(const FilmSource& source, PacketQueue& packets, FrameQueue& frames);
    ~PictureDecoder() override;

private:
    void begin(const SeekRequest& seek) override;
    void packetRead(const AVPacket& packet) override;
    void decoded(AVFrame& frame) override;
    void end() override;

    const FilmSource& source_;
    FrameQueue& frames_;
    int64_t target_ = -1;  // the frame an exact seek is looking for, while it looks
    std::optional<VideoFrame> before_;
    int64_t lastIndex_ = -1;
    int64_t endIndex_ = 0;
};

}  // namespace media
