// Checking a drawing: a 1,000-action program against a 1,000-action target, both worked out into
// drawings and compared, as the check after a press does it, against replaying the program's
// 1,000 actions at once in the same run (what working out a page costs without watching it).
// The programs are random actions of every kind (tests/workspace/program/RandomProgram.h), or
// only the commands and colours a child draws a challenge with; the child's drawing is the
// target's own (every stroke matched both ways) or another one. Nearly all of a check is the two
// replays themselves; a window that keeps the target's drawing pays for one a press.
#include "RandomProgram.h"

#include "workspace/drawing/DrawingCheck.h"
#include "workspace/program/ActionPlayer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kActions = 1000;

// Commands at a child's values, with a colour or a fill now and then.
std::vector<TAction> Drawing(uint32_t seed)
{
    std::mt19937 random(seed);
    const auto pick
        = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<TAction> actions;
    while (static_cast<int>(actions.size()) < kActions) {
        const int roll = pick(0, 19);
        if (roll == 0)
            actions.emplace_back(TActionKind::PenColor, pick(0, 15));
        else if (roll == 1)
            actions.emplace_back(TActionKind::Fill);
        else if (roll < 5)
            actions.emplace_back(TActionKind::Circle, pick(5, 60));
        else if (roll < 12)
            actions.emplace_back(TActionKind::Forward, pick(5, 100));
        else
            actions.emplace_back(pick(0, 1) ? TActionKind::Right : TActionKind::Left, 15 * pick(1, 12));
    }
    return actions;
}

std::vector<TAction> Program(int kind, uint32_t seed)
{
    return kind == 0 ? TRandomProgram(seed).Actions(kActions) : Drawing(seed);
}

void ReplayAtOnce(benchmark::State& state)
{
    const std::vector<TAction> actions = Program(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        TurtleState turtle;
        TSheet sheet;
        for (const TAction& action : actions)
            TActionPlayer::Perform(action, turtle, sheet);
        benchmark::DoNotOptimize(sheet.AllPixels().data());
    }
}

// range 0: the programs' kind (0 every kind, 1 a child's drawing); range 1: 0 the same drawing,
// 1 another.
void CheckProgram(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const std::vector<TAction> target = Program(kind, 1);
    const std::vector<TAction> drawn = state.range(1) ? Program(kind, 2) : target;
    size_t strokes = 0;
    for (auto _ : state) {
        const TDrawing want = TDrawing::Of(TurtleState{}, target);
        const TDrawing have = TDrawing::Of(TurtleState{}, drawn);
        benchmark::DoNotOptimize(TDrawingCheck::Compare(want, have));
        strokes = want.Strokes.size();
    }
    state.counters["strokes"] = static_cast<double>(strokes);
}

// The check after a press as a window would run it: the target's drawing worked out once, when
// the challenge opened, the child's worked out and compared. range 0 as above; another drawing.
void CheckAgainstKeptTarget(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const TDrawing want = TDrawing::Of(TurtleState{}, Program(kind, 1));
    const std::vector<TAction> drawn = Program(kind, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(TDrawingCheck::Compare(want, TDrawing::Of(TurtleState{}, drawn)));
}

}  // namespace

BENCHMARK(ReplayAtOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckProgram)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CheckAgainstKeptTarget)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
