/*
 * Opens a film and decodes it into a single stream of numbered pictures and timed sound chunks.
 * next() reads packets until pending_ holds something; each packet goes through its codec, and the
 * emit methods turn the resulting frames into items. Film time 0 is the video stream's start, for
 * sound as well as pictures. seek() jumps to a place at or before the wanted frame, then decodes
 * forward through next() to reach it. Sound is decoded only after setAudioOutput() has been given
 * a usable layout.
 */
#include "FilmDecoder.h"

#include "FilmError.h"

#include <algorithm>
#include <utility>

namespace media {
namespace {

constexpr AVRational microseconds{1, 1000000};

std::string describe(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// Guards the rate before it is inverted, as a zero numerator would become a zero denominator.
bool valid(AVRational r)
{
    return r.num > 0 && r.den > 0;
}

// Returns null on any failure, and the handle frees a half-built context. The caller decides what
// that means: without pictures the film is refused, without sound it plays silently.
CodecHandle openCodec(const AVStream& stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec)
        return nullptr;
    CodecHandle context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0)
        return nullptr;
    // Tells the decoder the unit of the packets' time stamps.
    context->pkt_timebase = stream.time_base;
    // As many threads as the machine has, as the ffmpeg program uses.
    context->thread_count = 0;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return nullptr;
    return context;
}

}  // namespace

FilmDecoder::FilmDecoder(const std::string& path)
    : packet_(av_packet_alloc()), frame_(av_frame_alloc())
{
    // Damaged films are expected here and handled; FFmpeg's reports of them are for no one.
    av_log_set_level(AV_LOG_FATAL);
    // Throwing from the constructor skips the destructor, but the handles already built still free
    // what they own.
    if (!packet_ || !frame_)
        throw FilmError("Not enough memory to open the film \"" + path + "\".");
    AVFormatContext* format = nullptr;
    const int opened = avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (opened < 0)
        throw FilmError("Cannot open the film \"" + path + "\": " + describe(opened) + ".");
    // Taken over only after success, since avformat_open_input() frees the context itself when it
    // fails.
    format_.reset(format);
    const int probed = avformat_find_stream_info(format_.get(), nullptr);
    if (probed < 0)
        throw FilmError("Cannot read the film \"" + path + "\": " + describe(probed) + ".");

    videoIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex_ < 0)
        throw FilmError("The file \"" + path + "\" holds no pictures.");
    video_ = openCodec(*format_->streams[videoIndex_]);
    if (!video_)
        throw FilmError("The pictures of the film \"" + path
                        + "\" are stored in a way this player cannot decode.");
    openVideo();
    openAudio();
}

FilmDecoder::~FilmDecoder()
{
    // A channel layout can own memory and is a plain C struct, so no handle frees it.
    av_channel_layout_uninit(&resamplerInput_);
}

void FilmDecoder::openVideo()
{
    const AVStream& stream = *format_->streams[videoIndex_];
    // The average rate is preferred, then the stream's base rate; if neither is usable, frameRate_
    // keeps its initial value.
    if (valid(stream.avg_frame_rate))
        frameRate_ = stream.avg_frame_rate;
    else if (valid(stream.r_frame_rate))
        frameRate_ = stream.r_frame_rate;
    videoStartPts_ = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    videoStartUs_ = av_rescale_q(videoStartPts_, stream.time_base, microseconds);

    // The stored count is best. Otherwise the length is divided by the time of one frame: 900000
    // ticks of 1/90000 s are 10 s, which at 25 frames a second gives 250.
    if (stream.nb_frames > 0) {
        frameCount_ = stream.nb_frames;
    } else if (stream.duration > 0) {
        frameCount_ = av_rescale_q(stream.duration, stream.time_base, av_inv_q(frameRate_));
    } else if (format_->duration > 0) {
        frameCount_ = av_rescale_q(format_->duration, AVRational{1, AV_TIME_BASE}, av_inv_q(frameRate_));
    }
}

