// The workspace without a window: a press, "Odtwórz", "Krok", "Zatrzymaj", an own button, a close
// during a walk and the film, frame by frame on milliseconds the test gives.
#include "workspace/desk/Workspace.h"

#include "platform/win/MessageBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using K = TActionKind;
// Milliseconds handed to each Advance, roughly one frame at 60 a second.
constexpr double kFrame = 16;
// As a speed, this leaves a replay no time to take, so it finishes inside the call that starts it.
constexpr double kInstant = std::numeric_limits<double>::infinity();
// A bound for the loops below, so a walk that never ends fails the test instead of hanging it. At
// normal speed it allows 1600 seconds of walking.
constexpr int kMaxFrames = 100000;

// What the window does when the flow changed the notebook: it shows the shown record.
class ShowingHost : public NotebookFlowHost {
public:
    // Set by the fixture after both objects exist, because the workspace needs its host to be
    // constructed first. ShowRecord follows it unchecked, so it must be set before anything can
    // ask for a record to be shown.
    TWorkspace* Workspace = nullptr;
    // Questions are answered with no and the choosers below give nothing, so no test waits for a
    // person.
    int Ask(const QString&, uint32_t) override { return win::idNo; }
    std::optional<QString> ChooseNotebookToOpen(const std::vector<TNotebookEntry>&) override { return {}; }
    std::optional<QString> ChooseNotebookName() override { return {}; }
    void ShowRecord() override { Workspace->ShowShown(); }
};

// A button is one action that carries its lines in Body, behind a shared pointer to a constant
// list.
TAction ownButton(std::vector<TAction> lines)
{
    TAction button(K::OwnButton, 0);
    button.Name = "kąt";
    button.Body = std::make_shared<const std::vector<TAction>>(std::move(lines));
    return button;
}

class WorkspaceTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    ShowingHost host;
    // Declared after temp and host because members are built in order and this one uses both; it
    // is also destroyed first, while the folder still exists. The clock always says 0, so no
    // result depends on the time of day.
    TWorkspace workspace{host, TNotebookStore(temp.path()), [] { return int64_t{0}; }};

    void SetUp() override
    {
        host.Workspace = &workspace;
        workspace.Start({});
    }

    // Passes on only how the press was taken: as a line, as unchanged or as refused. The reported
    // change is dropped, so tests look at the workspace itself or at what RunFrames collects.
    TPressed Press(const TAction& action)
    {
        TWorkspaceChange change;
        return workspace.Press(action, change);
    }
    // Frames until nothing walks or plays any more; what they changed, all told.
    TWorkspaceChange RunFrames(double speed = 1.0, const std::function<void()>& eachFrame = {})
    {
        TWorkspaceChange all;
        // The end is judged by whether presses are taken again. The callback runs after each
        // Advance, including the one that finishes the walk, so a callback that needs a turtle on
        // its way has to check for that.
        for (int frame = 0; frame < kMaxFrames && !workspace.Life().TakesPresses(); ++frame) {
            all += workspace.Advance(kFrame, speed);
            if (eachFrame)
                eachFrame();
        }
        EXPECT_TRUE(workspace.Life().TakesPresses()) << "still under way";
        return all;
    }
    // The view shows the shown record's page.
    bool ShowsTheRecord() const
    {
        // Turtle and pixels are compared with the record's own, which catches a walk that ends
        // slightly off or leaves the trace incomplete.
        const TPageRecord& shown = workspace.Notebook().Shown();
        return workspace.Turtle() == shown.Turtle()
            && std::ranges::equal(workspace.Sheet().AllPixels(), shown.Sheet().AllPixels());
    }
    // How many of the page's lines are in force: 0 at its start, 1 once the first line is made.
    int Cursor() const { return workspace.Notebook().Shown().Cursor(); }
};

