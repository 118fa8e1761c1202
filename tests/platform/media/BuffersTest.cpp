// The hand-over between the decoding thread and the one that shows and sounds the film: bounded,
// aligned to the film's time, and never stuck when playing stops.
#include "platform/media/AudioBuffer.h"
#include "platform/media/FrameQueue.h"
#include "platform/media/PlaybackClock.h"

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
    AudioChunk chunk;
    chunk.startUs = startMs * 1000;
    chunk.samples.resize(size_t(count));
    std::iota(chunk.samples.begin(), chunk.samples.end(), first);
    return chunk;
}

std::vector<int16_t> withGap(std::vector<int16_t> before, size_t silence, const std::vector<int16_t>& after)
{
    before.resize(before.size() + silence, 0);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

std::vector<int16_t> readAll(AudioBuffer& buffer, size_t most)
{
    std::vector<int16_t> out(most);
    out.resize(buffer.read(out.data(), most));
    return out;
}

TEST(AudioBufferTest, ReadsAGaplessRunFromTheStartTime)
{
    struct Case {
        const char* what;
        std::vector<AudioChunk> chunks;
        std::vector<int16_t> heard;
    };
    const std::vector<Case> cases = {
        {"sound from before the start is dropped", {ramp(990, 20, 1)}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"silence until sound that starts later", {ramp(1005, 3, 1)}, {0, 0, 0, 0, 0, 1, 2, 3}},
        {"a gap in the film is silent", {ramp(1000, 2, 1), ramp(1032, 2, 7)}, withGap({1, 2}, 30, {7, 8})},
        {"time stamps a little off are taken as they come", {ramp(1000, 2, 1), ramp(1010, 2, 5)}, {1, 2, 5, 6}},
        {"sound again from long before is dropped", {ramp(1000, 3, 1), ramp(900, 105, 100)}, {1, 2, 3, 203, 204}},
    };
    for (const Case& c : cases) {
        AudioBuffer buffer(10000);
        buffer.reset(1000000, 1000, 1);
        for (const AudioChunk& chunk : c.chunks)
            ASSERT_TRUE(buffer.write(chunk));
        EXPECT_EQ(readAll(buffer, 100), c.heard) << c.what;
        EXPECT_EQ(buffer.readTimeUs(), 1000000 + int64_t(c.heard.size()) * 1000) << c.what;
        EXPECT_EQ(buffer.storedSamples(), 0u) << c.what;
    }
}

TEST(AudioBufferTest, KeepsChannelsTogether)
{
    AudioBuffer buffer(100);
    buffer.reset(0, 1000, 2);
    buffer.write(ramp(2, 4, 1));  // two frames of two channels, 2 ms late
    std::vector<int16_t> out(8, -1);
    EXPECT_EQ(buffer.read(out.data(), 4), 4u);
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST(AudioBufferTest, WriterWaitsForRoomAndAbortFreesIt)
{
    AudioBuffer buffer(100);
    buffer.reset(0, 1000, 1);
    ASSERT_TRUE(buffer.write(ramp(0, 80, 0)));
    std::atomic<int> result{-1};
    std::thread writer([&] { result = buffer.write(ramp(80, 50, 0)); });
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(result, -1) << "wrote beyond the capacity";
    readAll(buffer, 40);
    writer.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(buffer.storedSamples(), 90u);

    std::thread blocked([&] { result = buffer.write(ramp(130, 50, 0)); });
    std::this_thread::sleep_for(20ms);
    buffer.abort();
    blocked.join();
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(buffer.write(ramp(0, 1, 0)));
    buffer.reset(0, 1000, 1);
    EXPECT_TRUE(buffer.write(ramp(0, 1, 0)));
}

VideoFrame picture(int64_t index)
{
    return VideoFrame{media::FrameHandle(av_frame_alloc()), index};
}

TEST(FrameQueueTest, HoldsItsCapacityAndDropsPicturesWhoseTimeHasPassed)
{
    FrameQueue queue(3);
    for (int64_t i = 0; i < 3; ++i)
        ASSERT_TRUE(queue.push(picture(i)));
    std::atomic<bool> pushed{false};
    std::thread writer([&] { pushed = queue.push(picture(3)); });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(pushed) << "pushed beyond the capacity";
    EXPECT_EQ(queue.size(), 3u);

    EXPECT_FALSE(queue.takeDue(-1));
    EXPECT_EQ(queue.takeDue(1)->index, 1) << "the latest due picture, the one before dropped";
    writer.join();
    EXPECT_TRUE(pushed);
    EXPECT_EQ(queue.size(), 2u);

    queue.finish();
    EXPECT_FALSE(queue.atEnd());
    EXPECT_EQ(queue.takeDue(100)->index, 3);
    EXPECT_TRUE(queue.atEnd());
}

TEST(FrameQueueTest, AbortFreesAWaitingWriterUntilCleared)
{
    FrameQueue queue(1);
    queue.push(picture(0));
    std::atomic<int> result{-1};
    std::thread writer([&] { result = queue.push(picture(1)); });
    std::this_thread::sleep_for(20ms);
    queue.abort();
    writer.join();
    EXPECT_EQ(result, 0);
    queue.clear();
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_TRUE(queue.push(picture(2)));
}

TEST(PlaybackClockTest, RunsWithTimeAndFollowsTheSound)
{
    int64_t steady = 5000000;
    media::PlaybackClock clock([&] { return steady; });
    clock.start(2000000);
    steady += 40000;
    EXPECT_EQ(clock.nowUs(), 2040000);

    // Small differences are taken up a little at a time.
    clock.follow(2040000 + 16000);
    EXPECT_EQ(clock.nowUs(), 2042000);
    // A stalled device holds the pictures back at once.
    clock.follow(2042000 - 300000);
    EXPECT_EQ(clock.nowUs(), 1742000);
    steady += 10000;
    EXPECT_EQ(clock.nowUs(), 1752000);
}

}  // namespace
