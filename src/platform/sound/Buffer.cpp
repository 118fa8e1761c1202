/*
 * Keeps a sound's samples in one byte array and plays them by letting the audio sink pull from a
 * QBuffer laid over it. write() changes the array in place, and play() starts from the first byte
 * each time.
 */
#include "Buffer.h"

#include <QAudioDevice>
#include <QAudioSink>

#include <cstring>

namespace sound {

Buffer::Buffer(const QAudioDevice& output, const QAudioFormat& format, uint32_t flags, uint32_t bytes)
    : flags_(flags)
    ,
    // Silence: unsigned 8-bit samples rest at their middle.
    data_(static_cast<qsizetype>(bytes), format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0))
    , sink_(std::make_unique<QAudioSink>(output, format))
{
    // The reader refers to data_ without copying, so data_ must keep its place and its length.
    reader_.setBuffer(&data_);
}

Buffer::~Buffer() = default;

QAudioFormat Buffer::format() const
{
    return sink_->format();
}

ResultCode Buffer::write(uint32_t offset, const void* samples, uint32_t bytes)
{
    // The offset is tested first so the subtraction cannot wrap. With size 100, offset 90 allows
    // 10 bytes, and offset 100 allows only 0.
    if (!samples || offset > size() || bytes > size() - offset)
        return refused(kErrInvalidParam);
    std::memcpy(data_.data() + offset, samples, bytes);
    return kOk;
}

ResultCode Buffer::play()
{
    // Ends any earlier playback and closes the reader, so opening it again starts at position 0.
    stop();
    reader_.open(QIODevice::ReadOnly);
    sink_->start(&reader_);
    if (sink_->error() != QAudio::NoError) {
        stop();
        return refused(kErrGeneric);
    }
    return kOk;
}

ResultCode Buffer::stop()
{
    // The sink stops before its source is closed, so it never pulls from a closed reader.
    sink_->stop();
    reader_.close();
    return kOk;
}

bool Buffer::isPlaying() const
{
    // Once the samples run out the sink turns idle, which counts as not playing even without
    // stop().
    return sink_->state() == QAudio::ActiveState;
}

}  // namespace sound