TEST_F(WorkspaceTest, APressedCommandIsALineAtOnceAndWalksThereFrameByFrame)
{
    const TurtleState before = workspace.Turtle();
    ASSERT_EQ(Press({K::Forward, 100}), TPressed::Line);
    EXPECT_EQ(workspace.Life().State(), TWindowLife::TState::Walking);
    EXPECT_EQ(Cursor(), 1) << "the line shows at once";
    // Line and picture part ways here: the notebook already has the result, while the view still
    // shows the old place and catches up with the frames.
    EXPECT_EQ(workspace.Turtle(), before) << "nothing moves before the first frame";

    const TSheet start = workspace.Sheet();
    double lastY = 0;
    bool drewOnTheWay = false;
    const TWorkspaceChange all = RunFrames(1.0, [&] {
        // The frame that ends the walk also calls this. It is skipped, so that only a trace seen
        // before the end counts as drawn on the way.
        if (!workspace.Life().Walks())
            return;
        // Heading up, Y may only grow from frame to frame; a drop would mean the walk jumped back.
        EXPECT_GE(workspace.Turtle().Y, lastY);
        lastY = workspace.Turtle().Y;
        drewOnTheWay = drewOnTheWay || !std::ranges::equal(workspace.Sheet().AllPixels(), start.AllPixels());
    });
    EXPECT_TRUE(drewOnTheWay) << "the trace shows as the turtle walks";
    EXPECT_TRUE(all.WalkEnded);
    EXPECT_TRUE(all.PageShown);
    EXPECT_FALSE(all.CloseNow);
    EXPECT_EQ(workspace.Turtle().Y, 100);
    EXPECT_TRUE(ShowsTheRecord());
    EXPECT_EQ(Press({K::Forward, 0}), TPressed::Unchanged) << "a command sized 0 makes no line";
    EXPECT_EQ(Press({K::PenColor, 3}), TPressed::Line);
    EXPECT_EQ(workspace.Life().State(), TWindowLife::TState::Idle) << "anything else shows at once";
}

// While something is under way, no press, "Odtwórz", "Krok" nor film starts, and nothing changes.
TEST_F(WorkspaceTest, NothingStartsWhileSomethingIsUnderWay)
{
    // Gives the page a line, so that the replay and the film below have something to show.
    Press({K::Forward, 50});
    RunFrames();
    const struct {
        const char* what;
        std::function<void()> begin;
    } underWay[] = {
        {"a pressed walk",
            [&] {
                Press({K::Circle, 50});
            }},
        {"a line played again", [&] { workspace.Play(1.0); }},
        {"an own button",
            [&] {
                Press(ownButton({{K::Right, 90}, {K::Forward, 20}}));
            }},
        {"a film", [&] { workspace.BeginFilm(); }},
    };
    for (const auto& u : underWay) {
        SCOPED_TRACE(u.what);
        u.begin();
        // Makes sure the case really set something going; otherwise the refusals below would be
        // tested on an idle workspace.
        ASSERT_FALSE(workspace.Life().TakesPresses());
        // A copy, so that any line added, removed or moved by the attempts below shows up as a
        // difference.
        const TPageProgram program = workspace.Notebook().Shown().Program();
        EXPECT_EQ(Press({K::Forward, 10}), TPressed::Refused);
        EXPECT_FALSE(workspace.BeginFilm());
        // During a replay Step has a meaning of its own, carrying on from the place reached, so
        // these calls are tried only when no replay is running.
        if (!workspace.Life().Plays()) {
            workspace.Step();
            workspace.Play(1.0);
        }
        EXPECT_EQ(workspace.Notebook().Shown().Program(), program);
        // A film moves on by StepFilm and not by the frames RunFrames gives, so it is ended first.
        if (workspace.Life().Films())
            workspace.EndFilm();
        RunFrames();
        workspace.Stop();
    }
}

