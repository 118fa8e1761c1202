/*
 * Runs a thread that takes 10 ms blocks from the feed as the injected clock advances, keeps a copy
 * of them and reports playback 30 ms behind the clock. start() and stop() control that thread
 * through an atomic flag and a join, while taken() copies the samples under the mutex the thread
 * appends under.
 */
#include "FakeSoundDevice.h"

#include "platform/media/SoundFeed.h"

#include <chrono>

FakeSoundDevice::~FakeSoundDevice()
{
    stop();
}

std::optional<QAudioFormat> FakeSoundDevice::formatFor(int, int) const
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(kRate);
    format.setChannelCount(kChannels);
    return format;
}

bool FakeSoundDevice::start(media::SoundFeed& feed)
{
    // Joins an earlier thread first, since assigning to a joinable std::thread ends the program.
    // It also sets stopping_, hence the reset after it.
    stop();
    stopping_ = false;
    thread_ = std::thread([this, &feed] { run(feed); });
    return true;
}

void FakeSoundDevice::stop()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

std::vector<int16_t> FakeSoundDevice::taken() const
{
    std::lock_guard lock(mutex_);
    return taken_;
}

void FakeSoundDevice::run(media::SoundFeed& feed)
{
    constexpr int64_t stepUs = 10000;
    const int64_t begin = now_();
    int64_t takenUs = 0;
    std::vector<int16_t> block(size_t(kRate / 100 * kChannels));
    while (!stopping_) {
        const int64_t nowUs = now_();
        const int64_t elapsedUs = nowUs - begin;
        // At an elapsed time of 0 three blocks are taken at once, as 0, 10000 and 20000 are below
        // 30000. After a stall the loop catches up in one go.
        while (!stalled_ && takenUs < elapsedUs + kLatencyUs) {
            feed.read(reinterpret_cast<char*>(block.data()), qint64(block.size() * sizeof(int16_t)));
            takenUs += stepUs;
            std::lock_guard lock(mutex_);
            taken_.insert(taken_.end(), block.begin(), block.end());
        }
        // What was taken is heard after the latency, as far as it was taken.
        feed.played(std::clamp<int64_t>(elapsedUs - kLatencyUs, 0, takenUs));
        reportedAtUs_ = nowUs;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
