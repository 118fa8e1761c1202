#pragma once

#include <QAudioFormat>
#include <QElapsedTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAudioSink;
class QIODevice;

namespace media {

class AudioBuffer;

// The default sound output of Qt Multimedia, fed by whoever calls feed(). Without a device, or
// when the device fails, the sound is read and thrown away so the film goes on as pictures only.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

    // The layout the default device takes for sound of this rate and channel count: 16-bit
    // samples, the film's own rate and at most two channels where the device allows. Nothing
    // when there is no device.
    static std::optional<QAudioFormat> formatFor(int sampleRate, int channels);

    // Starts the device for sound whose first sample is the film's sound at startUs. False when
    // the device cannot be opened; feed() then throws the sound away.
    bool start(const QAudioFormat& format, int64_t startUs);
    void stop();

    // Hands the device as much of the buffer's sound as it takes now.
    void feed(AudioBuffer& buffer);

    // The film time of the sound the listener hears now; nothing while no sound is flowing (no
    // device, starved, or not yet begun half a second after the start), when the film's clock
    // must not follow it.
    std::optional<int64_t> heardUs() const;

private:
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;
    QAudioFormat format_;
    int64_t startUs_ = 0;
    QElapsedTimer started_;
    std::vector<int16_t> pending_;  // read from the buffer, not yet taken by the device
};

}  // namespace media