TEST_F(WorkspaceTest, PlayWalksEveryLineInForceAndEndsOnThePageItBeganOn)
{
    for (const TAction& line :
        std::vector<TAction>{{K::Forward, 40}, {K::PenColor, 3}, {K::Right, 90}, {K::Forward, 30}}) {
        // Each line has to finish walking before the next press, which would otherwise be refused
        // and leave the page a line short.
        Press(line);
        RunFrames();
    }
    ASSERT_EQ(Cursor(), 4);
    const TPageProgram before = workspace.Notebook().Shown().Program();
    workspace.Play(1.0);
    EXPECT_TRUE(workspace.Life().Plays());
    std::vector<int> cursors;
    // Four times the normal speed only shortens the run. A cursor is noted when it differs from
    // the last one noted, so the list holds the order of lines and not one entry per frame.
    RunFrames(4.0, [&] {
        if (cursors.empty() || cursors.back() != Cursor())
            cursors.push_back(Cursor());
    });
    EXPECT_EQ(cursors.front(), 1) << "from the page's start, line by line";
    EXPECT_TRUE(std::ranges::is_sorted(cursors));
    EXPECT_EQ(Cursor(), 4);
    EXPECT_EQ(workspace.Notebook().Shown().Program(), before);
    EXPECT_TRUE(ShowsTheRecord());

    // At once: the replay ends in the same call, on the page as it was.
    const TWorkspaceChange instant = workspace.Play(kInstant);
    EXPECT_TRUE(workspace.Life().TakesPresses());
    EXPECT_TRUE(instant.PageShown);
    EXPECT_EQ(Cursor(), 4);
    EXPECT_TRUE(ShowsTheRecord());
}

TEST_F(WorkspaceTest, StepPlaysTheNextLineAndStopEndsAPlayBetweenLinesOrAfterTheWalkingOne)
{
    for (const TAction& line : std::vector<TAction>{{K::Forward, 40}, {K::PenColor, 3}, {K::Forward, 30}}) {
        Press(line);
        RunFrames();
    }
    // Takes the third line out of force, which makes forward 30 the one Step has to play.
    workspace.Flow().GoToLine(2);
    workspace.Step();
    EXPECT_EQ(workspace.Life().State(), TWindowLife::TState::Stepping);
    EXPECT_EQ(Cursor(), 3);
    RunFrames();
    EXPECT_EQ(Cursor(), 3) << "a step goes no further";
    EXPECT_TRUE(ShowsTheRecord());

    // "Zatrzymaj" while a line walks: the line walks to its end, then the page before "Odtwórz".
    workspace.Play(1.0);
    ASSERT_EQ(workspace.Life().State(), TWindowLife::TState::PlayingLine);
    // The first line is halfway, so the replay becomes a single step: this line is finished, no
    // other follows, and the cursor returns from 1 to the 3 it had before Play.
    workspace.Stop();
    EXPECT_EQ(workspace.Life().State(), TWindowLife::TState::Stepping);
    RunFrames();
    EXPECT_EQ(Cursor(), 3);
    EXPECT_TRUE(ShowsTheRecord());

    // "Krok" between two played lines (after one that walks not) keeps the place the replay got to.
    workspace.Play(1.0);
    for (int frame = 0; frame < kMaxFrames && !(workspace.Life().PlaysNextLine() && Cursor() == 2); ++frame)
        workspace.Advance(kFrame, 1.0);
    ASSERT_TRUE(workspace.Life().PlaysNextLine());
    // Goes on from 2 to 3. Had the replay's place been given up first, the page would be back at
    // its end with no line left to step to.
    workspace.Step();
    EXPECT_EQ(Cursor(), 3);
    RunFrames();
    EXPECT_EQ(Cursor(), 3);
    EXPECT_TRUE(ShowsTheRecord());
}

