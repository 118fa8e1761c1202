/*
 * Encodes pictures into an AVI file through FFmpeg, with the muxer's output going by callbacks
 * into a QSaveFile. create() sets up the encoder, the muxer and one reusable frame; write()
 * converts each picture into that frame and encodes it; finish() drains the encoder, ends the file
 * and commits it. The Encoder struct holds everything that lives only while the film is open, and
 * a failing step goes through refuse(), which destroys it. A null encoder_ therefore marks a
 * closed film, which write() and finish() check first.
 */
#include "FilmWriter.h"

#include "FfmpegHandles.h"
#include "FilmRefusal.h"
#include "Log.h"

#include "platform/core/Faults.h"

#include <QSaveFile>

namespace media {
namespace {

// A drawing's thin lines stay sharp at this quantiser; 2 is the finest, 31 the coarsest.
constexpr int kQuantiser = 3;
constexpr int kIoBufferSize = 64 * 1024;

// An output context: FfmpegDeleter's avformat_close_input is for the contexts that read.
struct OutputDeleter {
    void operator()(AVFormatContext* p) const { avformat_free_context(p); }
};
struct IoDeleter {
    void operator()(AVIOContext* p) const
    {
        // avio_context_free leaves the buffer alone. It is freed through the context because
        // FFmpeg may have replaced the one first passed in.
        av_freep(&p->buffer);
        avio_context_free(&p);
    }
};

// The muxer writes and seeks through these into the QSaveFile, which renames its temporary file
// over the target only on commit().
int writeToFile(void* opaque, uint8_t* bytes, int size)
{
    auto* file = static_cast<QSaveFile*>(opaque);
    return file->write(reinterpret_cast<const char*>(bytes), size) == size ? size : AVERROR(EIO);
}

int64_t seekInFile(void* opaque, int64_t offset, int whence)
{
    auto* file = static_cast<QSaveFile*>(opaque);
    // AVSEEK_FORCE is only a hint that may be combined with whence; left in, it would make the
    // comparisons below fail.
    whence &= ~AVSEEK_FORCE;
    // A question about the size, which must not move the file position.
    if (whence == AVSEEK_SIZE)
        return file->size();
    // Stays negative for an unknown whence, so that case ends in EINVAL just as a position before
    // the file's start does.
    int64_t target = -1;
    if (whence == SEEK_SET)
        target = offset;
    else if (whence == SEEK_CUR)
        target = file->pos() + offset;
    else if (whence == SEEK_END)
        target = file->size() + offset;
    return target >= 0 && file->seek(target) ? target : AVERROR(EINVAL);
}

// Hands the encoder a frame (null: the end) and writes every packet it gives back.
int encode(
    AVCodecContext& codec, AVFormatContext& format, const AVStream& stream, AVFrame* frame, AVPacket& packet)
{
    // One frame may yield no packet or several, so the loop drains until the encoder wants more
    // input (EAGAIN) or, after a null frame, has nothing left (EOF). Both count as success.
    int result = avcodec_send_frame(&codec, frame);
    while (result >= 0) {
        result = avcodec_receive_packet(&codec, &packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return 0;
        if (result < 0)
            break;
        // The encoder counts in frames, but avformat_write_header may have given the stream
        // another time base, so the stamps are converted for each packet.
        av_packet_rescale_ts(&packet, codec.time_base, stream.time_base);
        packet.stream_index = stream.index;
        // The muxer takes over the packet's reference and leaves it blank, ready for the next
        // round.
        result = av_interleaved_write_frame(&format, &packet);
    }
    return result;
}

}  // namespace

struct FilmWriter::Encoder {
    explicit Encoder(const QString& path)
        : file(path)
    {
    }
    // Declared first, destroyed last: the contexts below write into it.
    QSaveFile file;
    std::unique_ptr<AVIOContext, IoDeleter> io;
    // Declared after io and so destroyed before it: the format context points to io but does not
    // own it.
    std::unique_ptr<AVFormatContext, OutputDeleter> format;
    CodecHandle codec;
    FrameHandle frame;
    PacketHandle packet;
    ScalerHandle scaler;
    AVStream* stream = nullptr;
};

FilmWriter::FilmWriter(const QString& path, QSize size)
    : path_(path)
    , size_(size)
    , encoder_(std::make_unique<Encoder>(path))
{
}

FilmWriter::~FilmWriter() = default;

files::Refusal FilmWriter::refuse(const char* what, int error)
{
    // Without commit() the QSaveFile removes its temporary file.
    encoder_.reset();
    // With error 0 the text in `what` is the whole reason; otherwise FFmpeg's words are appended.
    const files::Refusal refusal = filmRefusal::cannotWrite(
        path_.toStdString(), error ? std::string(what) + ": " + errorText(error) : what);
    qCWarning(lcMedia).noquote() << "film not written:" << path_ << refusal.reason;
    return refusal;
}

files::Result<std::unique_ptr<FilmWriter>> FilmWriter::create(
    const QString& path, QSize size, int framesPerSecond)
{
    std::unique_ptr<FilmWriter> writer(new FilmWriter(path, size));
    // YUV420P stores one colour sample for each 2x2 block, so 640x480 passes and 641x480 is
    // refused. This comes before the file is opened, so nothing has been created on disk yet.
    if (size.isEmpty() || size.width() % 2 != 0 || size.height() % 2 != 0 || framesPerSecond <= 0)
        return writer->refuse("the film's size or rate cannot be coded", AVERROR(EINVAL));
    if (const core::ResultCode armed = core::faults::check("CreateFilm"))
        return writer->refuse("CreateFilm", AVERROR(EIO));
    Encoder& e = *writer->encoder_;
    // The error text is copied into a byte array that lives until the call returns, so it outlasts
    // the file that refuse() destroys.
    if (!e.file.open(QIODevice::WriteOnly))
        return writer->refuse(e.file.errorString().toUtf8().constData(), 0);

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec)
        return writer->refuse("no MPEG-4 part 2 encoder", AVERROR_ENCODER_NOT_FOUND);
    e.codec.reset(avcodec_alloc_context3(codec));
    e.frame.reset(av_frame_alloc());
    e.packet.reset(av_packet_alloc());
    AVFormatContext* format = nullptr;
    const int allocated = avformat_alloc_output_context2(&format, nullptr, "avi", nullptr);
    e.format.reset(format);
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    // The 1 makes the context writable, and the null stands for the read callback, which a writer
    // does not need. On success the context owns the buffer.
    if (buffer)
        e.io.reset(avio_alloc_context(buffer, kIoBufferSize, 1, &e.file, nullptr, &writeToFile, &seekInFile));
    // Without a context nobody owns the buffer, so it is freed here; av_free accepts null.
    if (!buffer || !e.io)
        av_free(buffer);
    if (allocated < 0 || !e.codec || !e.frame || !e.packet || !e.io)
        return writer->refuse("out of memory", AVERROR(ENOMEM));

