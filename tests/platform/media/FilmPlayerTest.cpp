// The player control on screen: the picture in the display is the frame the position names,
// seeks never hold up the window, playing follows the film's rate and stops at its end, and a
// broken file is refused cleanly. No sound server is reachable here: films play as pictures only.
// The film's time is the test's (a fake clock): pictures show when it says, however busy the
// machine, so each step of the clock names exactly the frame on screen.
#include "FakeClock.h"
#include "LogCapture.h"
#include "TestFilm.h"

#include "platform/media/FilmPlayer.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

class FilmPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        player.playback().setClock(clock.microseconds());
        display.resize(500, 375);
        player.setDisplay(&display);
        display.show();
        player.show();
    }

    files::Result<void> tryOpen(const std::string& path)
    {
        player.setFileName(QString::fromStdString(path));
        return player.open();
    }

    void open(const std::string& path)
    {
        const files::Result<void> opened = tryOpen(path);
        ASSERT_TRUE(opened) << opened.refusal().reason.toStdString();
    }

    int shownFrame() { return TestFilm::numberIn(display.grab().toImage()); }

    // Seeks and waits for the seek's picture.
    void seekTo(int64_t frame)
    {
        player.setPosition(frame);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isSeeking(); }, 10000)) << frame;
    }

    bool waitUntilStopped(int ms)
    {
        return QTest::qWaitFor([&] { return !player.isPlaying(); }, ms);
    }

    // The test films run at 25 frames a second.
    void advanceFrames(int64_t frames) { clock.advanceUs(frames * 40000); }

    // The frame is on screen once the player has had time to decode and show it.
    bool showsFrame(int64_t frame)
    {
        return QTest::qWaitFor([&] { return player.position() == frame && !player.isSeeking(); }, 10000)
            && shownFrame() == frame;
    }

    // The player's ticks have had their chance to act on the time as it is.
    static void letTicksRun() { QTest::qWait(100); }

    FakeClock clock{1000000000};
    QWidget display;
    media::FilmPlayer player;
};

TEST_F(FilmPlayerTest, OpensAtTheFirstFrameAndSeeksToExactlyTheFrameAsked)
{
    open(TestFilm().path());
    EXPECT_EQ(player.length(), 400);
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(shownFrame(), 0);
    EXPECT_TRUE(player.playButton()->isEnabled());
    EXPECT_FALSE(player.stopButton()->isEnabled());

    struct Case {
        int64_t asked, position, shown;
    };
    for (const Case c : {Case{137, 137, 137}, Case{26, 26, 26}, Case{399, 399, 399}, Case{1, 1, 1},
             Case{400, 400, 399}, Case{9999, 400, 399}, Case{-3, 0, 0}}) {
        player.setPosition(c.asked);
        EXPECT_EQ(player.position(), c.position) << c.asked << ": the position is the one asked for at once";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isSeeking(); }, 10000));
        EXPECT_EQ(player.position(), c.position) << c.asked;
        EXPECT_EQ(shownFrame(), c.shown) << c.asked;
    }
}

TEST_F(FilmPlayerTest, PlaysAtTheFilmsRateAndStopsAtItsEnd)
{
    open(TestFilm().path());
    QSignalSpy playing(&player.playback(), &media::Playback::playingChanged);
    player.playButton()->click();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FALSE(player.playButton()->isEnabled());
    EXPECT_TRUE(player.stopButton()->isEnabled());

    clock.advanceUs(1000000);
    EXPECT_TRUE(showsFrame(25));
    clock.advanceUs(39000);
    letTicksRun();
    EXPECT_EQ(player.position(), 25) << "a picture before its time";

    player.stopButton()->click();
    clock.advanceUs(500000);
    letTicksRun();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.position(), 25);
    EXPECT_EQ(shownFrame(), 25);

    // Play goes on from where it stopped.
    player.play();
    advanceFrames(3);
    EXPECT_TRUE(showsFrame(28));

    // Seeking while playing plays on from the new place, to the end of the film.
    seekTo(385);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(shownFrame(), 385);
    advanceFrames(14);
    EXPECT_TRUE(showsFrame(399));
    EXPECT_TRUE(player.isPlaying());
    advanceFrames(1);
    ASSERT_TRUE(waitUntilStopped(3000));
    EXPECT_EQ(player.position(), 400);
    EXPECT_EQ(shownFrame(), 399);
    EXPECT_TRUE(player.playButton()->isEnabled());
    EXPECT_EQ(playing.count(), 4);  // on, off, on, off at the end

    // Play at the end starts the film again.
    player.play();
    EXPECT_TRUE(showsFrame(0));
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(FilmPlayerTest, AFilmWithoutSoundPlaysEachFrameInTurnToItsEnd)
{
    TestFilm silent;
    silent.toneHz = 0;
    silent.frames = 30;
    open(silent.path());
    EXPECT_EQ(player.length(), 30);
    std::vector<int64_t> shown;
    QObject::connect(
        &player.playback(), &media::Playback::pictureShown, [&](int64_t index) { shown.push_back(index); });
    player.play();
    for (int64_t frame = 1; frame < 30; ++frame) {
        advanceFrames(1);
        ASSERT_TRUE(showsFrame(frame));
    }
    std::vector<int64_t> everyFrame(29);
    std::iota(everyFrame.begin(), everyFrame.end(), 1);
    EXPECT_EQ(shown, everyFrame);

    // The last picture stands for a whole frame's time, then the film is at its end.
    clock.advanceUs(39000);
    letTicksRun();
    EXPECT_TRUE(player.isPlaying());
    clock.advanceUs(1000);
    ASSERT_TRUE(waitUntilStopped(5000));
    EXPECT_EQ(player.position(), 30);
    EXPECT_EQ(shownFrame(), 29);
}