void FilmDecoder::openAudio()
{
    // Passing the video stream asks for sound that belongs with it, when a file has several
    // programs.
    audioIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, videoIndex_, nullptr, 0);
    if (audioIndex_ >= 0)
        audio_ = openCodec(*format_->streams[audioIndex_]);
    if (!audio_ || audio_->sample_rate <= 0 || audio_->ch_layout.nb_channels <= 0) {
        // A film whose sound we cannot decode still shows its pictures.
        audio_.reset();
        // With no audio stream the index matches no packet, and the getters report 0.
        audioIndex_ = -1;
    }
}

int64_t FilmDecoder::frameTimeUs(int64_t index) const
{
    return av_rescale_q(index, av_inv_q(frameRate_), microseconds);
}

int64_t FilmDecoder::frameAt(int64_t timeUs) const
{
    // Rounds down, because a frame stays on screen until the next one begins: at 25 frames a
    // second 79999 us is still frame 1 and 80000 us is frame 2.
    return av_rescale_q_rnd(timeUs, microseconds, av_inv_q(frameRate_), AV_ROUND_DOWN);
}

int FilmDecoder::audioSampleRate() const
{
    return audio_ ? audio_->sample_rate : 0;
}

int FilmDecoder::audioChannels() const
{
    return audio_ ? audio_->ch_layout.nb_channels : 0;
}

void FilmDecoder::setAudioOutput(int sampleRate, int channels)
{
    // Without a sound stream, or with a zero or negative value, both outputs become 0, which makes
    // readPacket() skip the sound packets.
    const bool usable = audio_ && sampleRate > 0 && channels > 0;
    outputRate_ = usable ? sampleRate : 0;
    outputChannels_ = usable ? channels : 0;
    // The old resampler was built for the old output; the next sound frame makes a new one.
    resampler_.reset();
}

std::optional<DecodedItem> FilmDecoder::next()
{
    // A loop, because one packet may give no item at all, while another gives several.
    while (pending_.empty()) {
        if (finished_)
            return std::nullopt;
        readPacket();
    }
    DecodedItem item = std::move(pending_.front());
    pending_.pop_front();
    return item;
}

void FilmDecoder::readPacket()
{
    // Each codec is sent a null packet here, which asks it for the frames it still holds back.
    // finished_ is set afterwards, so next() hands those out before it reports the end.
    if (av_read_frame(format_.get(), packet_.get()) < 0) {
        // The end of the file, or the place where it breaks off: what the codecs still hold
        // is the rest of the film.
        decode(video_.get(), nullptr);
        if (outputChannels_ > 0)
            decode(audio_.get(), nullptr);
        finished_ = true;
        return;
    }
    if (packet_->stream_index == videoIndex_)
        decode(video_.get(), packet_.get());
    else if (packet_->stream_index == audioIndex_ && outputChannels_ > 0)
        decode(audio_.get(), packet_.get());
    // Releases the data of packets from ignored streams too; packet_ is reused for each read.
    av_packet_unref(packet_.get());
}

void FilmDecoder::decode(AVCodecContext* codec, const AVPacket* packet)
{
    // A damaged packet is refused; the codec goes on with the next one.
    if (avcodec_send_packet(codec, packet) < 0 && packet)
        return;
    // Takes out everything the codec has ready, so it can accept the next packet. The loop ends
    // when it wants more input or is fully drained.
    while (avcodec_receive_frame(codec, frame_.get()) == 0) {
        if (codec == video_.get())
            emitPicture();
        else
            emitSound();
        av_frame_unref(frame_.get());
    }
}

