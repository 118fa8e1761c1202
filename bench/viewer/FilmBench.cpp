// How fast clipshow's player decodes and seeks, against the ffmpeg program on the same film in
// the same run, and how long the window's thread is held while the slider is dragged.
// Run: build-*/bench/viewer/viewer_bench (offscreen when there is no display).
#include "TestFilm.h"

#include "platform/media/AudioBuffer.h"
#include "platform/media/FilmPipeline.h"
#include "platform/media/FilmPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kBusyFrames = 500;
constexpr int kLongFrames = 1500;
std::map<std::string, double> framesPerSecond;

// The bench makes its films itself: one refused leaves nothing to measure.
[[noreturn]] void refused(const files::Refusal& refusal)
{
    std::fprintf(stderr, "a film of the bench was refused: %s\n", qPrintable(refusal.reason));
    std::exit(1);
}

// Moving colours and noise: costs what real films cost to decode.
const std::string& busyFilm()
{
    static const std::string path = [] {
        TestFilm made;
        made.width = 640;
        made.height = 480;
        made.frames = kBusyFrames;
        made.busy = true;
        return made.path();
    }();
    return path;
}

// A minute with a key frame every 300 frames, as ordinary AVI encoders make them.
const std::string& longGopFilm()
{
    static const std::string path = [] {
        TestFilm made;
        made.width = 640;
        made.height = 480;
        made.frames = kLongFrames;
        made.keyFrameEvery = 300;
        made.busy = true;
        return made.path();
    }();
    return path;
}

void report(benchmark::State& state, int64_t frames)
{
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

void percentiles(benchmark::State& state, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["max_ms"] = times.back();
}

// The baseline: the ffmpeg program decoding the pictures and sound and throwing them away.
void FfmpegNullDecode(benchmark::State& state)
{
    int64_t frames = 0;
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg",
            {"-hide_banner", "-loglevel", "error", "-i", QString::fromStdString(busyFilm()), "-f", "null",
                "-"});
        if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        frames += kBusyFrames;
    }
    report(state, frames);
}

// The player's whole decoding path: the reading thread, the picture and the sound decoder,
// the sound resampled for the device, everything taken out as fast as it comes.
void PlayerDecode(benchmark::State& state)
{
    int64_t frames = 0;
    std::vector<int16_t> sound(2 * 8192);
    for (auto _ : state) {
        media::AudioBuffer buffer(2 * 48000);
        buffer.setFormat(44100, 2);
        files::Result<std::unique_ptr<media::FilmSource>> source = media::FilmSource::open(busyFilm());
        if (!source)
            refused(source.refusal());
        media::FilmPipeline pipeline(*std::move(source), &buffer, 13);
        buffer.start(0);
        int64_t last = -1;
        while (!pipeline.frames().atEnd()) {
            buffer.read(sound.data(), sound.size() / 2);
            if (std::optional<media::VideoFrame> picture = pipeline.frames().takeDue(INT64_MAX))
                last = picture->index;
            else
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        frames += last + 1;
    }
    report(state, frames);
}

// A player on the long film, shown in a display of the window's size.
struct Shown {
    Shown()
    {
        display.resize(500, 375);
        player.setDisplay(&display);
        player.setFileName(QString::fromStdString(longGopFilm()));
        if (const files::Result<void> opened = player.open(); !opened)
            refused(opened.refusal());
        display.show();
    }

    void waitForPicture()
    {
        while (player.isSeeking())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        display.repaint();
    }

    QWidget display;
    media::FilmPlayer player;
};

// A seek to a random frame and its picture on screen: exact, or the nearest key frame as while
// the slider is dragged.
void SeekAndShow(benchmark::State& state)
{
    const bool exact = state.range(0) != 0;
    Shown shown;
    std::mt19937 random(1);
    std::uniform_int_distribution<int64_t> frame(0, kLongFrames - 1);
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer taken;
        taken.start();
        if (exact)
            shown.player.setPosition(frame(random));
        else
            shown.player.previewPosition(frame(random));
        shown.waitForPicture();
        times.push_back(double(taken.nsecsElapsed()) / 1e6);
    }
    percentiles(state, times);
}

// A drag of the slider over the film in 40 steps, 15 ms apart, and the exact frame where it
// ends: the longest time the window's thread was away from its events, and the time from the
// release to the exact picture.
void DragStall(benchmark::State& state)
{
    Shown shown;
    std::vector<double> stalls;
    std::vector<double> releases;
    for (auto _ : state) {
        QElapsedTimer sinceEvent;
        double longest = 0;
        QTimer beat;
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, double(sinceEvent.nsecsElapsed()) / 1e6);
            sinceEvent.restart();
        });
        sinceEvent.start();
        beat.start();
        const int64_t from = int64_t(state.iterations()) * 97 % 200;
        int64_t frame = from;
        for (int step = 0; step < 40; ++step) {
            frame = from + step * 32;
            shown.player.previewPosition(frame);
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 15)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QElapsedTimer release;
        release.start();
        shown.player.setPosition(frame);
        shown.waitForPicture();
        releases.push_back(double(release.nsecsElapsed()) / 1e6);
        beat.stop();
        stalls.push_back(longest);
    }
    state.counters["longest_stall_ms"] = *std::max_element(stalls.begin(), stalls.end());
    std::sort(releases.begin(), releases.end());
    state.counters["release_to_exact_median_ms"] = releases[releases.size() / 2];
}

BENCHMARK(FfmpegNullDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(PlayerDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(SeekAndShow)
    ->Arg(1)
    ->ArgName("exact")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100);
BENCHMARK(SeekAndShow)
    ->Arg(0)
    ->ArgName("exact")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100);
BENCHMARK(DragStall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Keeps each benchmark's frames per second for the comparison printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto fps = run.counters.find("fps");
            if (fps != run.counters.end())
                framesPerSecond[run.benchmark_name()] = fps->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Made before anything is timed.
    busyFilm();
    longGopFilm();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto baseline = framesPerSecond.find("FfmpegNullDecode/min_time:3.000/real_time");
    if (baseline != framesPerSecond.end() && baseline->second > 0) {
        for (const auto& [name, fps] : framesPerSecond) {
            if (name != baseline->first && fps > 0)
                std::printf("%-45s %8.0f fps, %.2f x the time of ffmpeg -f null (%.0f fps)\n", name.c_str(),
                    fps, baseline->second / fps, baseline->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
