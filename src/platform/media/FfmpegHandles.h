/*
 * Wraps FFmpeg's C objects in unique_ptr types, so that leaving a scope or throwing frees them.
 * One deleter serves them all, picking the free function by pointer type.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace media {

// Owning handles for the FFmpeg objects, each freed by the library's own function.
struct FfmpegDeleter {
    // Most of these functions take the pointer's address and null it, which here touches only the
    // local parameter. This one also closes the input, so it suits contexts made by
    // avformat_open_input().
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
    void operator()(AVFrame* p) const { av_frame_free(&p); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(SwrContext* p) const { swr_free(&p); }
    // Takes the pointer itself, unlike the others.
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};

using FormatHandle = std::unique_ptr<AVFormatContext, FfmpegDeleter>;
using CodecHandle = std::unique_ptr<AVCodecContext, FfmpegDeleter>;
using FrameHandle = std::unique_ptr<AVFrame, FfmpegDeleter>;
using PacketHandle = std::unique_ptr<AVPacket, FfmpegDeleter>;
using ResamplerHandle = std::unique_ptr<SwrContext, FfmpegDeleter>;
using ScalerHandle = std::unique_ptr<SwsContext, FfmpegDeleter>;

// FFmpeg's words for one of its error codes.
inline std::string errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

}  // namespace media