// An own button's press is one line; its lines walk one by one from where the turtle stood,
// whether pressed or played again.
TEST_F(WorkspaceTest, AnOwnButtonWalksItsLinesOneByOneAndShowsItsPageOnceTheLastIsDone)
{
    // Up 30 to (0, 30), a colour change and a turn there, then 30 to the right, ending at x = 30.
    const TAction button = ownButton({{K::Forward, 30}, {K::PenColor, 3}, {K::Right, 90}, {K::Forward, 30}});
    ASSERT_EQ(Press(button), TPressed::Line);
    // Four inner lines, yet one line on the page: the child pressed once.
    EXPECT_EQ(Cursor(), 1);
    std::vector<TWindowLife::TState> states;
    bool passedTheCorner = false;
    RunFrames(1.0, [&] {
        if (states.empty() || states.back() != workspace.Life().State())
            states.push_back(workspace.Life().State());
        const TurtleState& turtle = workspace.Turtle();
        // These values hold together only after the colour line and before the last forward moves
        // off, so seeing them shows the inner lines run in turn and not as one jump. The exact
        // comparison also requires the first walk to end precisely at 30.
        passedTheCorner = passedTheCorner || (turtle.Y == 30 && turtle.X == 0 && turtle.ColorIndex == 3);
    });
    EXPECT_TRUE(passedTheCorner) << "the button's page between its lines";
    EXPECT_NE(std::ranges::find(states, TWindowLife::TState::ButtonLine), states.end());
    EXPECT_EQ(workspace.Turtle().X, 30);
    EXPECT_TRUE(ShowsTheRecord());

    // Played again with "Krok": the whole button walks, line after line, at the panel's pace.
    workspace.Flow().GoToLine(0);
    workspace.Step();
    RunFrames();
    EXPECT_EQ(Cursor(), 1);
    EXPECT_TRUE(ShowsTheRecord());
}

TEST_F(WorkspaceTest, ACloseDuringAWalkWaitsForItsEnd)
{
    Press({K::Forward, 20});
    // The request is remembered and not carried out at once; the answer comes later, as CloseNow
    // in the changes.
    EXPECT_EQ(workspace.RequestClose(), TWindowLife::TClose::Wait);
    TWorkspaceChange all;
    // Runs up to the frame that reports the walk's end, since the close is due together with it.
    // The changes are added up so that neither flag is lost.
    for (int frame = 0; frame < kMaxFrames && !all.WalkEnded; ++frame)
        all += workspace.Advance(kFrame, 1.0);
    EXPECT_TRUE(all.CloseNow);
    EXPECT_EQ(workspace.Turtle().Y, 20) << "the walk got to its end";
    EXPECT_EQ(workspace.RequestClose(), TWindowLife::TClose::Now);
}

TEST_F(WorkspaceTest, TheFilmPlaysThePageAgainAndLeavesItAsItWas)
{
    Press({K::Forward, 50});
    RunFrames();
    Press({K::PenColor, 3});
    ASSERT_TRUE(workspace.BeginFilm());
    // Known before the first frame is stepped; the loop below must then get exactly this many, 92.
    EXPECT_EQ(workspace.FilmFrameCount(), 25 + 42 + 25);
    int frames = 0;
    bool walked = false;
    TWorkspaceChange change;
    // StepFilm returns false once the frames are used up, which ends the loop without counting
    // that call.
    while (workspace.StepFilm(change)) {
        ++frames;
        walked = walked || workspace.Walks();
        // Tried on each frame, so a press that slipped in during any part of the film would change
        // the page and fail the checks after it.
        EXPECT_EQ(Press({K::Forward, 10}), TPressed::Refused);
    }
    EXPECT_EQ(frames, workspace.FilmFrameCount());
    EXPECT_TRUE(walked);
    EXPECT_TRUE(ShowsTheRecord()) << "the film ends on the page the program makes";
    // Running out of frames does not finish the film by itself; this call does, and presses are
    // taken again afterwards.
    const TWorkspaceChange ended = workspace.EndFilm();
    EXPECT_TRUE(ended.PageShown);
    EXPECT_TRUE(workspace.Life().TakesPresses());
    // Both lines are still in force, as they were before the film.
    EXPECT_EQ(Cursor(), 2);
}

}  // namespace
