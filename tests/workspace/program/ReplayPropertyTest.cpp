// The property the page's program rests on: a page worked out again from its start is the page
// the child made, however the frames fell while the commands walked.
#include "RandomProgram.h"
#include "workspace/program/ActionPlayer.h"
#include "workspace/program/LinePlayer.h"
#include "workspace/program/PageRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <tuple>

namespace {

constexpr int kActions = 250;
constexpr int kMaxFrames = 10000000;

// A frame length in milliseconds; 0 picks lengths at random, some of them empty frames.
using FrameCase = std::tuple<uint32_t, double>;

class ReplayProperty : public ::testing::TestWithParam<FrameCase> { };

TEST_P(ReplayProperty, WalkedAtAnyFramesThePageIsThePageReplayedAtOnce)
{
    const auto [seed, frameLength] = GetParam();
    TRandomProgram random(seed);
    const TPageProgram program = random.Program(kActions);
    std::mt19937 frames(seed);
    const auto nextFrame = [&] {
        if (frameLength > 0)
            return frameLength;
        return std::uniform_int_distribution<int>(0, 5)(frames) == 0
            ? 0.0
            : std::uniform_real_distribution<double>(0.1, 150.0)(frames);
    };

    // The page as a walk shows it: only what the player revealed on the way.
    TurtleState turtle = program.StartState;
    TSheet sheet;
    std::copy(program.StartPixels->begin(), program.StartPixels->end(), sheet.AllPixels().begin());
    TLinePlayer player(turtle, sheet);
    // The same actions done at once, which the player watches.
    TurtleState replayedTurtle = program.StartState;
    TSheet replayed = sheet;

    for (int i = 0; i < kActions; ++i) {
        const TAction& action = program.Actions[static_cast<size_t>(i)];
        TActionPlayer::Perform(action, replayedTurtle, replayed, &player);
        while (player.StartNext())
            for (int frame = 0; player.Walking() && frame < kMaxFrames; ++frame)
                player.Advance(nextFrame());
        ASSERT_FALSE(player.Walking());
        ASSERT_FALSE(player.HasSteps());

        ASSERT_EQ(turtle, replayedTurtle)
            << "after action " << i << ", kind " << static_cast<int>(action.Kind);
        ASSERT_TRUE(std::ranges::equal(sheet.AllPixels(), replayed.AllPixels()))
            << "after action " << i << ", kind " << static_cast<int>(action.Kind) << ", value "
            << action.Value << ", pen mode " << turtle.PenMode;
    }

    const TPageRecord record(program, TSheet());
    EXPECT_EQ(record.Turtle(), turtle);
    EXPECT_TRUE(std::ranges::equal(record.Sheet().AllPixels(), sheet.AllPixels()));
}

INSTANTIATE_TEST_SUITE_P(SeedsAndFrames, ReplayProperty,
    ::testing::Combine(::testing::Values(1u, 2u, 3u), ::testing::Values(1.0, 7.0, 16.7, 100.0, 1000.0, 0.0)),
    [](const auto& info) {
        const double length = std::get<1>(info.param);
        return "seed" + std::to_string(std::get<0>(info.param)) + "_"
            + (length > 0 ? std::to_string(static_cast<int>(length * 1000)) + "us" : std::string("varying"));
    });

}  // namespace
