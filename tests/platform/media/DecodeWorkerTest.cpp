// The decoding thread runs only as far ahead as the queues hold, so memory does not grow with
// the film, and it goes on to the end as the pictures and sound are taken.
#include "TestFilm.h"

#include "platform/media/AudioBuffer.h"
#include "platform/media/DecodeWorker.h"
#include "platform/media/FilmDecoder.h"
#include "platform/media/FrameQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// First lets the queues fill with nobody taking anything, then plays the film through and checks
// that no picture was lost, repeated or put out of order.
TEST(DecodeWorkerTest, DecodesAheadOnlyAsFarAsTheQueuesHold)
{
    media::FilmDecoder decoder(TestFilm().path());
    decoder.setAudioOutput(44100, 1);
    media::FrameQueue frames(6);
    media::AudioBuffer sound(22050);
    sound.reset(0, 44100, 1);
    media::DecodeWorker worker(decoder, frames, sound);
    worker.start();

    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(frames.size(), 6u);
    // The sound may pass its capacity by a bounded amount.
    EXPECT_LE(sound.storedSamples(), 22050u + 4096u);
    EXPECT_FALSE(frames.atEnd());

    std::vector<int16_t> heard(44100);
    int64_t next = 0;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The deadline turns a stuck decoder into a failed count below instead of a test that never
    // ends.
    while (!frames.atEnd() && std::chrono::steady_clock::now() < deadline) {
        // Sound has to be taken too: one thread fills both queues, so a full sound buffer would
        // also hold back the pictures.
        sound.read(heard.data(), heard.size());
        if (std::optional<media::VideoFrame> picture = frames.takeDue(next)) {
            ASSERT_EQ(picture->index, next);
            // The number drawn in the picture must agree with its index, so a wrong label would
            // show.
            ASSERT_EQ(TestFilm::numberIn(*picture->picture), next);
            ++next;
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_EQ(next, 400);
    worker.stop();
}

TEST(DecodeWorkerTest, StopsWhileWaitingForRoom)
{
    media::FilmDecoder decoder(TestFilm().path());
    media::FrameQueue frames(2);
    media::AudioBuffer sound(100);
    media::DecodeWorker worker(decoder, frames, sound);
    worker.start();
    std::this_thread::sleep_for(50ms);
    // The worker is waiting for room that nobody will make, so stop has to free it before it can
    // return.
    worker.stop();
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames.atEnd()) << "a stopped worker must not mark the film finished";
}

}  // namespace
