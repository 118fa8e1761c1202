// The hand-over between the decoding thread and the one that shows and sounds the film: bounded,
// aligned to the film's time, and never stuck when playing stops.
#include "FakeClock.h"

#include "platform/media/AudioBuffer.h"
#include "platform/media/FrameQueue.h"
#include "platform/media/PlaybackClock.h"
#include "platform/media/SoundTimeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using media::AudioBuffer;
using media::AudioChunk;
using media::FrameQueue;
using media::VideoFrame;

// 1000 samples a second, one channel: one sample is one millisecond, easy to reckon with.
AudioChunk ramp(int64_t startMs, int count, int16_t first)
{
    // The values count up from `first`, so a value heard tells which sample it was: ramp(990, 20,
    // 1) holds 1 to 20 for 990 to 1009 ms, and the sample at 1000 ms is 11. `count` is in samples,
    // so with two channels it covers half as many milliseconds.
    AudioChunk chunk;
    chunk.startUs = startMs * 1000;
    chunk.samples.resize(size_t(count));
    std::iota(chunk.samples.begin(), chunk.samples.end(), first);
    return chunk;
}

// Room for `frames` frames of up to two channels, for reads whose sound does not matter. The
// memory is shared, so the next call may move or overwrite it.
int16_t* out_of(size_t frames)
{
    static std::vector<int16_t> scratch;
    scratch.resize(frames * 2);
    return scratch.data();
}

