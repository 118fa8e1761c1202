#pragma once

#include "SoundDevice.h"

#include <memory>

class QThread;

namespace media {

// The default sound output of Qt Multimedia: a QAudioSink in pull mode, made and run on a
// thread of its own, so a busy window never lets the sound run dry. One sink plays a whole
// film, across its seeks. Its calls belong to one thread.
class QtSoundDevice : public SoundDevice {
public:
    QtSoundDevice();
    ~QtSoundDevice() override;

    std::optional<QAudioFormat> formatFor(int sampleRate, int channels) const override;
    bool start(SoundFeed& feed) override;
    void stop() override;

private:
    std::unique_ptr<QThread> thread_;
};

}  // namespace media
