#include "workspace/desk/Workspace.h"

#include "workspace/program/ActionPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// A line played again "at once" walks as far as any command could go in one frame.
constexpr double kLongestCommandMs = 1e9;

TRowSpan AllRows()
{
    return {0, TSheet::kSize - 1};
}

}  // namespace

TWorkspaceChange& TWorkspaceChange::operator+=(const TWorkspaceChange& later)
{
    Rows.Add(later.Rows);
    PageShown = PageShown || later.PageShown;
    WalkBegan = WalkBegan || later.WalkBegan;
    WalkEnded = WalkEnded || later.WalkEnded;
    CloseNow = CloseNow || later.CloseNow;
    return *this;
}

TWorkspace::TWorkspace(NotebookFlowHost& host, TNotebookStore store, TRecoveryTimer::Clock clock)
    : FFlow(FNotebook, FLife, host, std::move(store), std::move(clock))
{
}

MotionState TWorkspace::Motion() const
{
    return FPlayer.Motion();
}

bool TWorkspace::Walks() const
{
    return FPlayer.Walking() || (FFilm && FFilm->Walking());
}

void TWorkspace::Start(std::span<const QRgb> floorPalette)
{
    // An inverting pen needs the colours of every entry a background picture may leave.
    FSheet.SetPalette(floorPalette);
    FNotebook.StartNotebook();
    FFlow.Begin();
    FLife.Start();
    ShowShown();
}

void TWorkspace::Close()
{
    FLife.Close();
    FFilm.reset();
    FNotebook.ClearNotebook();
    FSheet.Clear();
}

TWorkspaceChange TWorkspace::ShowShown()
{
    // Before anything shows it: a replay that stopped puts its page back first.
    FFlow.TakeChanges();
    if (FNotebook.PageCount() == 0)
        return {};
    const TPageRecord& shown = FNotebook.Shown();
    FTurtle = shown.Turtle();
    std::ranges::copy(shown.Sheet().AllPixels(), FSheet.AllPixels().begin());
    TWorkspaceChange change;
    change.Rows = AllRows();
    change.PageShown = true;
    return change;
}

// --- presses ----------------------------------------------------------------------------------

TPressed TWorkspace::Press(const TAction& action, TWorkspaceChange& change)
{
    if (!FLife.TakesPresses() || FNotebook.PageCount() == 0)
        return TPressed::Refused;
    if (!TActionPlayer::Changes(action, FTurtle, FSheet))
        return TPressed::Unchanged;
    const bool command = TAction::IsCommand(action.Kind);
    const bool button = action.Kind == TActionKind::OwnButton;
    // The line shows at once; a walk's page shows as far as the turtle got.
    FNotebook.Append(action, command || button ? &FPlayer : nullptr);
    if (command) {
        WalkNext(TWindowLife::TWalk::Pressed, change);
    } else if (button) {
        FLife.RunButton();
        change += RunNextButtonLine();
    } else {
        change += ShowShown();
    }
    return TPressed::Line;
}

TPageTurn TWorkspace::Turned(TPageTurn turn, TWorkspaceChange& change)
{
    if (turn.PageShown) {
        // Another page, another program: nothing of the last page's goes on playing.
        FLife.StopPlaying();
        FPlayer.DropWaiting();
        change += ShowShown();
    }
    return turn;
}

TPageTurn TWorkspace::AddPage(bool shift, TWorkspaceChange& change)
{
    return FLife.HasWorkspace() ? Turned(FNotebook.AddPage(shift), change) : TPageTurn{};
}

TPageTurn TWorkspace::AddPageFrom(const TurtleState& start, TWorkspaceChange& change)
{
    return FLife.TakesPresses() ? Turned(FNotebook.AddPage(false, start), change) : TPageTurn{};
}

TPageTurn TWorkspace::DeletePage(TWorkspaceChange& change)
{
    return FLife.HasWorkspace() ? Turned(FNotebook.DeletePage(), change) : TPageTurn{};
}

TPageTurn TWorkspace::PreviousPage(TWorkspaceChange& change)
{
    return FLife.HasWorkspace() ? Turned(FNotebook.PreviousPage(), change) : TPageTurn{};
}

TPageTurn TWorkspace::NextPage(TWorkspaceChange& change)
{
    return FLife.HasWorkspace() ? Turned(FNotebook.NextPage(), change) : TPageTurn{};
}

// --- walking the player's lines ------------------------------------------------------------------

bool TWorkspace::WalkNext(TWindowLife::TWalk walk, TWorkspaceChange& change)
{
    // The lines before the command, done at once, show whether or not a command is left.
    const bool walks = FPlayer.StartNext();
    change.Rows.Add(FPlayer.TakeChangedRows());
    if (!walks)
        return false;
    FLife.BeginWalk(walk);
    FFlow.TakeChanges();
    change.WalkBegan = true;
    return true;
}

