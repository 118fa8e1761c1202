// How fast clipshow's player decodes and seeks, against the ffmpeg program on the same film in
// the same run. Run: build-*/bench/viewer/viewer_bench (offscreen when there is no display).
#include "TestFilm.h"

#include "platform/media/AudioBuffer.h"
#include "platform/media/DecodeWorker.h"
#include "platform/media/FilmDecoder.h"
#include "platform/media/FilmPlayer.h"
#include "platform/media/FrameQueue.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int filmFrames = 500;
std::map<std::string, double> framesPerSecond;

const std::string& film()
{
    static const std::string path = [] {
        TestFilm made;
        made.width = 640;
        made.height = 480;
        made.frames = filmFrames;
        made.busy = true;
        return made.path();
    }();
    return path;
}

void report(benchmark::State& state, int64_t frames)
{
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

// The baseline: the ffmpeg program decoding the pictures and sound and throwing them away.
void FfmpegNullDecode(benchmark::State& state)
{
    int64_t frames = 0;
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-i", QString::fromStdString(film()),
                                "-f", "null", "-"});
        if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        frames += filmFrames;
    }
    report(state, frames);
}

// The player's decoding on its own: pictures and sound, the sound resampled for the device.
void PlayerDecode(benchmark::State& state)
{
    int64_t frames = 0;
    for (auto _ : state) {
        media::FilmDecoder decoder(film());
        decoder.setAudioOutput(44100, 1);
        while (std::optional<media::DecodedItem> item = decoder.next())
            frames += std::holds_alternative<media::VideoFrame>(*item);
    }
    report(state, frames);
}

// The whole decoding path of a playing film: the decoding thread filling the picture queue
// and the sound buffer, taken out as fast as they come.
void PlayerDecodeThread(benchmark::State& state)
{
    int64_t frames = 0;
    std::vector<int16_t> sound(8192);
    for (auto _ : state) {
        media::FilmDecoder decoder(film());
        decoder.setAudioOutput(44100, 1);
        media::FrameQueue queue(13);
        media::AudioBuffer buffer(2 * 48000);
        buffer.reset(0, 44100, 1);
        media::DecodeWorker worker(decoder, queue, buffer);
        worker.start();
        int64_t last = -1;
        while (!queue.atEnd()) {
            buffer.read(sound.data(), sound.size());
            // Takes every picture there is at once, as a player far behind its clock would.
            if (std::optional<media::VideoFrame> picture = queue.takeDue(INT64_MAX))
                last = picture->index;
            else
                std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        worker.stop();
        frames += last + 1;
    }
    report(state, frames);
}

// A seek to a random frame and the picture shown, as when the user drags the slider.
void SeekAndShow(benchmark::State& state)
{
    QWidget display;
    display.resize(500, 375);
    media::FilmPlayer player;
    player.setDisplay(&display);
    player.setFileName(QString::fromStdString(film()));
    player.open();
    display.show();
    std::mt19937 random(1);
    std::uniform_int_distribution<int64_t> frame(0, filmFrames - 1);
    std::vector<double> times;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        player.setPosition(frame(random));
        display.repaint();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["max_ms"] = times.back();
}

BENCHMARK(FfmpegNullDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(PlayerDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(PlayerDecodeThread)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(SeekAndShow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto baseline = framesPerSecond.find("FfmpegNullDecode/min_time:3.000/real_time");
    if (baseline != framesPerSecond.end() && baseline->second > 0) {
        for (const auto& [name, fps] : framesPerSecond) {
            if (name != baseline->first && fps > 0)
                std::printf("%-45s %8.0f fps, %.2f x the time of ffmpeg -f null (%.0f fps)\n", name.c_str(), fps,
                            baseline->second / fps, baseline->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
