#pragma once

#include <QAudioFormat>

#include <optional>

namespace media {

class SoundFeed;

// What plays a film's sound: it pulls the sound from a feed on a thread of its own, from
// start() to stop(), and tells the feed how much it has played.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // The layout the device takes for sound of this rate and channel count; nothing when there
    // is no device.
    virtual std::optional<QAudioFormat> formatFor(int sampleRate, int channels) const = 0;
    // False when the device cannot be opened; the film then plays as pictures only.
    virtual bool start(SoundFeed& feed) = 0;
    virtual void stop() = 0;
};

}  // namespace media