    AVCodecContext& c = *e.codec;
    c.width = size.width();
    c.height = size.height();
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.time_base = {1, framesPerSecond};
    c.framerate = {framesPerSecond, 1};
    // A key frame every second lets a player seek anywhere; no B-frames, which AVI holds badly.
    c.gop_size = framesPerSecond;
    c.max_b_frames = 0;
    // Constant quality instead of a bit rate. The quality is given in lambda units, 118 for each
    // quantiser step, so quantiser 3 becomes 354.
    c.flags |= AV_CODEC_FLAG_QSCALE;
    c.global_quality = FF_QP2LAMBDA * kQuantiser;
    // Must be set before avcodec_open2, which is when the encoder decides where its headers go.
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
        c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int opened = avcodec_open2(&c, codec, nullptr); opened < 0)
        return writer->refuse("avcodec_open2", opened);

    e.format->pb = e.io.get();
    // Tells FFmpeg that pb belongs to the caller, so it will not close it.
    e.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    e.stream = avformat_new_stream(e.format.get(), nullptr);
    if (!e.stream)
        return writer->refuse("avformat_new_stream", AVERROR(ENOMEM));
    e.stream->time_base = c.time_base;
    e.stream->avg_frame_rate = c.framerate;
    // Copied only after the codec is open, since opening may fill in extradata that the file's
    // header needs.
    if (const int copied = avcodec_parameters_from_context(e.stream->codecpar, &c); copied < 0)
        return writer->refuse("avcodec_parameters_from_context", copied);
    if (const int header = avformat_write_header(e.format.get(), nullptr); header < 0)
        return writer->refuse("avformat_write_header", header);

