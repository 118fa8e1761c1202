// Real sound: the film's sound goes through Qt Multimedia to a PulseAudio null sink of the
// test's own and is recorded from the sink's monitor, at its pitch and in step with the pictures.
#include "PulseServer.h"
#include "TestFilm.h"

#include "platform/media/FilmPlayer.h"
#include "platform/media/FilmView.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The server must be there before Qt Multimedia first looks for a sound device.
[[maybe_unused]] const bool soundServer = withPulseServer();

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
                const double at
                    = double(i - 1) + double(-samples[i - 1]) / double(samples[i] - samples[i - 1]);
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
        std::nth_element(
            pitches.begin(), pitches.begin() + std::ptrdiff_t(pitches.size() / 2), pitches.end());
        tone.hz = pitches[pitches.size() / 2];
    }
    return tone;
}

// parec on the null sink's monitor, with the time each piece of the recording arrived.
class Recorder {
public:
    Recorder()
    {
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] {
            const qint64 before = recording_.size();
            recording_ += parec_.readAllStandardOutput();
            arrivals_.push_back({steadyUs(), before});
        });
        parec_.start(QStringLiteral("parec"),
            {"-d", "test.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=1",
                "--latency-msec=10"});
    }

    // Started, and recording: the sink's monitor gives sound (silence, so far).
    bool started()
    {
        return parec_.waitForStarted(5000)
            && QTest::qWaitFor([this] { return !recording_.isEmpty(); }, 10000);
    }

    QByteArray stop()
    {
        parec_.terminate();
        parec_.waitForFinished(5000);
        recording_ += parec_.readAllStandardOutput();
        return recording_;
    }

    // The steady time of the recording's first sample: each piece arrives no sooner than its
    // first sample is played, and the piece that waited least tells the time best.
    int64_t startUs() const
    {
        int64_t earliest = INT64_MAX;
        for (const auto& [at, bytesBefore] : arrivals_)
            earliest = std::min<int64_t>(earliest, at - bytesBefore / 2 * 1000000 / 44100);
        return earliest;
    }

    static int64_t steadyUs()
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }

private:
    QProcess parec_;
    QByteArray recording_;
    std::vector<std::pair<int64_t, qint64>> arrivals_;
};

struct Player {
    explicit Player(const TestFilm& film)
    {
        display.resize(320, 240);
        player.setDisplay(&display);
        player.setFileName(QString::fromStdString(film.path()));
        const files::Result<void> opened = player.open();
        EXPECT_TRUE(opened) << opened.refusal().reason.toStdString();
    }

    QWidget display;
    media::FilmPlayer player;
};

class FilmSoundTest : public ::testing::Test {
protected:
    void SetUp() override { requirePulseServer(); }
};

TEST_F(FilmSoundTest, TheFilmsToneIsHeardAtItsPitch)
{
    TestFilm film;
    film.toneHz = 660;
    film.frames = 100;
    Player shown(film);
    Recorder recorder;
    ASSERT_TRUE(recorder.started());
    QTest::qWait(200);
    shown.player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.player.isPlaying(); }, 10000));
    const Tone tone = measure(recorder.stop(), 44100);
    EXPECT_NEAR(tone.hz, 660, 3);
    EXPECT_GT(tone.rms, 1000) << "too quiet to be the film's tone";
}

// Not the player's own account of itself: what was heard (recorded from the sink) against
// what was seen (the number painted in the picture on screen).
TEST_F(FilmSoundTest, EachBurstIsHeardWithin40msOfItsFrameBeingShown)
{
    TestFilm film;
    film.bursts = true;
    film.frames = 250;  // bursts at frames 25, 75, 125, 175 and 225
    Player shown(film);
    auto* view = shown.display.findChild<media::FilmView*>();
    ASSERT_TRUE(view);
    std::map<int, int64_t> firstShownUs;
    QObject::connect(&shown.player.playback(), &media::Playback::pictureShown,
        [&](int64_t) { firstShownUs.emplace(TestFilm::numberIn(view->image()), Recorder::steadyUs()); });

    Recorder recorder;
    ASSERT_TRUE(recorder.started());
    QTest::qWait(300);
    shown.player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.player.isPlaying(); }, 20000));
    QTest::qWait(300);
    const QByteArray recording = recorder.stop();
    const int64_t recordingStartUs = recorder.startUs();

    // A burst begins where the sound rises after a fifth of a second of quiet.
    const auto* samples = reinterpret_cast<const int16_t*>(recording.constData());
    const size_t count = size_t(recording.size()) / sizeof(int16_t);
    std::vector<int64_t> heardUs;
    size_t quiet = 0;
    for (size_t i = 0; i < count; ++i) {
        if (std::abs(samples[i]) > 3000) {
            if (quiet > 44100 / 5)
                heardUs.push_back(recordingStartUs + int64_t(i) * 1000000 / 44100);
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    std::string heardAt;
    for (int64_t at : heardUs)
        heardAt += " " + std::to_string((at - firstShownUs.begin()->second) / 1000) + " ms";
    ASSERT_EQ(heardUs.size(), 5u) << "bursts heard, after the first picture:" << heardAt;
    for (size_t burst = 0; burst < heardUs.size(); ++burst) {
        const int frame = 25 + 50 * int(burst);
        ASSERT_TRUE(firstShownUs.count(frame)) << "frame " << frame << " never shown";
        const int64_t apartUs = heardUs[burst] - firstShownUs[frame];
        ::testing::Test::RecordProperty(
            "burst" + std::to_string(burst) + "_heard_after_shown_us", int(apartUs));
        EXPECT_LT(std::llabs(apartUs), 40000)
            << "burst at frame " << frame << " heard " << apartUs / 1000 << " ms after its frame was shown";
    }
}

}  // namespace
