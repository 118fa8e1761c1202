#pragma once

#include "workspace/notebook/Notebook.h"
#include "workspace/notebook/NotebookStore.h"
#include "workspace/notebook/RecoveryTimer.h"
#include "workspace/program/FilmReplay.h"
#include "workspace/program/LinePlayer.h"
#include "workspace/session/NotebookFlow.h"
#include "workspace/session/WindowLife.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <QRgb>

#include <cstdint>
#include <optional>
#include <span>

// What a call into the workspace changed, for the window to apply: the rows of the sheet to copy
// into the floor's texture, whether the shown page's record is now shown whole (the pen's
// indicators, the character and the status bar follow it), whether a walk ended, and whether the
// window is to close now that the walk a close waited for is over. Plain value.
struct TWorkspaceChange {
    TRowSpan Rows;
    bool PageShown = false;
    bool WalkBegan = false;
    bool WalkEnded = false;
    bool CloseNow = false;

    TWorkspaceChange& operator+=(const TWorkspaceChange& later);
};

// A press as the workspace took it: refused (something is under way, or there is no workspace),
// taken without making a line (it would have changed nothing), or a new line of the shown page's
// program.
enum class TPressed { Refused, Unchanged, Line };

// The workspace without its window: the turtle and sheet that show the shown page, the notebook
// whose pages hold their programs, the notebook's flow, the window's life, and the one player that
// walks the lines a press, "Krok", "Odtwórz", an own button and the film do. The window hands it
// presses and the frames' milliseconds, and applies the plain TWorkspaceChange it answers.
// Main thread only.
class TWorkspace {
public:
    TWorkspace(NotebookFlowHost& host, TNotebookStore store = TNotebookStore(),
        TRecoveryTimer::Clock clock = TRecoveryTimer::SteadyMs);
    TWorkspace(const TWorkspace&) = delete;
    TWorkspace& operator=(const TWorkspace&) = delete;

    // The shown page as far as a walk got: once nothing walks, the shown record's page.
    const TurtleState& Turtle() const { return FTurtle; }
    const TSheet& Sheet() const { return FSheet; }
    const TNotebook& Notebook() const { return FNotebook; }
    const TWindowLife& Life() const { return FLife; }
    TNotebookFlow& Flow() { return FFlow; }
    const TNotebookFlow& Flow() const { return FFlow; }
    MotionState Motion() const;
    // A command walks: a press's, a line's played again, or the film's.
    bool Walks() const;

    // The 3D world stands: one fresh page on a sheet of the floor's palette, nothing to save.
    void Start(std::span<const QRgb> floorPalette);
    // The start-up failed: the window can only be closed.
    void Fail() { FLife.Fail(); }
    // The window system asked to close; TWindowLife::RequestClose says what comes first.
    TWindowLife::TClose RequestClose() { return FLife.RequestClose(); }
    // The close was accepted: nothing acts any more, and the notebook is released.
    void Close();

    // A press of the child's: into the shown page's program, a command or an own button walking
    // there from the turtle as it stands, anything else shown at once.
    TPressed Press(const TAction& action, TWorkspaceChange& change);
    // The page buttons; PageShown tells the window to show the other page.
    TPageTurn AddPage(bool shift, TWorkspaceChange& change);
    // A new page after the shown one whose turtle starts at `start`: a challenge's own page.
    TPageTurn AddPageFrom(const TurtleState& start, TWorkspaceChange& change);
    TPageTurn DeletePage(TWorkspaceChange& change);
    TPageTurn PreviousPage(TWorkspaceChange& change);
    TPageTurn NextPage(TWorkspaceChange& change);

    // "Odtwórz" from the page's start at the program panel's `speed` (TProgramPanel::kInstant at
    // once), "Krok" (the line after those in force) and "Zatrzymaj".
    TWorkspaceChange Play(double speed);
    TWorkspaceChange Step();
    TWorkspaceChange Stop();

    // One frame of `t` milliseconds: the walking line goes on (at the panel's `speed` when it is
    // played again), and "Odtwórz" or an own button goes on with its next line.
    TWorkspaceChange Advance(double t, double speed);

    // "Eksportuj film…": the shown page's program played again on the turtle and sheet, one film
    // frame a step; the record is not touched. BeginFilm is refused while anything is under way.
    bool BeginFilm();
    int FilmFrameCount() const { return FFilm ? FFilm->FrameCount() : 0; }
    int FilmFrame() const { return FFilm ? FFilm->Frame() : 0; }
    // The film's next frame; false when the film is over and nothing changed.
    bool StepFilm(TWorkspaceChange& change);
    // The film is over, written or not: the page shows as it was before it.
    TWorkspaceChange EndFilm();
    // The child chose not to stop the film for a close.
    void KeepFilming() { FLife.KeepFilming(); }

    // The turtle and sheet show the shown page's record, once the notebook's flow took its
    // changes (a replay that stopped puts its page back first).
    TWorkspaceChange ShowShown();

private:
    TPageTurn Turned(TPageTurn turn, TWorkspaceChange& change);
    // The next line of "Odtwórz" or "Krok", or the rest of an own button's line played again.
    TWorkspaceChange PlayNextLine(double speed);
    // Starts walking the next of the lines the player holds, the lines before it shown at once;
    // false when none is left.
    bool WalkNext(TWindowLife::TWalk walk, TWorkspaceChange& change);
    TWorkspaceChange RunNextButtonLine();
    TWorkspaceChange EndOfWalk();

    TurtleState FTurtle;
    TSheet FSheet;
    TNotebook FNotebook{FSheet};
    TWindowLife FLife;
    TNotebookFlow FFlow;
    TLinePlayer FPlayer{FTurtle, FSheet};
    std::optional<TFilmReplay> FFilm;
};
