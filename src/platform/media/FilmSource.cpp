/*
 * Opens a film with FFmpeg, picks its picture stream and, if it can be decoded, a sound stream,
 * then seeks in the file and reads its packets. Frame numbers, film time in microseconds and the
 * streams' own time stamps are converted into each other through the frame rate, time base and
 * start found while opening. Film time zero is the start of the picture stream. Another thread can
 * break off a blocking read through the interrupt flag.
 */
#include "FilmSource.h"

#include "FilmRefusal.h"

#include "platform/core/Faults.h"

namespace media {
namespace {

constexpr AVRational kMicroseconds{1, 1000000};
// Above this a time base is no frame rate but a clock (as in containers other than AVI).
constexpr int kMostFramesPerSecond = 240;

// FFmpeg gives unknown rates a zero numerator or denominator, which the conversions could not
// divide by.
bool valid(AVRational r)
{
    return r.num > 0 && r.den > 0;
}

// Any failure gives null, and the caller decides what it means: load() refuses the film,
// openAudio() goes on without sound.
CodecHandle openCodec(const AVStream& stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        return nullptr;
    CodecHandle context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0)
        return nullptr;
    // Tells the decoder in which unit the packets' time stamps are counted.
    context->pkt_timebase = stream.time_base;
    // As many threads as the machine has, as the ffmpeg program uses.
    context->thread_count = 0;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return nullptr;
    return context;
}

}  // namespace

files::Result<std::unique_ptr<FilmSource>> FilmSource::open(const std::string& path)
{
    // Made before it loads: FFmpeg's interrupt callback holds its address from the start.
    std::unique_ptr<FilmSource> source(new FilmSource);
    if (files::Result<void> loaded = source->load(path); !loaded)
        return loaded.refusal();
    return source;
}

files::Result<void> FilmSource::load(const std::string& path)
{
    // Damaged films are expected here and handled; FFmpeg's reports of them are for no one.
    av_log_set_level(AV_LOG_FATAL);
    // A code armed under this name refuses the film as if FFmpeg had failed to open it.
    if (const core::ResultCode armed = core::faults::check("OpenFilm"))
        return filmRefusal::cannotOpen(path, errorText(armed));
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return filmRefusal::noMemory(path);
    // Set before opening, so that a wait during opening or probing can be broken off too.
    format->interrupt_callback = {&FilmSource::interruptRequested, this};
    // avformat_open_input frees the context when it fails.
    const int opened = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (opened < 0)
        return filmRefusal::cannotOpen(path, errorText(opened));
    // format_ takes ownership only after success; earlier, a failed opening would have the context
    // freed twice.
    format_.reset(format);
    const int probed = avformat_find_stream_info(format_.get(), nullptr);
    if (probed < 0)
        return filmRefusal::cannotRead(path, errorText(probed));

    videoIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex_ < 0)
        return filmRefusal::noPictures(path, errorText(videoIndex_));
    video_ = openCodec(*format_->streams[videoIndex_]);
    if (!video_)
        return filmRefusal::unknownPictures(path,
            std::string("no decoder opens the pictures' codec ")
                + avcodec_get_name(format_->streams[videoIndex_]->codecpar->codec_id));
    openVideo();
    openAudio();
    return {};
}

int FilmSource::interruptRequested(void* source)
{
    return static_cast<FilmSource*>(source)->interrupted_ ? 1 : 0;
}

void FilmSource::openVideo()
{
    const AVStream& stream = *format_->streams[videoIndex_];
    videoTimeBase_ = valid(stream.time_base) ? stream.time_base : AVRational{1, 25};
    // An AVI stream's time base is its header's rate: one tick per frame. The probe's
    // estimates are only for containers whose time base is a clock.
    const AVRational tickRate = av_inv_q(videoTimeBase_);
    // A time base of 1/25 gives 25 ticks a second, taken as the rate; 1/90000 gives 90000, clearly
    // a clock, so the probed rates are tried instead.
    if (av_q2d(tickRate) <= kMostFramesPerSecond)
        frameRate_ = tickRate;
    else if (valid(stream.r_frame_rate))
        frameRate_ = stream.r_frame_rate;
    else if (valid(stream.avg_frame_rate))
        frameRate_ = stream.avg_frame_rate;
    videoStartPts_ = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    videoStartUs_ = av_rescale_q(videoStartPts_, videoTimeBase_, kMicroseconds);

    // Zero means the container does not say. The stream's count is preferred, then its duration,
    // then the whole file's: 10,000,000 microseconds at 25 frames a second make 250 frames.
    if (stream.nb_frames > 0)
        frameCount_ = stream.nb_frames;
    else if (stream.duration > 0)
        frameCount_ = framesOf(stream.duration);
    else if (format_->duration > 0)
        frameCount_ = av_rescale_q(format_->duration, AVRational{1, AV_TIME_BASE}, av_inv_q(frameRate_));
}

