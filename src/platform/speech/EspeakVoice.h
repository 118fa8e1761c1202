#pragma once

#include "platform/speech/Voice.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace speech {

// Speaks with the espeak-ng library's Polish voice. The library makes the samples on a thread of
// the voice's own, so say() returns at once; a newer text stops the synthesis of an older one, and
// the older one's samples are never played. The samples go to `out` on the thread that made the
// voice (the main thread), each call replacing what the last one played; the machine's sound
// output by default, where the voice is available only while there is one. The library keeps one
// state for the whole process: every voice shares it, one synthesis at a time.
// Made, used and destroyed on the main thread.
class EspeakVoice final : public Voice {
public:
    // Mono signed 16-bit samples at `sampleRate` samples per second.
    using Output = std::function<void(std::span<const int16_t> samples, int sampleRate)>;

    // With no output given, the samples go to the machine's sound output, and the voice tells
    // (onChange) when that output goes away or comes back.
    explicit EspeakVoice(Output out = {});
    ~EspeakVoice() override;

    bool available() const override;
    QString whyNot() const override;
    void say(const QString& text) override;

private:
    class Speaker;

    void Work();

    std::unique_ptr<Speaker> speaker_;  // the machine's sound output, unless `out` was given
    Output out_;
    QObject receiver_;  // the main thread's: the finished samples are handed over through it
    std::mutex mutex_;
    std::condition_variable wake_;
    QString pending_;
    bool hasPending_ = false;
    bool quit_ = false;
    // Counts the texts asked for: synthesis of a stale one stops, and its samples are dropped.
    std::atomic<uint64_t> generation_ = 0;
    std::thread worker_;
};

}  // namespace speech