std::vector<int16_t> withGap(std::vector<int16_t> before, size_t silence, const std::vector<int16_t>& after)
{
    before.resize(before.size() + silence, 0);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// Makes one read and cuts the result to what was given. It has room for one sample a frame, so the
// buffer must have one channel.
std::vector<int16_t> readAll(AudioBuffer& buffer, size_t most)
{
    std::vector<int16_t> out(most);
    out.resize(buffer.read(out.data(), most).frames);
    return out;
}

// A buffer of one channel, 1000 samples a second, started for serial 1 at the given time.
void startAt(AudioBuffer& buffer, int64_t startUs, int channels = 1)
{
    // The start comes last: until then a read gives nothing. The serial set by the restart is the
    // one that writes must carry.
    buffer.setFormat(1000, channels);
    buffer.restart(1);
    buffer.start(startUs);
}

TEST(AudioBufferTest, ReadsAGaplessRunFromTheStartTime)
{
    struct Case {
        const char* what;
        std::vector<AudioChunk> chunks;
        std::vector<int16_t> heard;
    };
    // In the gap case the first chunk ends at 1002 ms and the next begins at 1032, hence 30 zeros.
    // A step from 1002 to 1010 is joined without silence. In the last case values 100 to 204 stand
    // for 900 to 1004 ms; 1003 ms is reached already, so 103 samples go and 203 and 204 remain.
    const std::vector<Case> cases = {
        {"sound from before the start is dropped", {ramp(990, 20, 1)},
            {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"silence until sound that starts later", {ramp(1005, 3, 1)}, {0, 0, 0, 0, 0, 1, 2, 3}},
        {"a gap in the film is silent", {ramp(1000, 2, 1), ramp(1032, 2, 7)}, withGap({1, 2}, 30, {7, 8})},
        {"time stamps a little off are taken as they come", {ramp(1000, 2, 1), ramp(1010, 2, 5)},
            {1, 2, 5, 6}},
        {"sound again from long before is dropped", {ramp(1000, 3, 1), ramp(900, 105, 100)},
            {1, 2, 3, 203, 204}},
    };
    for (const Case& c : cases) {
        // Large enough that no write waits, as nobody reads in the meantime.
        AudioBuffer buffer(10000);
        startAt(buffer, 1000000);
        for (const AudioChunk& chunk : c.chunks)
            ASSERT_TRUE(buffer.write(chunk, 1));
        EXPECT_EQ(readAll(buffer, 100), c.heard) << c.what;
        // The read time advances by what was heard and not by the chunks' stamps: four samples end
        // at 1004 ms even where the second chunk was stamped 1010.
        EXPECT_EQ(buffer.readTimeUs(), 1000000 + int64_t(c.heard.size()) * 1000) << c.what;
        EXPECT_EQ(buffer.storedSamples(), 0u) << c.what;
    }
}

TEST(AudioBufferTest, KeepsChannelsTogether)
{
    AudioBuffer buffer(100);
    startAt(buffer, 0, 2);
    buffer.write(ramp(2, 4, 1), 1);  // two frames of two channels, 2 ms late
    // Filled with -1 so that silence written by the read differs from places it left alone.
    std::vector<int16_t> out(8, -1);
    EXPECT_EQ(buffer.read(out.data(), 4).frames, 4u);
    // Two milliseconds of silence are two zeros for each channel, and the pairs 1, 2 and 3, 4 stay
    // whole.
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST(AudioBufferTest, GivesNothingUntilStartedAndSilenceAfterTheEnd)
{
    AudioBuffer buffer(100);
    buffer.setFormat(1000, 1);
    buffer.restart(1);
    ASSERT_TRUE(buffer.write(ramp(0, 3, 1), 1));
    std::vector<int16_t> out(10, -1);
    // Sound is stored already, but without a start the read must neither hand it out nor use it
    // up.
    const AudioBuffer::Read before = buffer.read(out.data(), 10);
    EXPECT_FALSE(before.started);
    EXPECT_EQ(before.frames, 0u);

    buffer.start(0);
    EXPECT_EQ(readAll(buffer, 10), (std::vector<int16_t>{1, 2, 3})) << "more to come: no silence yet";
    buffer.finish(1);
    EXPECT_EQ(buffer.endUs(), 3000);
    // Silence is made up only now that the end is known; before, a short read meant that the
    // decoder was behind. Three samples and four of silence put the read time at 7 ms.
    EXPECT_EQ(readAll(buffer, 4), (std::vector<int16_t>{0, 0, 0, 0})) << "after the end the film is silent";
    EXPECT_EQ(buffer.readTimeUs(), 7000);

    buffer.pause();
    EXPECT_FALSE(buffer.read(out.data(), 10).started);
}

TEST(AudioBufferTest, RefusesTheSoundOfAnotherSerial)
{
    AudioBuffer buffer(100);
    startAt(buffer, 0);
    // A restart under a new serial makes everything carrying the old one stale, both late sound
    // and a late end mark.
    buffer.restart(2);
    EXPECT_FALSE(buffer.write(ramp(0, 3, 1), 1)) << "sound decoded for a place the film has left";
    buffer.finish(1);
    EXPECT_FALSE(buffer.endUs());
    EXPECT_TRUE(buffer.write(ramp(0, 3, 1), 2));
    EXPECT_EQ(buffer.read(out_of(10), 10).serial, 2u);
}

TEST(AudioBufferTest, SoundBeforeAnExactSeeksFrameIsNotKept)
{
    AudioBuffer buffer(100);
    buffer.setFormat(1000, 1);
    // The second argument is the time of the frame sought, 500 ms. Ten chunks of 50 samples
    // follow, far beyond the capacity of 100; were they kept, the third write would wait forever,
    // since nothing reads.
    buffer.restart(1, 500000);
    for (int64_t ms = 0; ms < 500; ms += 50)
        ASSERT_TRUE(buffer.write(ramp(ms, 50, 0), 1)) << ms;
    EXPECT_EQ(buffer.storedSamples(), 0u) << "nothing kept, and the decoder never waited";
    // This chunk spans 480 to 519 ms and is stored whole, with the 20 samples before the frame.
    buffer.write(ramp(480, 40, 0), 1);
    EXPECT_EQ(buffer.storedSamples(), 40u) << "a chunk that reaches the frame is kept";
}

TEST(AudioBufferTest, SkippingDropsWhatNobodyWillHear)
{
    AudioBuffer buffer(1000);
    startAt(buffer, 0);
    buffer.write(ramp(0, 100, 0), 1);
    buffer.write(ramp(100, 100, 100), 1);
    // The first chunk ends at 100 ms and goes at once. The second reaches past 150 ms, so it stays
    // whole in the count and its first 50 samples are passed over by the next read.
    buffer.skipTo(150000);
    EXPECT_EQ(buffer.storedSamples(), 100u) << "the first chunk is let go at once";
    EXPECT_EQ(readAll(buffer, 3), (std::vector<int16_t>{150, 151, 152}));
    buffer.skipTo(100000);
    EXPECT_EQ(readAll(buffer, 1), (std::vector<int16_t>{153})) << "never back";
}

TEST(AudioBufferTest, WriterWaitsForRoomAndAbortFreesIt)
{
    AudioBuffer buffer(100);
    startAt(buffer, 0);
    ASSERT_TRUE(buffer.write(ramp(0, 80, 0), 1));
    // -1 means that the write has not returned, 0 that it was refused and 1 that it was taken.
    std::atomic<int> result{-1};
    std::thread writer([&] { result = buffer.write(ramp(80, 50, 0), 1); });
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(result, -1) << "wrote beyond the capacity";
    // 80 and 50 samples would exceed 100. Taking 40 leaves 40, so the waiting 50 fit and 90 are
    // stored.
    readAll(buffer, 40);
    writer.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(buffer.storedSamples(), 90u);

    std::thread stale([&] { result = buffer.write(ramp(130, 50, 0), 1); });
    std::this_thread::sleep_for(20ms);
    buffer.restart(2);
    stale.join();
    EXPECT_EQ(result, 0) << "a seek frees a writer waiting with sound of the place left";

    // The restart emptied the buffer, so this fills it exactly without waiting, and the next write
    // has to wait.
    buffer.write(ramp(0, 100, 0), 2);
    std::thread blocked([&] { result = buffer.write(ramp(130, 50, 0), 2); });
    std::this_thread::sleep_for(20ms);
    buffer.abort();
    blocked.join();
    EXPECT_EQ(result, 0);
    // An abort lasts: later writes are refused even with the current serial.
    EXPECT_FALSE(buffer.write(ramp(0, 1, 0), 2));
}

// The device's thread pulls sound all the time, also while a new film sets the buffer's layout;
// the thread sanitizer's run of this test sees any part of a read done outside the lock.
TEST(AudioBufferTest, TheDeviceMayPullWhileANewLayoutIsSet)
{
    AudioBuffer buffer(1000);
    std::atomic<bool> done{false};
    std::thread device([&] {
        // Room for 64 frames of the wider layout, since the channels may change between two reads.
        std::vector<int16_t> out(2 * 64);
        while (!done)
            buffer.read(out.data(), 64);
    });
    for (int film = 0; film < 2000; ++film) {
        const int channels = 1 + film % 2;
        buffer.setFormat(1000 * channels, channels);
        buffer.restart(1);
        buffer.start(0);
        EXPECT_TRUE(buffer.write(ramp(0, 64 * channels, 1), 1));
    }
    // Must be set before the join, or the device's loop would never end.
    done = true;
    device.join();
}

// A frame without any image in it; the queue's tests go by the index alone.
VideoFrame picture(int64_t index)
{
    return VideoFrame{media::FrameHandle(av_frame_alloc()), index};
}

TEST(FrameQueueTest, HoldsItsCapacityAndDropsPicturesWhoseTimeHasPassed)
{
    FrameQueue queue(3);
    queue.restart(1);
    for (int64_t i = 0; i < 3; ++i)
        ASSERT_TRUE(queue.push(picture(i), 1));
    std::atomic<bool> pushed{false};
    std::thread writer([&] { pushed = queue.push(picture(3), 1); });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(pushed) << "pushed beyond the capacity";
    EXPECT_EQ(queue.size(), 3u);

    EXPECT_FALSE(queue.takeDue(-1));
    // Pictures 0 and 1 are both due, so 1 is given and 0 dropped. That makes room for the waiting
    // picture 3, leaving 2 and 3.
    EXPECT_EQ(queue.takeDue(1)->index, 1) << "the latest due picture, the one before dropped";
    writer.join();
    EXPECT_TRUE(pushed);
    EXPECT_EQ(queue.size(), 2u);

    // The end index is one past the last picture. Knowing it is not yet being at the end: the
    // pictures still held must be taken first.
    queue.finish(1, 4);
    EXPECT_FALSE(queue.atEnd());
    EXPECT_EQ(queue.takeFirst()->index, 2);
    EXPECT_EQ(queue.takeDue(100)->index, 3);
    EXPECT_TRUE(queue.atEnd());
    EXPECT_EQ(queue.endIndex(), 4);
}

TEST(FrameQueueTest, TellsThePictureAtAFrameOnlyWhenItHoldsTheOneAfter)
{
    FrameQueue queue(8);
    queue.restart(1);
    // There is no picture 5, so picture 4 stands for frame 5 too. Holding 6 proves this, as
    // nothing can come between. A refused request must leave the pictures in place for the next
    // one.
    for (int64_t index : {3, 4, 6})
        queue.push(picture(index), 1);
    EXPECT_FALSE(queue.takeAt(2)) << "before the first picture held";
    EXPECT_FALSE(queue.takeAt(6)) << "a picture nearer to it may still come";
    EXPECT_EQ(queue.takeAt(5)->index, 4) << "the picture before a frame without one of its own";
    EXPECT_EQ(queue.size(), 1u);
    queue.finish(1, 7);
    EXPECT_EQ(queue.takeAt(6)->index, 6) << "no more pictures are coming";
}

TEST(FrameQueueTest, ASeekFreesAWaitingWriterAndRefusesItsPicture)
{
    FrameQueue queue(1);
    queue.restart(1);
    queue.push(picture(0), 1);
    std::atomic<int> result{-1};
    std::thread writer([&] { result = queue.push(picture(1), 1); });
    std::this_thread::sleep_for(20ms);
    // The push in progress carries serial 1, so the restart both wakes it and makes its picture
    // unwelcome; the queue stays empty.
    queue.restart(2);
    writer.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(queue.size(), 0u);
    queue.finish(1, 10);
    EXPECT_FALSE(queue.endIndex()) << "the end of a place the film has left";
    EXPECT_TRUE(queue.push(picture(7), 2));

    std::thread blocked([&] { result = queue.push(picture(8), 2); });
    std::this_thread::sleep_for(20ms);
    queue.abort();
    blocked.join();
    EXPECT_EQ(result, 0);
}

TEST(SoundTimelineTest, TellsTheFilmTimeOfWhatTheDevicePlays)
{
    using Mark = media::SoundTimeline::Mark;
    // At 1000 frames a second the four spans cover device frames 0 to 99, 100 to 149, 150 to 169
    // and 170 to 269.
    media::SoundTimeline timeline(1000);
    timeline.add(100, Mark{1, 5000000, true});  // 100 ms of the film from 5 s on
    timeline.add(50, Mark{1, 5100000, false});  // waiting for the decoder
    timeline.add(20, std::nullopt);  // paused
    timeline.add(100, Mark{2, 9000000, true});  // after a seek
    struct Case {
        int64_t deviceFrame;
        std::optional<int64_t> filmUs;
        uint64_t serial;
    };
    // Frame 40 is 40 ms into running film, so 5040000. At 120 the film stands still and keeps its
    // time. A pause has no film time at all. Frame 400 lies past everything handed over, so it
    // gets the end of the last span, 9100000.
    for (const Case c : {Case{0, 5000000, 1}, Case{40, 5040000, 1}, Case{120, 5100000, 1}, Case{160, {}, 0},
             Case{170, 9000000, 2}, Case{269, 9099000, 2}, Case{400, 9100000, 2}}) {
        const std::optional<Mark> mark = timeline.at(c.deviceFrame);
        ASSERT_EQ(mark.has_value(), c.filmUs.has_value()) << c.deviceFrame;
        if (mark) {
            EXPECT_EQ(mark->filmUs, *c.filmUs) << c.deviceFrame;
            EXPECT_EQ(mark->serial, c.serial) << c.deviceFrame;
        }
    }
    // Silence counts as well, since the device plays it: 100 + 50 + 20 + 100.
    EXPECT_EQ(timeline.handed(), 270);
}

TEST(PlaybackClockTest, RunsWithTimeAndFollowsTheSound)
{
    // The clock takes its time from this hand-driven source, so the expected values are exact and
    // nothing sleeps.
    FakeClock steady(5000000);
    media::PlaybackClock clock(steady.microseconds());
    clock.start(2000000);
    steady.advanceUs(40000);
    EXPECT_EQ(clock.nowUs(), 2040000);

    // Small differences are taken up a little at a time.
    clock.follow(2040000 + 16000);
    // Of the 16000 by which the sound is ahead, 2000 are taken up in this call; the pictures do
    // not jump.
    EXPECT_EQ(clock.nowUs(), 2042000);
    // A stalled device holds the pictures back at once.
    clock.follow(2042000 - 300000);
    EXPECT_EQ(clock.nowUs(), 1742000);
    steady.advanceUs(10000);
    // After the jump the clock runs on from the new time at its usual pace.
    EXPECT_EQ(clock.nowUs(), 1752000);
}

}  // namespace
