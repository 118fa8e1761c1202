// What the workspace window's own frame loop costs the machine: the process's processor time
// (every thread, the renderer's included) per second of the real clock, idle and while a
// circle is drawn, with the loop's rate and the frames it rendered; paced to the screen as the
// program runs, against the same loop unpaced in the same run; and the same paced loop in the big
// view ("Duży widok"), against the normal window's.
// Then the cost of one frame of the 3D view with the shipped floor and character, and of one
// frame of the workspace's loop with a command running (motion step, sheet upload, render),
// against a frame that only clears and presents; with the allocations each frame makes.
// Needs a display: xvfb-run -a -s "-screen 0 1920x1080x24" frame_bench (the big view fills the
// screen it is on: 1440 x 990 pixels of 3D view on 1920 x 1080).
#include "archive/JoinFile.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXAnimation.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"
#include "workspace/program/ActionPlayer.h"
#include "workspace/program/LinePlayer.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/ui/MainForm.h"
#include "workspace/ui/MainParts.h"
#include "workspace/ui/WorkspaceSettings.h"

#include <QApplication>
#include <QDir>
#include <QToolButton>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// Counts the allocations of the timed loop and reports them per frame.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state)
        : state_(state)
        , start_(allocations.load())
    {
    }
    ~AllocationCounter()
    {
        state_.counters["allocs/frame"]
            = static_cast<double>(allocations.load() - start_) / static_cast<double>(state_.iterations());
    }

private:
    benchmark::State& state_;
    long start_;
};

// --- the window's frame loop on the real clock --------------------------------------------

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct LoopFigures {
    std::string name;
    bool paced;
    bool circle;
    bool big = false;
    double seconds = 0, cpuPercent = 0, loopsPerSecond = 0, framesPerSecond = 0;
};

// Runs the workspace window as the program does and measures each phase for a few seconds,
// after letting it settle: idle, then with a circle being drawn (started again should it end).
std::vector<LoopFigures> measureWindowLoop()
{
    std::vector<LoopFigures> phases = {
        // The idle phases first: a circle started in a drawing phase walks on into the next.
        {"idle/paced", true, false},
        {"idle/unpaced", false, false},
        {"idle/paced/big", true, false, true},
        {"circle/paced", true, true},
        {"circle/unpaced", false, true},
        {"circle/paced/big", true, true, true},
    };
    constexpr double settle = 0.5, measure = 3.0;
    QDir::setCurrent(DATA_DIR);
    // The close asks about the circles drawn; a benchmark keeps nothing.
    win::setMessageBoxResponder([](const win::MessageBoxRequest&) { return int(win::idNo); });
    TMainForm form;
    form.Components().TextureArchive = PROGRAM_DIR "/bmp.mte";
    form.Components().StartTimer.start(0);
    form.show();

    size_t phase = 0;
    double phaseStart = 0, cpuStart = 0;
    uint64_t loopsStart = 0, framesStart = 0;
    bool measuring = false;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!form.Workspace().Life().HasWorkspace() || !form.Components().DXCore.Running || !form.isEnabled())
            return;
        rm::Device* device = form.Components().DXCore.GetD3DRM()->Device.get();
        LoopFigures& p = phases[phase];
        if (p.circle && form.Workspace().Motion() == msIdle)
            form.Components().Controls.CircleBtn->click();
        const double now = wallSeconds();
        if (phaseStart == 0) {
            form.Components().FramePacer.Paced = p.paced;
            if (form.Parts().BigView.Shown() != p.big)
                form.Parts().BigView.Toggle();
            phaseStart = now;
        } else if (!measuring && now - phaseStart >= settle) {
            measuring = true;
            phaseStart = now;
            cpuStart = processCpuSeconds();
            loopsStart = form.Components().FramePacer.Frames();
            framesStart = device->presentedFrames();
        } else if (measuring && now - phaseStart >= measure) {
            p.seconds = now - phaseStart;
            p.cpuPercent = 100 * (processCpuSeconds() - cpuStart) / p.seconds;
            p.loopsPerSecond
                = static_cast<double>(form.Components().FramePacer.Frames() - loopsStart) / p.seconds;
            p.framesPerSecond = static_cast<double>(device->presentedFrames() - framesStart) / p.seconds;
            measuring = false;
            phaseStart = 0;
            if (++phase == phases.size()) {
                poll.stop();
                if (form.Parts().BigView.Shown())
                    form.Parts().BigView.Toggle();
                form.close();  // waits for the circle to end
            }
        }
    });
    poll.start();
    QApplication::exec();
    return phases;
}

void reportLoop(benchmark::State& state, const LoopFigures& figures, const LoopFigures& unpaced,
    const LoopFigures& normal)
{
    for (auto _ : state)
        state.SetIterationTime(figures.seconds);
    state.counters["cpu%"] = figures.cpuPercent;
    state.counters["loops/s"] = figures.loopsPerSecond;
    state.counters["frames/s"] = figures.framesPerSecond;
    state.counters["cpu_vs_unpaced"] = unpaced.cpuPercent > 0 ? figures.cpuPercent / unpaced.cpuPercent : 0;
    if (figures.big) {
        state.counters["cpu_vs_normal"] = normal.cpuPercent > 0 ? figures.cpuPercent / normal.cpuPercent : 0;
        state.counters["frames_vs_normal"]
            = normal.framesPerSecond > 0 ? figures.framesPerSecond / normal.framesPerSecond : 0;
    }
}

