#pragma once

#include "SoundTimeline.h"

#include <QAudioFormat>
#include <QIODevice>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace media {

class AudioBuffer;

// The film's sound as the sound device pulls it, on the device's own thread: the audio buffer's
// samples, and silence where the buffer has none yet, so the device never runs dry and never
// stops. It keeps what it handed out in a timeline, so the device's report of what has been
// played tells the film time heard, which the window's thread reads with heard().
class SoundFeed : public QIODevice {
    Q_OBJECT
public:
    // now: the steady clock the heard times are told in.
    SoundFeed(AudioBuffer& buffer, const QAudioFormat& format, std::function<int64_t()> now);

    const QAudioFormat& format() const { return format_; }

    // The device's thread: the device has played this much of what it was handed.
    void played(int64_t deviceUs);

    struct Heard {
        uint64_t serial = 0;
        int64_t filmUs = 0;  // the film time heard at atUs
        int64_t atUs = 0;  // the steady clock
        int64_t movedAtUs = 0;  // when the film time heard last went forward
        bool advancing = false;  // the film's sound was flowing at atUs
    };
    // The film time heard, as last reported; nothing while the device plays no film sound.
    std::optional<Heard> heard() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    AudioBuffer& buffer_;
    const QAudioFormat format_;
    const std::function<int64_t()> now_;
    SoundTimeline timeline_;
    mutable std::mutex mutex_;
    std::optional<Heard> heard_;
};

}  // namespace media