void FilmDecoder::emitPicture()
{
    if (frame_->width <= 0 || frame_->height <= 0)
        return;
    const int64_t pts = frame_->best_effort_timestamp;
    const AVRational timeBase = format_->streams[videoIndex_]->time_base;
    // Converts the time since the stream's start to the nearest frame number: 7200 ticks of
    // 1/90000 s at 25 frames a second give 2. Without a time stamp the picture simply follows the
    // last one.
    const int64_t index = pts == AV_NOPTS_VALUE
        ? lastIndex_ + 1
        : av_rescale_q_rnd(pts - videoStartPts_, timeBase, av_inv_q(frameRate_), AV_ROUND_NEAR_INF);
    // Damaged time stamps must not send a picture back in time.
    lastIndex_ = std::max(index, lastIndex_ + 1);
    VideoFrame picture{FrameHandle(av_frame_alloc()), lastIndex_};
    if (!picture.picture)
        return;
    // Moves the picture's buffers without copying pixels and leaves frame_ blank for the next
    // receive.
    av_frame_move_ref(picture.picture.get(), frame_.get());
    pending_.emplace_back(std::move(picture));
}

// Keeps one resampler as long as the sound arrives in the same form and builds a new one when
// rate, sample format or channel layout changes. False means this frame cannot be converted.
bool FilmDecoder::prepareResampler(const AVFrame& frame)
{
    AVChannelLayout input{};
    // Some streams give only a number of channels. The default layout for that number stands in,
    // with the codec's count used if the frame has none.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame.ch_layout.nb_channels <= 0) {
        const int channels = frame.ch_layout.nb_channels > 0 ? frame.ch_layout.nb_channels
                                                            : audio_->ch_layout.nb_channels;
        av_channel_layout_default(&input, channels);
    } else if (av_channel_layout_copy(&input, &frame.ch_layout) < 0) {
        return false;
    }
    const bool same = resampler_ && resamplerInputRate_ == frame.sample_rate
        && resamplerInputFormat_ == frame.format
        && av_channel_layout_compare(&resamplerInput_, &input) == 0;
    if (same) {
        // Nothing takes over the local copy on this path, so it is released here.
        av_channel_layout_uninit(&input);
        return true;
    }

    av_channel_layout_uninit(&resamplerInput_);
    // A plain struct copy that takes over whatever input owns, so input must not be released after
    // this.
    resamplerInput_ = input;
    resamplerInputRate_ = frame.sample_rate;
    resamplerInputFormat_ = frame.format;
    AVChannelLayout output{};
    av_channel_layout_default(&output, outputChannels_);
    SwrContext* resampler = nullptr;
    const int made = swr_alloc_set_opts2(&resampler, &output, AV_SAMPLE_FMT_S16, outputRate_,
                                         &resamplerInput_, static_cast<AVSampleFormat>(frame.format),
                                         frame.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&output);
    resampler_.reset(resampler);
    if (made < 0 || swr_init(resampler_.get()) < 0) {
        // An empty handle makes the next frame try again, even if its form is the same.
        resampler_.reset();
        return false;
    }
    return true;
}

