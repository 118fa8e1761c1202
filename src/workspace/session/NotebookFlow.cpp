#include "NotebookFlow.h"

#include "platform/win/MessageBox.h"

TNotebookFlow::TNotebookFlow(TNotebook& notebook, const TWindowLife& life, NotebookFlowHost& host,
    TNotebookStore store, TRecoveryTimer::Clock clock)
    : FNotebook(notebook)
    , FLife(life)
    , FHost(host)
    , FDocument(std::move(store))
    , FClock(clock)
    , FRecovery(std::move(clock))
{
}

void TNotebookFlow::Begin()
{
    FButtons.Take({});
    FProgress.Take({});
    MarkSaved();
}

void TNotebookFlow::TakeUpChallenge(const QString& title)
{
    FProgress.TakeUp(title, FClock());
}

void TNotebookFlow::PassChallenge(int stars)
{
    FProgress.Pass(stars, FClock());
}

void TNotebookFlow::LeaveChallenge()
{
    FProgress.Leave(FClock());
}

// --- the document component's host ----------------------------------------------------------

TSaveChanges TNotebookFlow::AskSave()
{
    switch (FHost.Ask(TNotebookDocument::kAskSaveText, win::mbYesNoCancel | win::mbIconQuestion)) {
    case win::idYes:
        return TSaveChanges::Save;
    case win::idNo:
        return TSaveChanges::Discard;
    default:
        return TSaveChanges::Cancel;
    }
}

void TNotebookFlow::ForgetChanges()
{
    FForgotten = Versions();
}

bool TNotebookFlow::Modified() const
{
    return Versions() != FForgotten && (FNotebook.Modified() || FButtons.Modified() || FProgress.Modified());
}

std::optional<QString> TNotebookFlow::ChooseSaveName()
{
    return FHost.ChooseNotebookName();
}

std::optional<QString> TNotebookFlow::ChooseOpenName()
{
    return FHost.ChooseNotebookToOpen(FDocument.Store().List());
}

bool TNotebookFlow::Exists(const QString& name)
{
    return FDocument.Store().Exists(name);
}

bool TNotebookFlow::AskReplace(const QString& name)
{
    return FHost.Ask(TNotebookDocument::AskReplaceText(name), win::mbYesNo | win::mbIconQuestion)
        == win::idYes;
}

TDiskResult TNotebookFlow::NewDocument()
{
    FNotebook.StartNotebook();
    FButtons.Take({});
    FProgress.Take({});
    FDocument.New();
    FRecovery.Settle();
    MarkSaved();
    FHost.ShowRecord();
    return TDiskResult::Done;
}

TDiskResult TNotebookFlow::LoadDocument(const QString& name)
{
    FDocument.Choose(name);
    // Read whole and checked before anything on screen changes: a bad file leaves the drawings.
    const files::Result<TNotebookRead> read = FDocument.Load();
    if (!read) {
        FHost.Ask(read.refusal().message, win::mbOk | win::mbIconExclamation);
        return TDiskResult::Failed;
    }
    ShowNotebook(*read);
    FRecovery.Settle();
    MarkSaved();
    return TDiskResult::Done;
}

TDiskResult TNotebookFlow::SaveDocument(const std::optional<QString>& name)
{
    if (name)
        FDocument.Choose(*name);
    const files::Result<void> saved
        = FDocument.Save(FNotebook.Content(), FNotebook.Programs(), FButtons.Buttons(), FProgress.Progress());
    if (!saved) {
        // The close that asked for this save does not go on, so the drawings stay on screen.
        FHost.Ask(saved.refusal().message, win::mbOk | win::mbIconExclamation);
        return TDiskResult::Failed;
    }
    // The notebook on disk is now what the screen shows, under its own name as under a new one.
    MarkSaved();
    FRecovery.Settle();
    return TDiskResult::Done;
}

void TNotebookFlow::ShowNotebook(TNotebookRead read)
{
    FNotebook.ReplaceNotebook(read.Content, std::move(read.Programs));
    FButtons.Take(std::move(read.Buttons));
    FProgress.Take(std::move(read.Progress));
    FHost.ShowRecord();
}

void TNotebookFlow::MarkSaved()
{
    FNotebook.MarkSaved();
    FButtons.MarkSaved();
    FProgress.MarkSaved();
}

// --- the Zeszyt menu and closing -------------------------------------------------------------

bool TNotebookFlow::BeginDialogue()
{
    if (!FLife.HasWorkspace())
        return false;
    TakeChanges();
    return true;
}