void FilmSource::openAudio()
{
    // Passing the picture stream makes FFmpeg prefer sound that belongs to the same program.
    audioIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, videoIndex_, nullptr, 0);
    if (audioIndex_ >= 0)
        audio_ = openCodec(*format_->streams[audioIndex_]);
    if (!audio_ || audio_->sample_rate <= 0 || audio_->ch_layout.nb_channels <= 0) {
        // A film whose sound we cannot decode still shows its pictures.
        audio_.reset();
        audioIndex_ = -1;
    }
}

int64_t FilmSource::frameTimeUs(int64_t index) const
{
    return av_rescale_q(index, av_inv_q(frameRate_), kMicroseconds);
}

// Rounds down because a frame stays on screen until the next is due: at 25 frames a second, 79,999
// microseconds is still frame 1 and 80,000 is frame 2.
int64_t FilmSource::frameAt(int64_t timeUs) const
{
    return av_rescale_q_rnd(timeUs, kMicroseconds, av_inv_q(frameRate_), AV_ROUND_DOWN);
}

// Rounds to the nearest frame, since clock ticks seldom fit frames exactly. In milliseconds at 24
// frames a second, frame 2 is stamped 83, which is 1.992 frames; rounding down would give 1.
int64_t FilmSource::frameOfPts(int64_t pts) const
{
    return av_rescale_q_rnd(pts - videoStartPts_, videoTimeBase_, av_inv_q(frameRate_), AV_ROUND_NEAR_INF);
}

int64_t FilmSource::framesOf(int64_t duration) const
{
    return av_rescale_q_rnd(duration, videoTimeBase_, av_inv_q(frameRate_), AV_ROUND_NEAR_INF);
}

int64_t FilmSource::durationUs(const AVPacket& packet) const
{
    // A packet without a usable duration still counts as 20 milliseconds in the queues that
    // FilmReader fills.
    constexpr int64_t guessUs = 20000;
    if (packet.duration <= 0 || packet.stream_index < 0
        || unsigned(packet.stream_index) >= format_->nb_streams)
        return guessUs;
    return av_rescale_q(packet.duration, format_->streams[packet.stream_index]->time_base, kMicroseconds);
}

int64_t FilmSource::soundTimeUs(int64_t pts) const
{
    // Needs a sound stream. Sound stamped before the first picture gets a negative time.
    return av_rescale_q(pts, format_->streams[audioIndex_]->time_base, kMicroseconds) - videoStartUs_;
}

// Picks the closer of the indexed key frames around pts, the earlier one on a tie: with key frames
// at 0 and 100, 50 goes to 0 and 60 to 100. With no entry on either side, pts itself is returned.
int64_t FilmSource::nearestKeyFrame(int64_t pts) const
{
    AVStream* stream = format_->streams[videoIndex_];
    const int before = av_index_search_timestamp(stream, pts, AVSEEK_FLAG_BACKWARD);
    const int after = av_index_search_timestamp(stream, pts, 0);
    const AVIndexEntry* earlier = before >= 0 ? avformat_index_get_entry(stream, before) : nullptr;
    const AVIndexEntry* later = after >= 0 ? avformat_index_get_entry(stream, after) : nullptr;
    if (earlier && (!later || pts - earlier->timestamp <= later->timestamp - pts))
        return earlier->timestamp;
    return later ? later->timestamp : pts;
}

bool FilmSource::seek(int64_t frame, bool exact)
{
    int64_t target = videoStartPts_ + av_rescale_q(frame, av_inv_q(frameRate_), videoTimeBase_);
    if (!exact)
        target = nearestKeyFrame(target);
    // The target is also the upper limit, so the file is never placed after it and an exact seek
    // can decode forward to its frame.
    if (avformat_seek_file(format_.get(), videoIndex_, INT64_MIN, target, target, 0) >= 0)
        return true;
    if (av_seek_frame(format_.get(), videoIndex_, target, AVSEEK_FLAG_BACKWARD) >= 0)
        return true;
    // Without a usable index the only sure place is the beginning.
    return av_seek_frame(format_.get(), videoIndex_, videoStartPts_, AVSEEK_FLAG_BACKWARD) >= 0
        || avformat_seek_file(format_.get(), -1, INT64_MIN, 0, 0, AVSEEK_FLAG_BYTE) >= 0;
}

int FilmSource::read(AVPacket* packet)
{
    // Negative at the end, on an error or when interrupted; FilmReader treats them all as the end
    // of the film.
    return av_read_frame(format_.get(), packet);
}

}  // namespace media
