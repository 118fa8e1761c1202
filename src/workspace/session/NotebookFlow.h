#pragma once

#include "document/DiskFile.h"
#include "workspace/notebook/ChallengeProgress.h"
#include "workspace/notebook/Notebook.h"
#include "workspace/notebook/NotebookDocument.h"
#include "workspace/notebook/OwnButtons.h"
#include "workspace/notebook/RecoveryTimer.h"
#include "workspace/session/NotebookFlowHost.h"
#include "workspace/session/WindowLife.h"

#include <array>
#include <optional>

// The notebook's flow: the host of the document component's dialogue, asking, choosing,
// creating, opening and saving for it; the document's name; undo, redo and going to a line in the
// pages' programs; whether the notebook is modified; and the recovery copy. The window's
// handlers forward here in a line, and each entry point asks the window's life itself whether it
// may act, so no handler has to. Main thread only.
class TNotebookFlow : private DiskFileHost {
public:
    TNotebookFlow(TNotebook& notebook, const TWindowLife& life, NotebookFlowHost& host,
        TNotebookStore store = TNotebookStore(), TRecoveryTimer::Clock clock = TRecoveryTimer::SteadyMs);
    TNotebookFlow(const TNotebookFlow&) = delete;
    TNotebookFlow& operator=(const TNotebookFlow&) = delete;

    const TNotebookDocument& Document() const { return FDocument; }
    // The notebook's own buttons: a new notebook has none, an opened one brings its own, and a
    // change to them modifies the notebook as a change to a program does.
    TOwnButtons& Buttons() { return FButtons; }
    const TOwnButtons& Buttons() const { return FButtons; }
    // The child's progress with the challenges travels with the notebook as its own buttons do.
    const TProgressBook& Progress() const { return FProgress; }
    // The challenge of that title taken up, passed with its stars, and put aside, on the flow's
    // clock (TProgressBook).
    void TakeUpChallenge(const QString& title);
    void PassChallenge(int stars);
    void LeaveChallenge();

    // The start-up's notebook, just started: nothing to save yet.
    void Begin();
    // Offers the drawings a run that ended unasked left behind, once the workspace exists.
    void OfferRecovery();

    // The Zeszyt menu, through the document component.
    void New();
    void Load();
    void Save();
    void SaveAs();
    // The window asks before it closes: false when the child chose to stay. Whatever the answer
    // was, the child decided about these drawings, so a true answer leaves nothing to recover,
    // unless the recovery copy was never offered.
    bool MayClose();

    // The shown page's record. Undo and redo take back and do again a line or a whole edit.
    void Undo();
    void Redo();
    // The page after the first `count` lines of its program, the later ones kept for redo.
    void GoToLine(int count);
    bool CanUndo() const;
    bool CanRedo() const;
    // "Odtwórz", once the window's life plays: the shown page goes back to its start to be
    // watched drawn again (TNotebook::BeginReplay). The replay lasts as long as the life
    // plays; TakeChanges then puts the page back as it was, and a walk still going on shows it
    // when it ends.
    void BeginReplay();
    // The shown page's lines changed (made by TProgramEdit from its program), the page worked out
    // again at once; one step of undo. False when refused: a command walks, or the program does
    // not start as the page's did.
    bool Edit(TPageProgram program);

    // True when the programs, own buttons or progress changed since the last call, so the window
    // refreshes what shows them; each such change starts the recovery copy's pause again. A
    // replay the window no longer plays ends here. Called each frame and before anything that
    // depends on it.
    bool TakeChanges();
    // Asked, never stored: some page's program, an own button or the progress differs from what
    // was last saved or opened, unless the child declined to save and nothing changed since. The
    // close asks about saving and the recovery copy is kept only then.
    bool Modified() const override;
    // The recovery copy, when the changes' pause came and the notebook is modified; called from
    // the window's timer every TRecoveryTimer::kCheckMs.
    void WriteRecoveryWhenDue();
    // At once: before the program tells the child that something went wrong.
    void KeepDrawings();

private:
    // The programs', the buttons' and the progress's versions: any changing is a change to the
    // notebook.
    using TVersions = std::array<uint64_t, 3>;

    // The document component's host.
    TSaveChanges AskSave() override;
    void ForgetChanges() override;
    std::optional<QString> ChooseSaveName() override;
    std::optional<QString> ChooseOpenName() override;
    bool Exists(const QString& name) override;
    bool AskReplace(const QString& name) override;
    TDiskResult NewDocument() override;
    TDiskResult LoadDocument(const QString& name) override;
    TDiskResult SaveDocument(const std::optional<QString>& name) override;
    // Readies a dialogue of the document component: the programs' state taken. False when
    // there is no workspace to talk about.
    bool BeginDialogue();
    TVersions Versions() const { return {FNotebook.Version(), FButtons.Version(), FProgress.Version()}; }
    void ShowNotebook(TNotebookRead read);
    void MarkSaved();
    void MoveCursor(int cursor);
    void WriteRecovery();

    TDiskFile FDiskFile{*this};
    TNotebook& FNotebook;
    const TWindowLife& FLife;
    NotebookFlowHost& FHost;
    TNotebookDocument FDocument;
    TOwnButtons FButtons;
    TProgressBook FProgress;
    TRecoveryTimer::Clock FClock;
    TRecoveryTimer FRecovery;
    TVersions FTaken;  // what TakeChanges last looked at
    std::optional<TVersions> FForgotten;  // where the child declined to save
    bool FRecoverySettled = false;  // the recovery copy was offered, or there was none
};