void TNotebookFlow::New()
{
    if (BeginDialogue())
        FDiskFile.NewFile();
}

void TNotebookFlow::Load()
{
    if (BeginDialogue())
        FDiskFile.LoadFile();
}

void TNotebookFlow::Save()
{
    if (BeginDialogue())
        FDiskFile.SaveFile();
}

void TNotebookFlow::SaveAs()
{
    if (BeginDialogue())
        FDiskFile.SaveAsFile();
}

bool TNotebookFlow::MayClose()
{
    // A window closed before its workspace existed has no drawings to ask about.
    BeginDialogue();
    if (!FDiskFile.CanClose())
        return false;
    // A copy not yet offered stays for the next run: the child never saw it.
    if (FRecoverySettled)
        FDocument.Store().RemoveRecovery();
    return true;
}

// --- the shown page's record -----------------------------------------------------------------

bool TNotebookFlow::CanUndo() const
{
    return FLife.TakesPresses() && FNotebook.PageCount() > 0 && FNotebook.Shown().CanUndo();
}

bool TNotebookFlow::CanRedo() const
{
    return FLife.TakesPresses() && FNotebook.PageCount() > 0 && FNotebook.Shown().CanRedo();
}

void TNotebookFlow::Undo()
{
    if (!CanUndo())
        return;
    FNotebook.Undo();
    FHost.ShowRecord();
}

void TNotebookFlow::Redo()
{
    if (!CanRedo())
        return;
    FNotebook.Redo();
    FHost.ShowRecord();
}

bool TNotebookFlow::Edit(TPageProgram program)
{
    if (!FLife.TakesPresses() || FNotebook.PageCount() == 0)
        return false;
    const TPageProgram& shown = FNotebook.Shown().Program();
    if (!program.Valid() || program.StartState != shown.StartState
        || program.StartPixels != shown.StartPixels)
        return false;
    FNotebook.Edit(std::move(program));
    FHost.ShowRecord();
    return true;
}

void TNotebookFlow::BeginReplay()
{
    if (!FLife.Plays() || FNotebook.PageCount() == 0)
        return;
    FNotebook.BeginReplay();
    FHost.ShowRecord();
}

void TNotebookFlow::GoToLine(int count)
{
    if (FLife.TakesPresses() && FNotebook.PageCount() > 0)
        MoveCursor(count);
}

void TNotebookFlow::MoveCursor(int cursor)
{
    FNotebook.MoveCursor(cursor);
    FHost.ShowRecord();
}

bool TNotebookFlow::TakeChanges()
{
    // Stopped, played to its end, or a close came: the replay changed nothing.
    if (FNotebook.Replaying() && !FLife.Plays())
        FNotebook.EndReplay();
    if (!FLife.HasWorkspace() || FNotebook.PageCount() == 0 || Versions() == FTaken)
        return false;
    FTaken = Versions();
    FRecovery.Changed();
    return true;
}

// --- the recovery copy -----------------------------------------------------------------------

void TNotebookFlow::OfferRecovery()
{
    if (!FLife.HasWorkspace())
        return;
    FRecoverySettled = true;
    const TNotebookStore& store = FDocument.Store();
    if (!store.HasRecovery())
        return;
    if (FHost.Ask(TNotebookDocument::kAskRecoverText, win::mbYesNo | win::mbIconQuestion) == win::idYes) {
        const files::Result<TNotebookRead> read = store.LoadRecovery();
        if (read) {
            // Recovered drawings are not saved anywhere yet: they differ from what was last
            // marked saved, so the notebook shows as modified.
            ShowNotebook(*read);
            return;
        }
        FHost.Ask(read.refusal().message, win::mbOk | win::mbIconExclamation);
    }
    store.RemoveRecovery();
}

void TNotebookFlow::KeepDrawings()
{
    TakeChanges();
    if (FLife.HasWorkspace() && Modified()) {
        WriteRecovery();
        FRecovery.Settle();
    }
}

void TNotebookFlow::WriteRecoveryWhenDue()
{
    // Changes that were all taken back leave nothing to keep.
    if (FLife.HasWorkspace() && FRecovery.Due() && Modified())
        WriteRecovery();
}

void TNotebookFlow::WriteRecovery()
{
    // A command still walking is in its program already: the copy holds the page it ends on.
    // A copy refused is logged where it is refused; the next change tries again, and the child
    // is not interrupted for a copy they never asked for.
    static_cast<void>(FDocument.Store().WriteRecovery(
        FNotebook.Content(), FNotebook.Programs(), FButtons.Buttons(), FProgress.Progress()));
}
