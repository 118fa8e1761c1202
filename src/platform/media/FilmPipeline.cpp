/*
 * Runs one film through its threads: the reader fills the packet queues, and the decoders turn the
 * packets into pictures and sound. A serial number, raised by each seek, ties the output to the
 * request it belongs to. Outputs and decoders are ready before the reader starts.
 */
#include "FilmPipeline.h"

namespace media {

// source_ is declared before sound_, so it already holds the film when sound_ is chosen; the
// parameter is empty by then.
FilmPipeline::FilmPipeline(std::unique_ptr<FilmSource> source, AudioBuffer* sound, size_t picturesAhead)
    : source_(std::move(source))
    , frames_(picturesAhead)
    , sound_(source_->hasAudio() ? sound : nullptr)
{
    const bool withSound = sound_ != nullptr;
    frames_.restart(serial_);
    pictureDecoder_ = std::make_unique<PictureDecoder>(*source_, picturePackets_, frames_);
    pictureDecoder_->start();
    if (withSound) {
        sound_->restart(serial_);
        soundDecoder_ = std::make_unique<SoundDecoder>(
            *source_, soundPackets_, *sound_, sound_->sampleRate(), sound_->channels());
        soundDecoder_->start();
    }
    reader_ = std::make_unique<FilmReader>(*source_, picturePackets_, withSound ? &soundPackets_ : nullptr);
    reader_->start({serial_, 0, true});
}

FilmPipeline::~FilmPipeline()
{
    // The reader aborts the packet queues the decoders wait on; the decoders' outputs are
    // aborted so that neither waits for room.
    reader_->stop();
    frames_.abort();
    if (sound_)
        sound_->abort();
    pictureDecoder_->join();
    if (soundDecoder_)
        soundDecoder_->join();
}

SeekRequest FilmPipeline::seek(int64_t frame, bool exact)
{
    const SeekRequest request{++serial_, frame, exact};
    // The outputs get the new serial before the reader can act on the request. An inexact seek may
    // land on either side of the frame, so its sound is not tied to the frame's time.
    frames_.restart(request.serial);
    if (sound_)
        sound_->restart(request.serial, exact ? source_->frameTimeUs(frame) : INT64_MIN);
    reader_->post(request);
    return request;
}

}  // namespace media
