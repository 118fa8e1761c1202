/*
 * Plays a feed through a QAudioSink that is made, started, polled and stopped inside one thread's
 * run(), whose event loop also drives the progress reports. Starting blocks the caller until that
 * thread has told through a promise whether the sink works. Stopping ends the event loop and joins
 * the thread, so the feed may be destroyed once stop() has returned.
 */
#include "QtSoundDevice.h"

#include "SoundFeed.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <future>

namespace media {
namespace {

// Little room: the sink's thread is never held up by the window, and after a seek the sound
// of the place left is heard for no longer than this.
constexpr int kBufferUs = 100000;
constexpr int kReportMs = 5;

class SinkThread : public QThread {
public:
    SinkThread(QAudioDevice device, SoundFeed& feed)
        : device_(std::move(device))
        , feed_(feed)
    {
    }

    // Good for one call per thread object, as a promise gives out its future only once.
    bool waitStarted() { return started_.get_future().get(); }

protected:
    void run() override
    {
        QAudioSink sink(device_, feed_.format());
        sink.setBufferSize(feed_.format().bytesForDuration(kBufferUs));
        sink.start(&feed_);
        const bool working = sink.error() == QAudio::NoError && sink.state() != QAudio::StoppedState;
        started_.set_value(working);
        if (!working)
            return;
        QTimer report;
        report.setInterval(kReportMs);
        // The count runs from the sink's start and not from a seek, which matches the timeline's
        // count of frames handed out.
        QObject::connect(&report, &QTimer::timeout, [&] { feed_.played(sink.processedUSecs()); });
        report.start();
        exec();
        sink.stop();
    }

private:
    const QAudioDevice device_;
    SoundFeed& feed_;
    std::promise<bool> started_;
};

}  // namespace

QtSoundDevice::QtSoundDevice() = default;

QtSoundDevice::~QtSoundDevice()
{
    stop();
}

std::optional<QAudioFormat> QtSoundDevice::formatFor(int sampleRate, int channels) const
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || sampleRate <= 0 || channels <= 0)
        return std::nullopt;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(sampleRate);
    // Sound of six channels is asked for as stereo; the decoder's resampler mixes it down.
    format.setChannelCount(std::min(channels, 2));
    if (device.isFormatSupported(format))
        return format;
    const QAudioFormat preferred = device.preferredFormat();
    // Rate and channel count may give way to the device's own, but the samples stay Int16, because
    // the feed fills the device's memory as int16_t.
    format.setSampleRate(preferred.sampleRate());
    format.setChannelCount(std::clamp(preferred.channelCount(), 1, 2));
    if (device.isFormatSupported(format))
        return format;
    return std::nullopt;
}

bool QtSoundDevice::start(SoundFeed& feed)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    auto thread = std::make_unique<SinkThread>(device, feed);
    thread->start();
    if (!thread->waitStarted()) {
        // run() is already returning, but a QThread must not be destroyed before it has finished.
        thread->wait();
        return false;
    }
    thread_ = std::move(thread);
    return true;
}

void QtSoundDevice::stop()
{
    if (!thread_)
        return;
    thread_->quit();
    thread_->wait();
    thread_.reset();
}

}  // namespace media
