#pragma once

#include "AudioBuffer.h"
#include "FilmReader.h"
#include "FilmSource.h"
#include "FrameQueue.h"
#include "PacketQueue.h"
#include "PictureDecoder.h"
#include "SeekRequest.h"
#include "SoundDecoder.h"

#include <cstddef>
#include <memory>

namespace media {

// The threads that read and decode one film, ahead of the window that shows it: the reading
// thread, the picture decoder and, when the film's sound is played, the sound decoder, with
// their bounded queues. seek() and the queues' taking side belong to the thread that owns the
// pipeline; destroying it interrupts a read that waits and ends the threads.
class FilmPipeline {
public:
    // Starts at the first frame, as if seek(0, true) had been posted. The film's sound is
    // decoded into the buffer, in the buffer's format; without a buffer it is not decoded.
    FilmPipeline(std::unique_ptr<FilmSource> source, AudioBuffer* sound, size_t picturesAhead);
    ~FilmPipeline();

    FilmPipeline(const FilmPipeline&) = delete;
    FilmPipeline& operator=(const FilmPipeline&) = delete;

    const FilmSource& source() const { return *source_; }
    bool hasSound() const { return soundDecoder_ != nullptr; }

    // Posts a move to the frame; the newest request wins. The queues take only what is read
    // for it from now on, and the sound buffer gives nothing until it is started again.
    SeekRequest seek(int64_t frame, bool exact);
    uint64_t serial() const { return serial_; }

    FrameQueue& frames() { return frames_; }

private:
    std::unique_ptr<FilmSource> source_;
    PacketQueue picturePackets_;
    PacketQueue soundPackets_;
    FrameQueue frames_;
    AudioBuffer* sound_;
    std::unique_ptr<PictureDecoder> pictureDecoder_;
    std::unique_ptr<SoundDecoder> soundDecoder_;
    std::unique_ptr<FilmReader> reader_;
    uint64_t serial_ = 1;
};

}  // namespace media