    e.frame->format = c.pix_fmt;
    e.frame->width = c.width;
    e.frame->height = c.height;
    // Format and size must be set before this call, which works out the plane sizes from them.
    if (const int buffers = av_frame_get_buffer(e.frame.get(), 0); buffers < 0)
        return writer->refuse("av_frame_get_buffer", buffers);
    return writer;
}

files::Result<void> FilmWriter::write(const QImage& picture)
{
    if (!encoder_)
        return refuse("the film is closed", AVERROR(EINVAL));
    if (const core::ResultCode armed = core::faults::check("WriteFilmFrame"))
        return refuse("WriteFilmFrame", AVERROR(EIO));
    Encoder& e = *encoder_;
    // Brings any QImage layout to the one 32-bit layout the scaler is told to expect; a null image
    // stays null and is refused.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return refuse("the picture is empty", AVERROR(EINVAL));
    // sws_getCachedContext frees the old context when it makes a new one.
    e.scaler.reset(sws_getCachedContext(e.scaler.release(), rgb.width(), rgb.height(), AV_PIX_FMT_RGB32,
        size_.width(), size_.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The encoder may still hold the last frame's buffers.
    const int writable = e.scaler ? av_frame_make_writable(e.frame.get()) : AVERROR(ENOMEM);
    // If the encoder still shares the buffers, av_frame_make_writable gives the frame new ones, so
    // that scaling does not overwrite a picture waiting to be coded.
    if (writable < 0)
        return refuse("sws_getCachedContext or av_frame_make_writable", writable);
    const uint8_t* planes[] = {rgb.constBits()};
    const int strides[] = {int(rgb.bytesPerLine())};
    sws_scale(e.scaler.get(), planes, strides, 0, rgb.height(), e.frame->data, e.frame->linesize);
    // The time stamp counts in units of one frame: at 25 frames a second, number 50 is shown at 2
    // s.
    e.frame->pts = frames_;
    if (const int coded = encode(*e.codec, *e.format, *e.stream, e.frame.get(), *e.packet); coded < 0)
        return refuse("writing a frame", coded);
    // Counted only after success, so time stamps have no gaps and framesWritten() leaves out a
    // refused picture.
    ++frames_;
    return {};
}

files::Result<void> FilmWriter::finish()
{
    if (!encoder_)
        return refuse("the film is closed", AVERROR(EINVAL));
    Encoder& e = *encoder_;
    // The null frame puts the encoder into draining, after which it accepts no more pictures. The
    // trailer must follow the last packet, as it completes the file's index and header.
    if (const int flushed = encode(*e.codec, *e.format, *e.stream, nullptr, *e.packet); flushed < 0)
        return refuse("writing the last frames", flushed);
    if (const int trailer = av_write_trailer(e.format.get()); trailer < 0)
        return refuse("av_write_trailer", trailer);
    // The trailer may still sit in the I/O buffer. Flushing and then reading the error catches a
    // failed late write before commit() replaces the target.
    avio_flush(e.io.get());
    if (e.io->error < 0)
        return refuse("avio_flush", e.io->error);
    if (!e.file.commit())
        return refuse(e.file.errorString().toUtf8().constData(), 0);
    // Closes the film, so a later write() or finish() is refused while the committed file stays.
    encoder_.reset();
    return {};
}

void FilmWriter::cancel()
{
    encoder_.reset();
}

}  // namespace media
