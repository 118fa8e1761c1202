#pragma once

#include "platform/media/SoundDevice.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A sound device for the tests: a thread that takes the feed's sound as the given clock
// (microseconds) passes, ten milliseconds at a time, and reports it played after a fixed
// latency. It can be told to stop taking sound (stall) while it stays open, as a device that
// hangs does. The clock is read on the device's thread.
class FakeSoundDevice : public media::SoundDevice {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int64_t kLatencyUs = 30000;

    explicit FakeSoundDevice(std::function<int64_t()> now)
        : now_(std::move(now))
    {
    }
    ~FakeSoundDevice() override;

    std::optional<QAudioFormat> formatFor(int sampleRate, int kChannels) const override;
    bool start(media::SoundFeed& feed) override;
    void stop() override;

    void stall(bool stalled) { stalled_ = stalled; }
    // The clock's time of the device's last report of what it played.
    int64_t reportedAtUs() const { return reportedAtUs_; }
    // Every sample taken so far, interleaved.
    std::vector<int16_t> taken() const;

private:
    void run(media::SoundFeed& feed);

    const std::function<int64_t()> now_;
    std::atomic<int64_t> reportedAtUs_{-1};
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> stalled_{false};
    mutable std::mutex mutex_;
    std::vector<int16_t> taken_;
};
