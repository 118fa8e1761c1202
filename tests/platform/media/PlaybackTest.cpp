// The player's clock and end against a sound device of the test's own: the pictures follow the
// sound played, run on when the device stops taking sound, and the film ends at its length or
// at the end of its sound, whichever is later. The film's time and the device's are a fake
// clock's, moved on by the test.
#include "FakeClock.h"
#include "FakeSoundDevice.h"
#include "LogCapture.h"
#include "TestFilm.h"

#include "platform/media/Playback.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        playback.setClock(clock.microseconds());
        auto fake = std::make_unique<FakeSoundDevice>(clock.microseconds());
        device = fake.get();
        playback.setSoundDevice(std::move(fake));
        QObject::connect(
            &playback, &media::Playback::pictureShown, [this](int64_t index) { lastShown = index; });
    }

    // Opens the film once the device has begun taking sound (silence until playing begins).
    void open(const std::string& path)
    {
        const files::Result<void> opened = playback.open(path);
        ASSERT_TRUE(opened) << opened.refusal().reason.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return device->reportedAtUs() >= clock.us(); }, 5000));
    }

    // Moves the time on a fiftieth of a second at a time, each step once the device has played
    // up to it and the player has had a tick to look at it, as time passes for a real device.
    void advanceUs(int64_t us)
    {
        for (int64_t moved = 0; moved < us; moved += stepUs)
            step();
    }
    bool advanceUntilStopped(int64_t atMostUs)
    {
        for (int64_t moved = 0; moved < atMostUs && playback.isPlaying(); moved += stepUs)
            step();
        return !playback.isPlaying();
    }
    void step()
    {
        clock.advanceUs(stepUs);
        ASSERT_TRUE(QTest::qWaitFor([&] { return device->reportedAtUs() >= clock.us(); }, 5000));
        QTest::qWait(6);  // the player ticks every 5 ms
    }

    static constexpr int64_t stepUs = 20000;
    FakeClock clock{1000000000};
    media::Playback playback;
    FakeSoundDevice* device = nullptr;
    int64_t lastShown = -1;
};

TEST_F(PlaybackTest, PicturesFollowTheSoundAndRunOnWhenTheDeviceStopsTakingIt)
{
    const LogCapture log;
    TestFilm film;
    film.frames = 100;
    open(film.path());
    playback.play();
    advanceUs(1000000);
    // The pictures waited 60 ms for the sound to begin: the device's latency, and the silence
    // it had taken ahead before playing began.
    const int64_t beforeStall = playback.position();
    EXPECT_EQ(beforeStall, 23);

    // Without the stall the film would stand at frame 48. How long the pictures wait for a
    // stalled sound before running on depends on how often the player has ticked (its ticker
    // runs on the real clock), so only its bounds are checked.
    device->stall(true);
    advanceUs(1000000);
    EXPECT_GT(playback.position(), beforeStall + 12) << "the pictures stood still with the sound";
    EXPECT_LT(playback.position(), 48) << "the pictures never waited for the stalled sound";
    // The log names each source the clock followed, once each.
    const QStringList sources = log.taken().filter("oze.media: film clock: ");
    ASSERT_EQ(sources.size(), 3) << log.text().toStdString();
    EXPECT_TRUE(sources[0].endsWith("waiting for the device's sound"));
    EXPECT_TRUE(sources[1].endsWith("the sound the device plays"));
    EXPECT_TRUE(sources[2].contains("the sound stalled at")) << sources[2].toStdString();
    EXPECT_TRUE(sources[2].contains("pictures,")) << sources[2].toStdString();
    device->stall(false);
    ASSERT_TRUE(advanceUntilStopped(5000000));
    EXPECT_EQ(playback.position(), 100);
    EXPECT_EQ(lastShown, 99);

    // Closing does not wait for a device that hangs.
    device->stall(true);
    playback.play();
    advanceUs(300000);
    playback.close();
    EXPECT_FALSE(playback.isOpen());
}

TEST_F(PlaybackTest, AFilmEndingOnRepeatChunksPlaysToItsLengthWithItsSound)
{
    TestFilm still;
    still.repeatAtEnd = 50;
    open(still.path());
    playback.setPosition(340);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playback.isSeeking(); }, 5000));
    QSignalSpy playing(&playback, &media::Playback::playingChanged);
    playback.play();
    advanceUs(1200000);
    EXPECT_TRUE(playback.isPlaying()) << "stopped at the last picture, before the film's end";
    EXPECT_EQ(lastShown, 349);
    ASSERT_TRUE(advanceUntilStopped(5000000));
    EXPECT_EQ(playback.position(), 400);

    // The sound under the repeated picture was played to its end.
    const std::vector<int16_t> taken = device->taken();
    int16_t loudest = 0;
    const size_t lastSecond = size_t(FakeSoundDevice::kRate * FakeSoundDevice::kChannels);
    for (size_t i = taken.size() > 2 * lastSecond ? taken.size() - 2 * lastSecond : 0;
         i + lastSecond < taken.size(); ++i)
        loudest = std::max<int16_t>(loudest, int16_t(std::abs(taken[i])));
    EXPECT_GT(loudest, 1000);
}

TEST_F(PlaybackTest, SoundWhoseTimeStampsJumpPlaysThroughTheGapInStep)
{
    TestFilm jumping;
    jumping.frames = 200;
    jumping.soundJumpAt = 5;
    open(jumping.path());
    playback.setPosition(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playback.isSeeking(); }, 5000));
    std::vector<int64_t> shown;
    QObject::connect(
        &playback, &media::Playback::pictureShown, [&](int64_t index) { shown.push_back(index); });
    playback.play();
    ASSERT_TRUE(advanceUntilStopped(8000000));
    EXPECT_EQ(playback.position(), 200);
    // Through the second without sound at the film's pace: no picture was passed over...
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 101);
    EXPECT_EQ(shown.back(), 199);
    EXPECT_EQ(shown.size(), 99u);
    // ...and the sound after the gap was heard after a second of silence.
    const std::vector<int16_t> taken = device->taken();
    size_t longestSilence = 0;
    bool soundAfter = false;
    for (size_t i = 0, silent = 0; i < taken.size(); ++i) {
        silent = taken[i] == 0 ? silent + 1 : 0;
        longestSilence = std::max(longestSilence, silent);
        soundAfter
            = soundAfter || (longestSilence > size_t(FakeSoundDevice::kRate) && std::abs(taken[i]) > 1000);
    }
    EXPECT_NEAR(double(longestSilence) / FakeSoundDevice::kChannels / FakeSoundDevice::kRate, 1.0, 0.1);
    EXPECT_TRUE(soundAfter);
}

}  // namespace