void FilmDecoder::emitSound()
{
    if (frame_->nb_samples <= 0 || frame_->sample_rate <= 0 || !prepareResampler(*frame_))
        return;
    // An upper bound that counts samples the resampler still holds, so the real number may be
    // smaller and the chunk is cut to it below.
    const int room = swr_get_out_samples(resampler_.get(), frame_->nb_samples);
    if (room <= 0)
        return;
    AudioChunk chunk;
    chunk.samples.resize(size_t(room) * size_t(outputChannels_));
    // One pointer is enough, as the output format is interleaved.
    uint8_t* out[] = {reinterpret_cast<uint8_t*>(chunk.samples.data())};
    const int made = swr_convert(resampler_.get(), out, room,
                                 const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
    if (made <= 0)
        return;
    chunk.samples.resize(size_t(made) * size_t(outputChannels_));

    const int64_t pts = frame_->best_effort_timestamp;
    // The sound's time is measured from the first picture, so sound that starts earlier gets a
    // negative time. Without a time stamp the chunk begins where the previous one ended.
    chunk.startUs = pts == AV_NOPTS_VALUE
        ? nextSoundUs_
        : av_rescale_q(pts, format_->streams[audioIndex_]->time_base, microseconds) - videoStartUs_;
    // 1024 frames at 48000 Hz move the time on by 21333 us.
    nextSoundUs_ = chunk.startUs + int64_t(made) * 1000000 / outputRate_;
    pending_.emplace_back(std::move(chunk));
}

bool FilmDecoder::seekFile(int64_t frame)
{
    const AVRational timeBase = format_->streams[videoIndex_]->time_base;
    // Frame 50 at 25 frames a second is 2 s, or 180000 ticks of 1/90000 s after the stream's
    // start.
    const int64_t target = videoStartPts_ + av_rescale_q(frame, av_inv_q(frameRate_), timeBase);
    // The target is also the upper limit, so the file lands at or before it and the wanted picture
    // is still ahead. Landing later would lose it.
    if (avformat_seek_file(format_.get(), videoIndex_, INT64_MIN, target, target, 0) >= 0)
        return true;
    if (av_seek_frame(format_.get(), videoIndex_, target, AVSEEK_FLAG_BACKWARD) >= 0)
        return true;
    // Without a usable index the only sure place is the beginning.
    return av_seek_frame(format_.get(), videoIndex_, videoStartPts_, AVSEEK_FLAG_BACKWARD) >= 0
        || avformat_seek_file(format_.get(), -1, INT64_MIN, 0, 0, AVSEEK_FLAG_BYTE) >= 0;
}

// Returns the picture on screen at the given frame and leaves pending_ ready to go on from there.
// The result is empty when the file cannot be moved or no picture can be decoded.
std::optional<VideoFrame> FilmDecoder::seek(int64_t frame)
{
    // With an unknown frame count of 0, every request becomes frame 0.
    const int64_t target = std::clamp<int64_t>(frame, 0, std::max<int64_t>(frameCount_ - 1, 0));
    const int64_t targetUs = frameTimeUs(target);
    // Everything from the old place must go: waiting items, the end mark, the picture numbering
    // and the samples and frames held inside the resampler and codecs. A codec drained at the end
    // of the film takes no packets until it is flushed.
    pending_.clear();
    finished_ = false;
    lastIndex_ = -1;
    resampler_.reset();
    avcodec_flush_buffers(video_.get());
    if (audio_)
        avcodec_flush_buffers(audio_.get());
    if (!seekFile(target))
        return std::nullopt;

    std::deque<DecodedItem> sound;
    std::optional<VideoFrame> before;
    std::optional<VideoFrame> shown;
    while (std::optional<DecodedItem> item = next()) {
        if (auto* chunk = std::get_if<AudioChunk>(&*item)) {
            const int64_t endUs = chunk->startUs
                + int64_t(chunk->samples.size() / size_t(outputChannels_)) * 1000000 / outputRate_;
            // Sound that ends by the target time is dropped; a chunk that spans it is kept whole.
            if (endUs > targetUs)
                sound.push_back(std::move(*item));
            continue;
        }
        VideoFrame& picture = std::get<VideoFrame>(*item);
        if (picture.index < target) {
            // Holds only the latest earlier picture; the one it replaces is freed.
            before = std::move(picture);
        } else if (picture.index == target || !before) {
            shown = std::move(picture);
            break;
        } else {
            // A frame that repeats the one before it: that one is still on screen.
            pending_.push_front(std::move(*item));
            shown = std::move(before);
            break;
        }
    }
    // The film ended before the target, so its last decoded picture is shown.
    if (!shown)
        shown = std::move(before);
    // Taken from the back and pushed to the front, the chunks keep their order and come before the
    // items already waiting.
    while (!sound.empty()) {
        pending_.push_front(std::move(sound.back()));
        sound.pop_back();
    }
    return shown;
}

}  // namespace media
