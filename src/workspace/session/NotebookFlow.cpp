#include "NotebookFlow.h"

#include "platform/win/MessageBox.h"

TNotebookFlow::TNotebookFlow(TDiskFile& diskFile, TNotebook& notebook, const TWindowLife& life,
    NotebookFlowHost& host, TNotebookStore store, TRecoveryTimer::Clock clock)
    : FDiskFile(diskFile)
    , FNotebook(notebook)
    , FLife(life)
    , FHost(host)
    , FDocument(std::move(store))
    , FRecovery(std::move(clock))
{
    InstallFunctions();
}

void TNotebookFlow::InstallFunctions()
{
    const auto install = [this](TDiskFile::Slot slot, int (TNotebookFlow::*fun)()) {
        FDiskFile.AssignFun(slot, [this, fun] { return (this->*fun)(); });
    };
    install(TDiskFile::slAskSave, &TNotebookFlow::AskSave);
    install(TDiskFile::slAskReplace, &TNotebookFlow::AskReplace);
    install(TDiskFile::slExist, &TNotebookFlow::Exists);
    install(TDiskFile::slOpenName, &TNotebookFlow::ChooseToOpen);
    install(TDiskFile::slSaveName, &TNotebookFlow::ChooseName);
    install(TDiskFile::slNew, &TNotebookFlow::NewNotebook);
    install(TDiskFile::slLoad, &TNotebookFlow::LoadNotebook);
    install(TDiskFile::slSave, &TNotebookFlow::SaveNotebook);
}

void TNotebookFlow::Begin()
{
    FButtons.Take({});
    MarkSaved();
}

// --- the document component's functions -----------------------------------------------------

int TNotebookFlow::AskSave()
{
    return FHost.Ask(TNotebookDocument::kAskSaveText, win::mbYesNoCancel | win::mbIconQuestion);
}

int TNotebookFlow::AskReplace()
{
    return FHost.Ask(
        TNotebookDocument::AskReplaceText(FDocument.ChosenName()), win::mbYesNo | win::mbIconQuestion);
}

int TNotebookFlow::Exists()
{
    return FDocument.ChosenExists() ? 1 : 0;  // the document component's yes or no
}

int TNotebookFlow::ChooseToOpen()
{
    const std::optional<QString> name = FHost.ChooseNotebookToOpen(FDocument.Store().List());
    if (!name)
        return win::idCancel;
    FDocument.Choose(*name);
    return win::idOk;
}

int TNotebookFlow::ChooseName()
{
    const std::optional<QString> name = FHost.ChooseNotebookName();
    if (!name)
        return win::idCancel;
    FDocument.Choose(*name);
    return win::idOk;
}

int TNotebookFlow::NewNotebook()
{
    FNotebook.StartNotebook();
    FButtons.Take({});
    FDocument.New();
    FRecovery.Settle();
    MarkSaved();
    FHost.ShowRecord();
    return win::idOk;
}

int TNotebookFlow::LoadNotebook()
{
    // Read whole and checked before anything on screen changes: a bad file leaves the drawings.
    const files::Result<TNotebookRead> read = FDocument.Load();
    if (!read) {
        FHost.Ask(read.refusal().message, win::mbOk | win::mbIconExclamation);
        return win::idCancel;
    }
    ShowNotebook(*read);
    FRecovery.Settle();
    MarkSaved();
    return win::idOk;
}

int TNotebookFlow::SaveNotebook()
{
    const files::Result<void> saved
        = FDocument.Save(FNotebook.Content(), FNotebook.Programs(), FButtons.Buttons());
    if (!saved) {
        // The close that asked for this save is cancelled, so the drawings stay on screen.
        FHost.Ask(saved.refusal().message, win::mbOk | win::mbIconExclamation);
        return win::idCancel;
    }
    // A plain save of a named notebook leaves the component's flag alone; the notebook on
    // disk is now what the screen shows.
    MarkSaved();
    FRecovery.Settle();
    return win::idOk;
}

void TNotebookFlow::ShowNotebook(TNotebookRead read)
{
    FNotebook.ReplaceNotebook(read.Content, std::move(read.Programs));
    FButtons.Take(std::move(read.Buttons));
    FHost.ShowRecord();
}

void TNotebookFlow::MarkSaved()
{
    FNotebook.MarkSaved();
    FButtons.MarkSaved();
    FDiskFile.Modified = false;
}

// --- the Zeszyt menu and closing -------------------------------------------------------------

bool TNotebookFlow::BeginDialogue()
{
    if (!FLife.HasWorkspace())
        return false;
    TakeChanges();
    FDocument.ForgetChoice();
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
        FDiskFile.SaveFile(true);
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
    if (!FLife.HasWorkspace() || FNotebook.PageCount() == 0
        || (FNotebook.Version() == FTakenVersion && FButtons.Version() == FTakenButtons))
        return false;
    FTakenVersion = FNotebook.Version();
    FTakenButtons = FButtons.Version();
    FDiskFile.Modified = FNotebook.Modified() || FButtons.Modified();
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
    if (FLife.HasWorkspace() && FDiskFile.Modified) {
        WriteRecovery();
        FRecovery.Settle();
    }
}

void TNotebookFlow::WriteRecoveryWhenDue()
{
    // Changes that were all taken back leave nothing to keep.
    if (FLife.HasWorkspace() && FRecovery.Due() && FDiskFile.Modified)
        WriteRecovery();
}

void TNotebookFlow::WriteRecovery()
{
    // A command still walking is in its program already: the copy holds the page it ends on.
    // A copy refused is logged where it is refused; the next change tries again, and the child
    // is not interrupted for a copy they never asked for.
    static_cast<void>(
        FDocument.Store().WriteRecovery(FNotebook.Content(), FNotebook.Programs(), FButtons.Buttons()));
}
