// The player control on screen: the picture in the display is the frame the position names,
// playing follows the film's rate and stops at its end, and a broken file is refused cleanly.
// No sound server is reachable here: films play as pictures only.
#include "TestFilm.h"

#include "platform/media/FilmError.h"
#include "platform/media/FilmPlayer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class FilmPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        display.resize(500, 375);
        player.setDisplay(&display);
        display.show();
        player.show();
    }

    void open(const std::string& path)
    {
        player.setFileName(QString::fromStdString(path));
        player.open();
    }

    int shownFrame() { return TestFilm::numberIn(display.grab().toImage()); }

    bool waitUntilStopped(int ms)
    {
        return QTest::qWaitFor([&] { return !player.isPlaying(); }, ms);
    }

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

    QTest::qWait(1000);
    // 25 frames a second, with room for a busy machine.
    EXPECT_GE(player.position(), 15);
    EXPECT_LE(player.position(), 30);
    EXPECT_EQ(shownFrame(), player.position());

    player.stopButton()->click();
    const int64_t stoppedAt = player.position();
    QTest::qWait(200);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.position(), stoppedAt);
    EXPECT_EQ(shownFrame(), stoppedAt);

    // Play goes on from where it stopped.
    player.play();
    QTest::qWait(300);
    EXPECT_GT(player.position(), stoppedAt);
    EXPECT_LT(player.position(), stoppedAt + 15);

    // Seeking while playing plays on from the new place, to the end of the film.
    player.setPosition(385);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(shownFrame(), 385);
    ASSERT_TRUE(waitUntilStopped(3000));
    EXPECT_EQ(player.position(), 400);
    EXPECT_EQ(shownFrame(), 399);
    EXPECT_TRUE(player.playButton()->isEnabled());
    EXPECT_EQ(playing.count(), 4);  // on, off, on, off at the end

    // Play at the end starts the film again.
    player.play();
    QTest::qWait(200);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_LT(player.position(), 15);
}

TEST_F(FilmPlayerTest, AFilmWithoutSoundPlaysToo)
{
    TestFilm silent;
    silent.toneHz = 0;
    silent.frames = 30;
    open(silent.path());
    EXPECT_EQ(player.length(), 30);
    player.play();
    ASSERT_TRUE(waitUntilStopped(5000));
    EXPECT_EQ(player.position(), 30);
    EXPECT_EQ(shownFrame(), 29);
}

TEST_F(FilmPlayerTest, ABrokenFileIsRefusedAndTheNextFilmStillPlays)
{
    const std::string film = TestFilm().path();
    for (const std::string how : {"garbage", "header", "empty"}) {
        EXPECT_THROW(open(TestFilm::damaged(film, how)), media::FilmError) << how;
        EXPECT_EQ(player.length(), 0);
        EXPECT_FALSE(player.playButton()->isEnabled());
        player.play();
        player.setPosition(10);
        EXPECT_FALSE(player.isPlaying());
    }
    // A film cut short plays what is left and stops where it breaks off.
    open(TestFilm::damaged(film, "cut50"));
    player.setPosition(170);
    player.play();
    ASSERT_TRUE(waitUntilStopped(8000));
    EXPECT_LT(player.position(), 400);

    open(film);
    player.setPosition(50);
    EXPECT_EQ(shownFrame(), 50);
}

}  // namespace

int main(int argc, char** argv)
{
    // No sound server: these tests must not depend on one, nor disturb one.
    qputenv("PULSE_SERVER", "unix:/nonexistent/clipshow-test");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