TEST_F(FilmPlayerTest, ABrokenFileIsRefusedAndTheNextFilmStillPlays)
{
    const std::string film = TestFilm().path();
    for (const std::string how : {"garbage", "header", "empty"}) {
        const LogCapture log;
        const std::string broken = TestFilm::damaged(film, how);
        const files::Result<void> opened = tryOpen(broken);
        ASSERT_FALSE(opened) << how;
        EXPECT_TRUE(opened.refusal().message.contains(QString::fromStdString(broken)));
        // Said once, by the player, with the library's words.
        EXPECT_EQ(log.taken(),
            QStringList("oze.media: film " + QString::fromStdString(broken)
                + " refused: " + opened.refusal().reason));
        EXPECT_EQ(player.length(), 0);
        EXPECT_FALSE(player.playButton()->isEnabled());
        player.play();
        player.setPosition(10);
        EXPECT_FALSE(player.isPlaying());
    }
    // A film cut short plays what is left, then stands at its last picture to its length.
    open(TestFilm::damaged(film, "cut50"));
    seekTo(380);
    EXPECT_LT(shownFrame(), 210);
    player.play();
    advanceFrames(19);
    letTicksRun();
    EXPECT_TRUE(player.isPlaying());
    advanceFrames(1);
    ASSERT_TRUE(waitUntilStopped(8000));
    EXPECT_EQ(player.position(), 400);

    open(film);
    seekTo(50);
    EXPECT_EQ(shownFrame(), 50);
}

TEST_F(FilmPlayerTest, AFilmEndingOnRepeatChunksStopsAtItsLength)
{
    TestFilm still;
    still.repeatAtEnd = 50;
    open(still.path());
    EXPECT_EQ(player.length(), 400);
    seekTo(370);
    EXPECT_EQ(player.position(), 370);
    EXPECT_EQ(shownFrame(), 349) << "the picture the repeat chunks repeat";
    player.play();
    advanceFrames(29);
    letTicksRun();
    EXPECT_TRUE(player.isPlaying()) << "stopped at the last picture, before the film's end";
    EXPECT_EQ(shownFrame(), 349);
    advanceFrames(1);
    ASSERT_TRUE(waitUntilStopped(5000));
    EXPECT_EQ(player.position(), 400);
    EXPECT_EQ(shownFrame(), 349);
}

TEST_F(FilmPlayerTest, DraggingShowsKeyFramesAtOnceAndTheExactFrameAtRest)
{
    open(TestFilm::farKeyFrames().path());
    struct Case {
        int64_t asked, keyFrame;
    };
    for (const Case c : {Case{1000, 900}, Case{1100, 1200}, Case{140, 0}, Case{1499, 1200}}) {
        player.previewPosition(c.asked);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !player.isSeeking(); }, 10000));
        EXPECT_EQ(shownFrame(), c.keyFrame) << c.asked;
        EXPECT_EQ(player.position(), c.keyFrame) << c.asked;
        seekTo(c.asked);
        EXPECT_EQ(shownFrame(), c.asked);
        EXPECT_EQ(player.position(), c.asked);
    }
    // A step forward to a picture already decoded is shown at once; a step back is a seek.
    seekTo(1000);
    QTest::qWait(500);  // the pictures after it are decoded meanwhile
    for (int64_t step : {1001, 1003}) {
        player.setPosition(step);
        EXPECT_FALSE(player.isSeeking()) << step;
        EXPECT_EQ(shownFrame(), step);
    }
    seekTo(1002);
    EXPECT_EQ(shownFrame(), 1002);

    // Playing goes on from the place the drag ended, through the long run between key frames.
    player.previewPosition(800);
    seekTo(1000);
    player.play();
    advanceFrames(12);
    EXPECT_TRUE(showsFrame(1012));
}

}  // namespace
