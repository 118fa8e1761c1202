// A page's program played again as a film: how many frames the turtle's pace gives each line, and
// that the film shows the page's start first and ends on the page the program makes.
#include "workspace/program/FilmReplay.h"
#include "RandomProgram.h"
#include "workspace/program/PageRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using K = TActionKind;

// Builds a page that starts blank with the turtle in its default state. Of the actions given, only
// the first inForce count; the rest are lines taken back.
TPageProgram programOf(std::vector<TAction> actions, int inForce)
{
    TPageProgram program;
    program.StartPixels
        = std::make_shared<const std::vector<uint8_t>>(TSheet::kPixelCount, TSheet::kInitialEntry);
    program.Actions = std::move(actions);
    program.Cursor = inForce;
    return program;
}

// A button is one line of the program however many its body holds, so its case has one line in
// force and yet films two walks.
TAction ownButton(std::vector<TAction> lines)
{
    TAction button(K::OwnButton, 0);
    button.Name = "Kąt";
    button.Body = std::make_shared<const std::vector<TAction>>(std::move(lines));
    return button;
}

TEST(FilmReplayTest, EachCommandTakesTheFramesOfItsWalkAndEveryOtherLineNone)
{
    // At the turtle's pace 50 units take 1667 ms, a right angle 1571 ms: 42 and 40 frames of 40 ms.
    const struct {
        const char* name;
        std::vector<TAction> actions;
        int inForce;
        // 50 is the two stills together. A walk's time is rounded up to whole frames: 1667 / 40 =
        // 41.7 gives 42, and 1571 / 40 = 39.3 gives 40.
        int frames;
    } cases[] = {
        {"no lines: the two stills", {}, 0, 50},
        {"a move", {{K::Forward, 50}}, 1, 50 + 42},
        {"a turn", {{K::Right, 90}}, 1, 50 + 40},
        {"lines done at once", {{K::PenColor, 3}, {K::Forward, 50}, {K::Fill}, {K::Right, 90}, {K::Clear}}, 5,
            50 + 42 + 40},
        {"lines taken back are not filmed", {{K::Forward, 50}, {K::Right, 90}}, 1, 50 + 42},
        {"an own button walks each line it ran", {ownButton({{K::Forward, 50}, {K::Fill}, {K::Right, 90}})},
            1, 50 + 42 + 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TPageProgram program = programOf(c.actions, c.inForce);
        TurtleState turtle;
        TSheet sheet;
        TFilmReplay replay(program, turtle, sheet);
        EXPECT_EQ(replay.FrameCount(), c.frames);
        // Step answers true once for each frame and then false without moving on, so this count,
        // FrameCount and Frame have to agree.
        int stepped = 0;
        while (replay.Step())
            ++stepped;
        EXPECT_EQ(stepped, c.frames);
        EXPECT_EQ(replay.Frame(), c.frames);
    }
}

TEST(FilmReplayTest, ShowsTheStartStillThenTheTurtleOnItsWayThenTheFinishedPage)
{
    const TPageProgram program = programOf({{K::Forward, 50}}, 1);
    TurtleState turtle;
    turtle.Y = -90;  // not the page's start: the film puts it there
    TSheet sheet;
    TFilmReplay replay(program, turtle, sheet);
    // Copied after the replay is built, since building it puts the page's start on the sheet, and
    // before Step, which draws on that same sheet.
    const std::vector<uint8_t> start(sheet.AllPixels().begin(), sheet.AllPixels().end());
    EXPECT_EQ(turtle, program.StartState);
    for (int frame = 0; frame < TFilmReplay::kStillFrames; ++frame)
        ASSERT_TRUE(replay.Step());
    EXPECT_EQ(turtle, program.StartState);
    EXPECT_FALSE(replay.Walking());

    // 21 of the walk's 42 frames bring the turtle about halfway: 21 * 40 ms * 0.03 units per ms =
    // 25.2 of 50.
    for (int frame = 0; frame < 21; ++frame)
        ASSERT_TRUE(replay.Step());
    EXPECT_TRUE(replay.Walking());
    EXPECT_NEAR(turtle.Y, 21 * 40 * 0.03, 1e-6);
    const auto changed = [&](TSheet::ConstPixels pixels) {
        // mismatch stops at the first difference, so reaching the end means there was none.
        return std::ranges::mismatch(pixels, start).in1 != pixels.end();
    };
    EXPECT_TRUE(changed(sheet.AllPixels()));

    // The record gives the finished page without a film; halfway through, the sheet still has to
    // differ from it.
    const TPageRecord record(program, TSheet());
    EXPECT_FALSE(std::ranges::equal(sheet.AllPixels(), record.Sheet().AllPixels()));
    while (replay.Step()) { }
    EXPECT_EQ(turtle, record.Turtle());
    EXPECT_TRUE(std::ranges::equal(sheet.AllPixels(), record.Sheet().AllPixels()));
}

TEST(FilmReplayTest, TheLastFrameIsThePageTheProgramMakes)
{
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        TRandomProgram random(seed);
        TPageProgram program = random.Program(60);
        // Lines past the cursor are taken back, so the film and the record have to stop at the
        // same one.
        program.Cursor = random.Int(0, 60);
        TurtleState turtle;
        TSheet sheet;
        TFilmReplay replay(program, turtle, sheet);
        while (replay.Step()) { }
        const TPageRecord record(program, TSheet());
        EXPECT_EQ(turtle, record.Turtle());
        EXPECT_TRUE(std::ranges::equal(sheet.AllPixels(), record.Sheet().AllPixels()));
    }
}

}  // namespace
