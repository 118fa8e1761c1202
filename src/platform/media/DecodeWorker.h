#pragma once

#include <atomic>
#include <thread>

namespace media {

class AudioBuffer;
class FilmDecoder;
class FrameQueue;

// The thread that decodes ahead while a film plays: pictures into the frame queue, sound into
// the audio buffer, each waiting while its side is full. Nobody else touches the decoder
// between start() and stop().
class DecodeWorker {
public:
    DecodeWorker(FilmDecoder& decoder, FrameQueue& frames, AudioBuffer& sound);
    ~DecodeWorker();

    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    void start();
    // Aborts the queue and the buffer and waits for the thread; both must be emptied before
    // the next start().
    void stop();

private:
    void run();

    FilmDecoder& decoder_;
    FrameQueue& frames_;
    AudioBuffer& sound_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace media
