// The player's clock and end against a sound device of the test's own: the pictures follow the
// sound played, run on when the device stops taking sound, and the film ends at its length or
// at the end of its sound, whichever is later.
#include "FakeSoundDevice.h"
#include "TestFilm.h"

#include "platform/media/Playback.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto fake = std::make_unique<FakeSoundDevice>();
        device = fake.get();
        playback.setSoundDevice(std::move(fake));
        QObject::connect(
            &playback, &media::Playback::pictureShown, [this](int64_t index) { lastShown = index; });
    }

    bool waitUntilStopped(int ms)
    {
        return QTest::qWaitFor([&] { return !playback.isPlaying(); }, ms);
    }

    media::Playback playback;
    FakeSoundDevice* device = nullptr;
    int64_t lastShown = -1;
};

TEST_F(PlaybackTest, PicturesFollowTheSoundAndRunOnWhenTheDeviceStopsTakingIt)
{
    TestFilm film;
    film.frames = 100;
    playback.open(film.path());
    playback.play();
    QTest::qWait(1000);
    const int64_t beforeStall = playback.position();
    EXPECT_GE(beforeStall, 15);
    EXPECT_LE(beforeStall, 30);

    device->stall(true);
    QTest::qWait(1000);
    EXPECT_GT(playback.position(), beforeStall + 12) << "the pictures stood still with the sound";
    device->stall(false);
    ASSERT_TRUE(waitUntilStopped(5000));
    EXPECT_EQ(playback.position(), 100);
    EXPECT_EQ(lastShown, 99);

    // Closing does not wait for a device that hangs.
    device->stall(true);
    playback.play();
    QTest::qWait(300);
    playback.close();
    EXPECT_FALSE(playback.isOpen());
}

TEST_F(PlaybackTest, AFilmEndingOnRepeatChunksPlaysToItsLengthWithItsSound)
{
    TestFilm still;
    still.repeatAtEnd = 50;
    playback.open(still.path());
    playback.setPosition(340);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playback.isSeeking(); }, 5000));
    QSignalSpy playing(&playback, &media::Playback::playingChanged);
    playback.play();
    QTest::qWait(1200);
    EXPECT_TRUE(playback.isPlaying()) << "stopped at the last picture, before the film's end";
    EXPECT_EQ(lastShown, 349);
    ASSERT_TRUE(waitUntilStopped(5000));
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
    playback.open(jumping.path());
    playback.setPosition(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playback.isSeeking(); }, 5000));
    std::vector<int64_t> shown;
    QObject::connect(
        &playback, &media::Playback::pictureShown, [&](int64_t index) { shown.push_back(index); });
    playback.play();
    ASSERT_TRUE(waitUntilStopped(8000));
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