TWorkspaceChange TWorkspace::RunNextButtonLine()
{
    TWorkspaceChange change;
    if (FLife.RunsButtonLine() && WalkNext(TWindowLife::TWalk::Pressed, change))
        return change;
    // The button's last line is done: its page is the record's.
    FPlayer.DropWaiting();
    FLife.EndButton();
    return ShowShown();
}

TWorkspaceChange TWorkspace::PlayNextLine(double speed)
{
    if (FLife.Plays() && std::isinf(speed)) {
        // At once: the replay ends on the page it began on.
        FLife.StopPlaying();
        FPlayer.DropWaiting();
        return ShowShown();
    }
    // The cursor is past a button's line while its lines still play.
    if (!FPlayer.HasSteps()) {
        const TPageRecord& shown = FNotebook.Shown();
        if (shown.Cursor() >= FNotebook.PlayEnd()) {
            FLife.StopPlaying();
            FFlow.TakeChanges();
            return {};
        }
        const TAction& line = shown.Program().Actions[static_cast<size_t>(shown.Cursor())];
        // A button's line plays as its press walked: its lines one by one.
        const bool walks
            = TAction::IsCommand(line.Kind) || (line.Kind == TActionKind::OwnButton && line.Body);
        FNotebook.StepCursor(walks ? &FPlayer : nullptr);
        if (!walks)
            return ShowShown();
    }
    TWorkspaceChange change;
    if (WalkNext(TWindowLife::TWalk::Replayed, change))
        return change;
    FPlayer.DropWaiting();
    return ShowShown();
}

TWorkspaceChange TWorkspace::Play(double speed)
{
    if (!FLife.Play())
        return {};
    FFlow.BeginReplay();
    TWorkspaceChange change = ShowShown();
    change += PlayNextLine(speed);
    return change;
}

TWorkspaceChange TWorkspace::Step()
{
    if (!FLife.TakesPresses() && !FLife.PlaysNextLine())
        return {};
    // A step between two played lines stops the play there, and the child goes on from there.
    FNotebook.KeepReplayPlace();
    FLife.StopPlaying();
    return PlayNextLine(1.0);
}

TWorkspaceChange TWorkspace::Stop()
{
    FLife.StopPlaying();
    // Stopped between lines: the page as it was before "Odtwórz" shows at once, the rest of a
    // button's lines too. A line still walking shows it when it ends.
    if (FLife.TakesPresses()) {
        FPlayer.DropWaiting();
        return ShowShown();
    }
    FFlow.TakeChanges();
    return {};
}

TWorkspaceChange TWorkspace::EndOfWalk()
{
    TWorkspaceChange change;
    change.WalkEnded = true;
    change.CloseNow = FLife.EndWalk();
    // Between an own button's lines the page is the run's, not yet the record's.
    if (FLife.RunsButtonLine())
        return change;
    if (FPlayer.HasSteps() && !change.CloseNow && (FLife.PlaysNextLine() || FLife.TakesPresses())) {
        // A button's line played again: "Odtwórz" goes on with its next line in the next frame,
        // and "Krok" (or "Zatrzymaj" meanwhile) walks the rest of the button now.
        if (FLife.TakesPresses())
            change += PlayNextLine(1.0);
        return change;
    }
    FPlayer.DropWaiting();
    change += ShowShown();
    return change;
}

TWorkspaceChange TWorkspace::Advance(double t, double speed)
{
    TWorkspaceChange change;
    if (FPlayer.Walking()) {
        const bool panelPace = FLife.AtPanelPace();
        FPlayer.Advance(!panelPace ? t : std::isinf(speed) ? kLongestCommandMs : t * speed);
    }
    if (FPlayer.TakeWalkEnded())
        change += EndOfWalk();
    if (FLife.PlaysNextLine())
        change += PlayNextLine(speed);
    if (FLife.RunsButtonLine())
        change += RunNextButtonLine();
    change.Rows.Add(FPlayer.TakeChangedRows());
    return change;
}

// --- the film ---------------------------------------------------------------------------------

bool TWorkspace::BeginFilm()
{
    if (!FLife.TakesPresses() || FNotebook.PageCount() == 0 || !FLife.BeginFilming())
        return false;
    FFilm.emplace(FNotebook.Shown().Program(), FTurtle, FSheet);
    return true;
}

bool TWorkspace::StepFilm(TWorkspaceChange& change)
{
    if (!FFilm || !FFilm->Step())
        return false;
    // The first frame shows the page's start, which the film put on the sheet whole.
    change.Rows = FFilm->Frame() == 1 ? AllRows() : FFilm->TakeChangedRows();
    return true;
}

TWorkspaceChange TWorkspace::EndFilm()
{
    FFilm.reset();
    FLife.EndFilming();
    return ShowShown();
}