void registerLoopFigures(const std::vector<LoopFigures>& phases)
{
    for (const LoopFigures& figures : phases) {
        const auto named = [&phases](const std::string& name) -> const LoopFigures& {
            return *std::ranges::find(phases, name, &LoopFigures::name);
        };
        const std::string drawing = figures.circle ? "circle" : "idle";
        const LoopFigures& unpaced = named(drawing + "/unpaced");
        const LoopFigures& normal = named(drawing + "/paced");
        benchmark::RegisterBenchmark(("WindowLoop/" + figures.name).c_str(),
            [figures, unpaced, normal](
                benchmark::State& state) { reportLoop(state, figures, unpaced, normal); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
}

// --- single frames ------------------------------------------------------------------------

// The workspace's scene: its camera, two lights, the floor and the turtle.
struct WorkspaceScene {
    QWidget form;
    TDXViewport* viewport = new TDXViewport(&form);
    TDXLight sun, ambient;
    TDXCamera camera;
    TDXScene scene;
    TDXCore core{&form};
    TDXAnimation turtle;
    rm::Texture* floor = nullptr;

    WorkspaceScene()
    {
        form.resize(640, 400);
        viewport->setGeometry(220, 48, 400, 300);
        ApplyWorkspaceSettings(core, scene, camera, sun, ambient, turtle);
        core.DXViewport = viewport;
        form.show();
        QApplication::processEvents();
        core.Create(nullptr, PROGRAM_DIR "/bmp.mte");
        QDir::setCurrent(DATA_DIR);
        floor = TDXCore::MeshTexture(core.AddMeshFromFile("00.x", 0, 0, 0));
        TJoinFile archive("ANI");
        std::unique_ptr<uint8_t[]> data;
        int32_t size = 0;
        if (!archive.Open("AniMesh.jx") || !archive.Read("03B", data, size))
            throw std::runtime_error("the shipped character 03B cannot be read");
        turtle.Play = true;
        turtle.Create(data.get(), size);
    }
    ~WorkspaceScene()
    {
        turtle.Destroy();
        core.Destroy();
    }
};

WorkspaceScene* workspace = nullptr;

void BM_ClearAndPresent(benchmark::State& state)
{
    TDirectX3DRM* rm = workspace->core.GetD3DRM();
    AllocationCounter counter(state);
    for (auto _ : state) {
        rm->Viewport->clear(rm::clearAll);
        rm->Device->update();
    }
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond);

void BM_SceneFrame(benchmark::State& state)
{
    AllocationCounter counter(state);
    for (auto _ : state) {
        workspace->turtle.Animate(20);
        workspace->core.RenderScene();
    }
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

// One frame at the normal window's 400 x 300 and at the big view's 1440 x 990 (on 1920 x 1080):
// the device is made anew at each size, as the big view makes it.
void BM_SceneFrameAtSize(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    workspace->form.resize(QSize(640, 400).expandedTo(QSize(220 + width, 48 + height)));
    workspace->core.ResizeViewport(width, height);
    QApplication::processEvents();  // the window shown at its new size, so frames are presented
    for (auto _ : state) {
        workspace->turtle.Animate(20);
        workspace->core.RenderScene();
    }
    state.counters["Mpixels/s"] = benchmark::Counter(
        static_cast<double>(width) * height * static_cast<double>(state.iterations()) / 1e6,
        benchmark::Counter::kIsRate);
    workspace->core.ResizeViewport(400, 300);
    workspace->form.resize(640, 400);
}
BENCHMARK(BM_SceneFrameAtSize)->Args({400, 300})->Args({1440, 990})->Unit(benchmark::kMillisecond);

// The workspace's drawing path: the line player walks the turtle, the command's trace shows on
// the sheet as far as it walked, and the sheet is copied into the floor texture, as the window
// does.
class SheetWalk {
public:
    explicit SheetWalk(rm::Texture* floor)
        : floor_(floor)
    {
    }
    // Walks `command` again from the start once the last walk ended, then one frame of it.
    void Frame(TCommand command, double frameMs)
    {
        if (!player.Walking()) {
            done = TurtleState{};
            TActionPlayer::Perform({TAction::KindOf(command), 100}, done, doneSheet, &player);
            player.StartNext();
        }
        player.Advance(frameMs);
        if (player.TakeChangedRows().Empty())
            return;
        rm::Image& image = floor_->image();
        sheet.CopyRowsTo(image.row(0), image.bytesPerLine);
        floor_->changed(true, false);
    }

private:
    rm::Texture* floor_;
    TurtleState turtle;
    TSheet sheet;
    TLinePlayer player{turtle, sheet};
    TurtleState done;  // the page the commands were done on
    TSheet doneSheet;
};

void runCommandFrames(benchmark::State& state, TCommand command, double frameMs)
{
    SheetWalk walk(workspace->floor);
    AllocationCounter counter(state);
    for (auto _ : state) {
        walk.Frame(command, frameMs);
        workspace->turtle.Animate(frameMs);
        workspace->core.RenderScene();
    }
}

void BM_FrameWithCommand(benchmark::State& state)
{
    // A circle shows more of its trace and uploads in every frame.
    runCommandFrames(state, TCommand::Circle, 20);
}
BENCHMARK(BM_FrameWithCommand)->Unit(benchmark::kMillisecond);

// A move at a high frame rate: most frames show no new pixel of its trace and upload nothing.
void BM_FrameBetweenSteps(benchmark::State& state)
{
    runCommandFrames(state, TCommand::Forward, 1);
}
BENCHMARK(BM_FrameBetweenSteps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerLoopFigures(measureWindowLoop());  // first: only one 3D core may live at a time
    WorkspaceScene scene;
    workspace = &scene;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
