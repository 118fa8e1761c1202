// What writing a film costs against the film's own length: the real workspace window draws a
// program of 100 lines (on a clock that runs fast, so the drawing itself takes no time), then
// "Eksportuj film…" writes it while the real clock is measured. write_vs_film below 1 means the
// film is written faster than it plays. Needs a display:
// xvfb-run -a -s "-screen 0 1280x1024x24" film_bench
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "workspace/ui/FilmProgressDlg.h"
#include "workspace/ui/MainForm.h"
#include "workspace/ui/MainParts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

struct FilmFigures {
    double writeSeconds = 0, filmSeconds = 0, bytes = 0;
    int frames = 0;
};

// The 100 lines: moves and turns, the pen lifted or put down now and then.
std::vector<std::function<void()>> hundredLines(TMainControls& c)
{
    std::vector<std::function<void()>> lines;
    for (int i = 0; i < 100; ++i) {
        if (i % 20 == 19)
            lines.push_back([&c] { c.PenBtn->click(); });
        else if (i % 2 == 0)
            lines.push_back([&c, i] { c.ForwardTrack->setValue(10 + i % 30), c.ForwardBtn->click(); });
        else
            lines.push_back([&c] { c.RightTrack->setValue(45), c.RightBtn->click(); });
    }
    return lines;
}

FilmFigures measureFilm()
{
    QDir::setCurrent(DATA_DIR);
    win::setMessageBoxResponder([](const win::MessageBoxRequest&) { return int(win::idNo); });
    // Each reading of the window's clock is a second on: every command walks in a frame or two.
    uint32_t fastClock = 0;
    win::setClock([&fastClock] { return fastClock += 1000; });
    QTemporaryDir folder;
    const QString path = folder.filePath("film.avi");
    FilmFigures figures;
    {
        TMainForm form;
        form.Components().TextureArchive = PROGRAM_DIR "/bmp.mte";
        form.Components().StartTimer.start(0);
        form.show();

        std::vector<std::function<void()>> lines = hundredLines(form.Components().Controls);
        size_t next = 0;
        bool exported = false;
        std::chrono::steady_clock::time_point start;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!form.Workspace().Life().HasWorkspace() || !form.isEnabled()
                || form.Workspace().Motion() != msIdle)
                return;
            if (next < lines.size()) {
                if (form.Workspace().Life().TakesPresses())
                    lines[next++]();
                return;
            }
            if (!exported) {
                exported = true;
                // The save dialog answered as soon as it shows; the clock starts with the film.
                QTimer::singleShot(50, [&] {
                    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    if (!files)
                        return;
                    files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                    start = std::chrono::steady_clock::now();
                    QMetaObject::invokeMethod(files, "accept");
                });
                form.Parts().Film.Export();
                return;
            }
            if (form.Workspace().Life().Films())
                return;
            figures.writeSeconds
                = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            figures.frames = form.Components().FilmProgressDlg->Bar->maximum();
            figures.filmSeconds = figures.frames / 25.0;
            figures.bytes = double(QFileInfo(path).size());
            poll.stop();
            form.close();
        });
        poll.start();
        QApplication::exec();
    }
    win::setClock({});
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const FilmFigures figures = measureFilm();
    benchmark::RegisterBenchmark("FilmExport/100lines",
        [figures](benchmark::State& state) {
            for (auto _ : state)
                state.SetIterationTime(figures.writeSeconds);
            state.counters["film_s"] = figures.filmSeconds;
            state.counters["frames"] = figures.frames;
            state.counters["frames/s"] = figures.writeSeconds > 0 ? figures.frames / figures.writeSeconds : 0;
            state.counters["write_vs_film"]
                = figures.filmSeconds > 0 ? figures.writeSeconds / figures.filmSeconds : 0;
            state.counters["MB"] = figures.bytes / 1e6;
        })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
