#include "AudioOutput.h"

#include "AudioBuffer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace media {

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput()
{
    stop();
}

std::optional<QAudioFormat> AudioOutput::formatFor(int sampleRate, int channels)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || sampleRate <= 0 || channels <= 0)
        return std::nullopt;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(sampleRate);
    format.setChannelCount(std::min(channels, 2));
    if (device.isFormatSupported(format))
        return format;
    const QAudioFormat preferred = device.preferredFormat();
    format.setSampleRate(preferred.sampleRate());
    format.setChannelCount(std::clamp(preferred.channelCount(), 1, 2));
    if (device.isFormatSupported(format))
        return format;
    return std::nullopt;
}

bool AudioOutput::start(const QAudioFormat& format, int64_t startUs)
{
    stop();
    format_ = format;
    startUs_ = startUs;
    started_.start();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    sink_ = std::make_unique<QAudioSink>(device, format);
    // Room for a third of a second, so a busy moment of the window's thread is not heard as a
    // gap; the clock goes by what has been played, so the room adds no delay to the pictures.
    sink_->setBufferSize(format.bytesForDuration(300000));
    device_ = sink_->start();
    if (!device_ || sink_->error() != QAudio::NoError) {
        stop();
        return false;
    }
    return true;
}

void AudioOutput::stop()
{
    if (sink_)
        sink_->stop();
    sink_.reset();
    device_ = nullptr;
    pending_.clear();
}

void AudioOutput::feed(AudioBuffer& buffer)
{
    const int channels = std::max(format_.channelCount(), 1);
    const bool working = sink_ && device_ && sink_->error() != QAudio::FatalError
        && sink_->error() != QAudio::OpenError;
    const size_t room = working ? size_t(sink_->bytesFree()) / sizeof(int16_t) / size_t(channels) : 0;
    if (!working) {
        // Nobody hears it, but the decoding thread must not wait for room that never comes.
        pending_.clear();
        buffer.drop();
        return;
    }
    const size_t have = pending_.size() / size_t(channels);
    if (have < room) {
        pending_.resize(room * size_t(channels));
        const size_t got = buffer.read(pending_.data() + have * size_t(channels), room - have);
        pending_.resize((have + got) * size_t(channels));
    }
    if (pending_.empty())
        return;
    const qint64 taken = device_->write(reinterpret_cast<const char*>(pending_.data()),
                                        qint64(pending_.size() * sizeof(int16_t)));
    if (taken > 0) {
        const size_t samples = size_t(taken) / sizeof(int16_t) / size_t(channels) * size_t(channels);
        pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(samples));
    }
}

std::optional<int64_t> AudioOutput::heardUs() const
{
    if (!sink_ || sink_->state() != QAudio::ActiveState)
        return std::nullopt;
    // The pictures wait a little for the device to begin, not for one that never does.
    const qint64 heard = sink_->processedUSecs();
    if (heard <= 0 && started_.elapsed() > 500)
        return std::nullopt;
    return startUs_ + heard;
}

}  // namespace media
