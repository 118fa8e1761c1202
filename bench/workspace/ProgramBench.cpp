// The page's program: replaying a 1,000-action page at once, jumping to any of its lines, adding
// one action, and a frame of a walking command whose trace is revealed as it goes, each against
// copying a sheet once in the same run (what a frame's upload of the sheet costs at least).
// The pages are random actions of every kind (tests/workspace/program/RandomProgram.h). Finding
// the repeats of a 1,000-action program, and the page worked out again after an edit of its
// first line, are measured against the same sheet copy.
#include "RandomProgram.h"

#include "workspace/program/ActionPlayer.h"
#include "workspace/program/LinePlayer.h"
#include "workspace/program/PageRecord.h"
#include "workspace/program/ProgramEdit.h"
#include "workspace/program/ProgramOutline.h"
#include "workspace/turtle/MotionHost.h"
#include "workspace/turtle/TurtleMotion.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

constexpr int kActions = 1000;
constexpr double kFrame = 16.7;

void SheetCopy(benchmark::State& state)
{
    TSheet from, to;
    for (auto _ : state) {
        std::ranges::copy(from.AllPixels(), to.AllPixels().begin());
        benchmark::DoNotOptimize(to.AllPixels().data());
    }
}

void ReplayPage(benchmark::State& state)
{
    const TPageProgram program = TRandomProgram(1).Program(kActions);
    const TSheet look;
    for (auto _ : state)
        benchmark::DoNotOptimize(TPageRecord(program, look).Cursor());
}

void JumpToAnyLine(benchmark::State& state)
{
    TPageRecord record(TRandomProgram(1).Program(kActions), TSheet());
    std::mt19937 random(3);
    for (auto _ : state)
        record.MoveCursor(std::uniform_int_distribution<int>(0, kActions)(random));
}

// A click on the first line, then on the last.
void JumpFirstToLastLine(benchmark::State& state)
{
    TPageRecord record(TRandomProgram(1).Program(kActions), TSheet());
    for (auto _ : state) {
        record.MoveCursor(0);
        record.MoveCursor(kActions);
    }
}

// Undo then redo of the last line: back to the checkpoint before it and forward again.
void UndoRedoLastLine(benchmark::State& state)
{
    TPageRecord record(TRandomProgram(1).Program(kActions), TSheet());
    for (auto _ : state) {
        record.MoveCursor(kActions - 1);
        record.MoveCursor(kActions);
    }
}

// A press recorded after a 1,000-action page: the action is done on the record's own page.
void AppendOneAction(benchmark::State& state)
{
    TPageRecord record(TRandomProgram(1).Program(kActions), TSheet());
    TAction action;
    action.Kind = static_cast<TActionKind>(state.range(0));
    action.Value = action.Kind == TActionKind::PenWidth ? 3 : 10;
    for (auto _ : state)
        record.Append(action);
}

// A program a child could make: squares, stars and circles in runs, between random lines, so
// that the finder meets repeats, almost-repeats and none.
std::vector<TAction> RepeatingActions(int count)
{
    TRandomProgram random(5);
    std::mt19937 pick(9);
    std::vector<TAction> actions;
    while (static_cast<int>(actions.size()) < count) {
        const int times = std::uniform_int_distribution<int>(1, 8)(pick);
        const int length = std::uniform_int_distribution<int>(1, 6)(pick);
        std::vector<TAction> body;
        for (int i = 0; i < length; ++i)
            body.push_back(random.Next());
        for (int k = 0; k < times; ++k)
            actions.insert(actions.end(), body.begin(), body.end());
    }
    actions.resize(static_cast<size_t>(count));
    return actions;
}

void FindRepeats(benchmark::State& state)
{
    const std::vector<TAction> actions
        = state.range(0) ? RepeatingActions(kActions) : TRandomProgram(1).Program(kActions).Actions;
    for (auto _ : state)
        benchmark::DoNotOptimize(TProgramOutline::Outline(actions, kActions).size());
}

// The first line's value changed on a 1,000-action page, undone, and done again: each the whole
// page worked out again from its start.
void EditFirstLine(benchmark::State& state)
{
    TPageProgram program = TRandomProgram(1).Program(kActions);
    program.Actions[0] = TAction(TActionKind::Forward, 40);
    TPageRecord record(program, TSheet());
    const TValueChange change[] = {{0, 70}};
    record.Edit(*TProgramEdit::SetValues(record.Program(), change));
    for (auto _ : state) {
        record.Undo();
        record.Redo();
    }
    state.counters["redraws"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariant);
}

// A command's start: planned, and its whole trace drawn once, collected and sorted for the walk.
void StartWithReveal(benchmark::State& state)
{
    TurtleState turtle;
    turtle.PenMode = static_cast<int32_t>(state.range(0));
    turtle.PenWidth = 8;
    const TSheet sheet;
    TurtleState view;
    TSheet viewSheet;
    TLinePlayer player(view, viewSheet);
    for (auto _ : state) {
        TurtleState done = turtle;
        TSheet doneSheet = sheet;
        TActionPlayer::Perform({TActionKind::Circle, 50}, done, doneSheet, &player);
        player.DropWaiting();
    }
}

class FrameHost : public MotionHost {
public:
    bool ended = false;
    void Reveal(double) override { }
    void EndMotion() override { ended = true; }
};

// One frame of a circle walking: the engine's step alone (range 0), or the line player's step
// with the reveal of its trace (range 1); each frame also copies the sheet, as the window uploads
// it to the floor.
void WalkingFrame(benchmark::State& state)
{
    const bool revealing = state.range(0) != 0;
    TurtleState turtle;
    TSheet sheet;
    FrameHost host;
    TTurtleMotion motion(turtle, host);
    TLinePlayer player(turtle, sheet);
    TSheet floor;
    const auto start = [&] {
        TurtleState done;
        TSheet doneSheet;
        if (revealing) {
            TActionPlayer::Perform({TActionKind::Circle, 50}, done, doneSheet, &player);
            player.StartNext();
        } else {
            motion.Start(TCommandPath::Plan(done, TCommand::Circle, 50));
            host.ended = false;
        }
    };
    start();
    for (auto _ : state) {
        if (revealing)
            player.Advance(kFrame);
        else
            motion.StepMotion(kFrame);
        std::ranges::copy(sheet.AllPixels(), floor.AllPixels().begin());
        if (revealing ? !player.Walking() : host.ended) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
    }
}

}  // namespace

BENCHMARK(SheetCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplayPage)->Unit(benchmark::kMillisecond);
BENCHMARK(JumpToAnyLine)->Unit(benchmark::kMillisecond);
BENCHMARK(JumpFirstToLastLine)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoRedoLastLine)->Unit(benchmark::kMillisecond);
BENCHMARK(AppendOneAction)
    ->Arg(static_cast<int>(TActionKind::PenWidth))
    ->Arg(static_cast<int>(TActionKind::Forward))
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FindRepeats)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EditFirstLine)->Unit(benchmark::kMillisecond);
BENCHMARK(StartWithReveal)->Arg(pmDraw)->Arg(pmInvert)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
