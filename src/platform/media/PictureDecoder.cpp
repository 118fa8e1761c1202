/*
 * Turns decoded frames into numbered pictures for the frame queue. begin() resets the state for a
 * seek, packetRead() tracks how far the packets reach, decoded() numbers and filters the pictures,
 * and end() hands over what is left.
 */
#include "PictureDecoder.h"

#include "FilmSource.h"
#include "FrameQueue.h"

#include <algorithm>

namespace media {

PictureDecoder::PictureDecoder(const FilmSource& source, PacketQueue& packets, FrameQueue& frames)
    : StreamDecoder(*source.videoCodec(), packets)
    , source_(source)
    , frames_(frames)
{
}

PictureDecoder::~PictureDecoder()
{
    // Called here because virtual calls from the base destructor would no longer reach this
    // class's overrides.
    join();
}

void PictureDecoder::begin(const SeekRequest& seek)
{
    target_ = seek.exact ? seek.frame : -1;
    before_.reset();
    lastIndex_ = -1;
    endIndex_ = 0;
}

void PictureDecoder::packetRead(const AVPacket& packet)
{
    // Falls back to the decoding stamp; a packet with neither leaves the end as it was.
    const int64_t pts = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (pts != AV_NOPTS_VALUE)
        endIndex_ = std::max(
            endIndex_, source_.frameOfPts(pts) + std::max<int64_t>(source_.framesOf(packet.duration), 1));
}

void PictureDecoder::decoded(AVFrame& frame)
{
    if (frame.width <= 0 || frame.height <= 0)
        return;
    const int64_t pts = frame.best_effort_timestamp;
    const int64_t index = pts == AV_NOPTS_VALUE ? lastIndex_ + 1 : source_.frameOfPts(pts);
    // Damaged time stamps must not send a picture back in time.
    lastIndex_ = std::max(index, lastIndex_ + 1);
    VideoFrame picture{FrameHandle(av_frame_alloc()), lastIndex_};
    if (!picture.picture)
        return;
    av_frame_move_ref(picture.picture.get(), &frame);

    if (target_ >= 0) {
        if (picture.index < target_) {
            // In an exact seek to 100 with pictures at 98, 99 and 102, 99 replaces 98 here; then
            // 102 arrives, and 99 is pushed ahead of it.
            before_ = std::move(picture);
            return;
        }
        // A frame number without a picture of its own repeats the one before it.
        if (picture.index > target_ && before_)
            frames_.push(std::move(*before_), serial());
        before_.reset();
        target_ = -1;
    }
    frames_.push(std::move(picture), serial());
}

void PictureDecoder::end()
{
    // The film ended before the target was reached, so the last picture held is shown.
    if (before_)
        frames_.push(std::move(*before_), serial());
    before_.reset();
    target_ = -1;
    frames_.finish(serial(), std::max(endIndex_, lastIndex_ + 1));
}

}  // namespace media
