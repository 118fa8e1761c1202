// Real sound: the film's tone goes through Qt Multimedia to a PulseAudio null sink of the
// test's own and is recorded from the sink's monitor while the pictures keep in step with it.
#include "PulseServer.h"
#include "TestFilm.h"

#include "platform/media/FilmPlayer.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

PulseServer* server = nullptr;

// The pitch of a recorded tone, the median over tenths of a second of the time between its
// rising zero crossings, so a moment's dropout on a busy machine does not count; and how loud
// the loudest tenth is.
struct Tone {
    double hz = 0;
    double rms = 0;
};

Tone measure(const QByteArray& recording, int rate)
{
    const auto* samples = reinterpret_cast<const int16_t*>(recording.constData());
    const size_t count = size_t(recording.size()) / sizeof(int16_t);
    const size_t window = size_t(rate) / 10;
    std::vector<double> pitches;
    Tone tone;
    for (size_t start = 0; start + window <= count; start += window) {
        double energy = 0;
        double first = -1, last = -1;
        int periods = -1;
        for (size_t i = start + 1; i < start + window; ++i) {
            energy += double(samples[i]) * samples[i];
            if (samples[i - 1] < 0 && samples[i] >= 0) {
                const double at = double(i - 1) + double(-samples[i - 1]) / double(samples[i] - samples[i - 1]);
                first = first < 0 ? at : first;
                last = at;
                ++periods;
            }
        }
        tone.rms = std::max(tone.rms, std::sqrt(energy / double(window)));
        if (periods > 0)
            pitches.push_back(periods * double(rate) / (last - first));
    }
    if (!pitches.empty()) {
        std::nth_element(pitches.begin(), pitches.begin() + std::ptrdiff_t(pitches.size() / 2), pitches.end());
        tone.hz = pitches[pitches.size() / 2];
    }
    return tone;
}

TEST(FilmSoundTest, TheFilmsToneIsHeardAtItsPitchInStepWithThePictures)
{
    if (!server->installed())
        GTEST_SKIP() << server->why().toStdString();
    ASSERT_TRUE(server->running()) << server->why().toStdString();

    TestFilm film;
    film.toneHz = 660;
    QWidget display;
    display.resize(320, 240);
    media::FilmPlayer player;
    player.setDisplay(&display);
    player.setFileName(QString::fromStdString(film.path()));
    player.open();

    QProcess recorder;
    recorder.start(QStringLiteral("parec"), {"-d", "test.monitor", "--raw", "--format=s16le",
                                             "--rate=44100", "--channels=1", "--latency-msec=20"});
    ASSERT_TRUE(recorder.waitForStarted(5000));
    QTest::qWait(200);
    player.play();

    // A null sink may take a second or so to begin to play; after that the sound flows and the
    // picture on screen is the one of the sound heard, give or take the steps of the timer
    // that shows them and a busy machine's moments.
    QTest::qWait(2000);
    const std::optional<int64_t> firstHeard = player.playback().heardUs();
    std::optional<int64_t> lastHeard;
    std::vector<int64_t> apart;
    for (int i = 0; i < 15; ++i) {
        QTest::qWait(100);
        lastHeard = player.playback().heardUs();
        ASSERT_TRUE(lastHeard) << "no sound flowing " << i;
        apart.push_back(std::llabs(player.position() * 40000 - *lastHeard));
    }
    ASSERT_TRUE(firstHeard);
    EXPECT_GT(*lastHeard - *firstHeard, 1200000) << "the sound did not keep flowing";
    std::nth_element(apart.begin(), apart.begin() + 7, apart.end());
    EXPECT_LT(apart[7], 60000) << "the pictures are not in step with the sound";
    player.stop();
    recorder.terminate();
    recorder.waitForFinished(5000);

    const Tone tone = measure(recorder.readAllStandardOutput(), 44100);
    EXPECT_NEAR(tone.hz, 660, 3);
    EXPECT_GT(tone.rms, 1000) << "too quiet to be the film's tone";
}

}  // namespace

int main(int argc, char** argv)
{
    // The server must be there before Qt Multimedia first looks for a sound device.
    PulseServer pulse;
    server = &pulse;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
