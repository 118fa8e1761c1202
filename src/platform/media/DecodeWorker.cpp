/*
 * Runs the decoder on its own thread and hands each item to the picture queue or the sound buffer
 * until the film ends, an item is refused or stop() is called.
 */
#include "DecodeWorker.h"

#include "AudioBuffer.h"
#include "FilmDecoder.h"
#include "FrameQueue.h"

namespace media {

DecodeWorker::DecodeWorker(FilmDecoder& decoder, FrameQueue& frames, AudioBuffer& sound)
    : decoder_(decoder), frames_(frames), sound_(sound)
{
}

DecodeWorker::~DecodeWorker()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    stop();
}

void DecodeWorker::start()
{
    // A thread that ran to its end is still joinable and must be joined before thread_ is assigned
    // again.
    stop();
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
}

void DecodeWorker::stop()
{
    if (!thread_.joinable())
        return;
    // The flag and both aborts come before the join: a thread waiting for room would otherwise
    // never return.
    stopping_ = true;
    frames_.abort();
    sound_.abort();
    thread_.join();
}

void DecodeWorker::run()
{
    try {
        while (!stopping_) {
            std::optional<DecodedItem> item = decoder_.next();
            if (!item)
                break;
            const bool taken = std::holds_alternative<VideoFrame>(*item)
                ? frames_.push(std::move(std::get<VideoFrame>(*item)))
                : sound_.write(std::move(std::get<AudioChunk>(*item)));
            if (!taken)
                return;
        }
    } catch (const std::exception&) {
        // Out of memory in the middle of a film: the film ends where the pictures ran out.
    }
    if (!stopping_)
        frames_.finish();
}

}  // namespace media
