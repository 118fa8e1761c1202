// The notebook as a document: the eight functions the document component calls to ask, choose,
// create, open and save; the Zeszyt menu; printing and exporting pages; the undo steps of the
// shown page; and the recovery copy written while the notebook is modified.
#include "MainForm.h"

#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "workspace/notebook/PageExport.h"
#include "workspace/notebook/PrintLayout.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/SaveDlg.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

namespace {

constexpr const char* kExportAllText
    = "Zapisać jako obrazki wszystkie strony zeszytu? (Nie: tylko tę stronę)";
constexpr const char* kPrintFailedText = "Nie udało się wydrukować zeszytu.";
constexpr const char* kExportCaption = "Eksportuj kartkę";
constexpr const char* kExportFilter = "Obrazy PNG (*.png)";

int Ask(const QString& text, uint32_t flags)
{
    return win::messageBox(text.toStdString(), TNotebookDocument::kTitle, flags);
}

}  // namespace

void TMainForm::InstallNotebookFunctions()
{
    OpenDlg = new TOpenDlg(this);
    SaveDlg = new TSaveDlg(this);
    const auto install = [this](TDiskFile::Slot slot, int (TMainForm::*fun)()) {
        DiskFile.AssignFun(slot, [this, fun] { return (this->*fun)(); });
    };
    install(TDiskFile::slAskSave, &TMainForm::AskSaveNotebook);
    install(TDiskFile::slAskReplace, &TMainForm::AskReplaceNotebook);
    install(TDiskFile::slExist, &TMainForm::NotebookExists);
    install(TDiskFile::slOpenName, &TMainForm::ChooseNotebookToOpen);
    install(TDiskFile::slSaveName, &TMainForm::ChooseNotebookName);
    install(TDiskFile::slNew, &TMainForm::NewNotebook);
    install(TDiskFile::slLoad, &TMainForm::LoadNotebook);
    install(TDiskFile::slSave, &TMainForm::SaveNotebook);
}

void TMainForm::ConnectNotebookMenu()
{
    const auto on = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(Controls.NewMenu, &TMainForm::NewBtnClick);
    on(Controls.OpenMenu, &TMainForm::LoadBtnClick);
    on(Controls.SaveMenu, &TMainForm::SaveBtnClick);
    on(Controls.SaveAsMenu, &TMainForm::SaveAsBtnClick);
    on(Controls.PrintMenu, &TMainForm::PrintMenuClick);
    on(Controls.ExportMenu, &TMainForm::ExportMenuClick);
}

// --- the document component's functions -----------------------------------------------------

int TMainForm::AskSaveNotebook()
{
    return Ask(TNotebookDocument::kAskSaveText, win::mbYesNoCancel | win::mbIconQuestion);
}

int TMainForm::AskReplaceNotebook()
{
    return Ask(TNotebookDocument::AskReplaceText(FDocument.ChosenName()), win::mbYesNo | win::mbIconQuestion);
}

int TMainForm::NotebookExists()
{
    return FDocument.ChosenExists() ? 1 : 0;  // the document component's yes or no
}

int TMainForm::ChooseNotebookToOpen()
{
    OpenDlg->Fill(FDocument.Store().List(), FloorPalette());
    if (OpenDlg->ShowModal() != win::idOk)
        return win::idCancel;
    FDocument.Choose(OpenDlg->FileName->text());
    return win::idOk;
}

int TMainForm::ChooseNotebookName()
{
    if (SaveDlg->ShowModal() != win::idOk)
        return win::idCancel;
    FDocument.Choose(SaveDlg->FileName->text());
    return win::idOk;
}

int TMainForm::NewNotebook()
{
    // The fresh page is painted in the reset turtle's background, which its indicator shows.
    FNotebook.ClearNotebook();
    ResetTurtle(FTurtle);
    FSheet.Clear();
    FNotebook.StartNotebook();
    FProgram.StartPrograms();
    UploadSheet();
    ApplyTurtleRecord();
    UpdateStatusBar();
    FDocument.New();
    FRecovery.Restart();
    MarkSaved();
    return win::idOk;
}

int TMainForm::LoadNotebook()
{
    // Read whole and checked before anything on screen changes: a bad file leaves the drawings.
    const files::Result<TNotebookRead> read = FDocument.Load();
    if (!read) {
        Ask(read.refusal().message, win::mbOk | win::mbIconExclamation);
        return win::idCancel;
    }
    ShowNotebook(read->Content, read->Programs);
    FRecovery.Restart();
    MarkSaved();
    return win::idOk;
}

int TMainForm::SaveNotebook()
{
    const files::Result<void> saved = FDocument.Save(FProgram.Content(), FProgram.Programs());
    if (!saved) {
        // The close that asked for this save is cancelled, so the drawings stay on screen.
        Ask(saved.refusal().message, win::mbOk | win::mbIconExclamation);
        return win::idCancel;
    }
    // A plain save of a named notebook leaves the component's flag alone; the notebook on
    // disk is now what the screen shows.
    MarkSaved();
    FRecovery.Restart();
    return win::idOk;
}

void TMainForm::ShowNotebook(const TNotebookContent& content, std::vector<TPageProgram> programs)
{
    FNotebook.ReplaceNotebook(content);
    FProgram.TakePrograms(std::move(programs));
    ShowRecord();
}

void TMainForm::ApplyTurtleRecord()
{
    // The pen, the indicators and the two toggles follow the turtle record of the shown page.
    ShowIndicator(FPen.SetPenColor(FTurtle.ColorIndex));
    ShowIndicator(FPen.SetPenWidth(FTurtle.PenWidth));
    ShowIndicator(FPen.SetBackgroundColor(FTurtle.BackgroundIndex));
    SetPenDown(FTurtle.PenDown);
    Controls.ShowBtn->setChecked(!FTurtle.Hidden);
    if (FTurtle.Character != FShownCharacter)
        ChangeCharacter(FTurtle.Character);
}

// --- the Zeszyt menu -------------------------------------------------------------------------

void TMainForm::NewBtnClick()
{
    if (!FStarted)
        return;
    TakeChanges();
    FDocument.ForgetChoice();
    DiskFile.NewFile();
}

void TMainForm::LoadBtnClick()
{
    if (!FStarted)
        return;
    TakeChanges();
    FDocument.ForgetChoice();
    DiskFile.LoadFile();
}

void TMainForm::SaveBtnClick()
{
    if (!FStarted)
        return;
    TakeChanges();
    FDocument.ForgetChoice();
    DiskFile.SaveFile(true);
}

void TMainForm::SaveAsBtnClick()
{
    if (!FStarted)
        return;
    TakeChanges();
    FDocument.ForgetChoice();
    DiskFile.SaveAsFile();
}

void TMainForm::PrintMenuClick()
{
    if (!FStarted)
        return;
    // The printer's own resolution: the picture's whole-pixel enlargement then comes close to the
    // paper's width, where the screen's would stop at a fraction of it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(TPageExport::FileBase(FDocument.NotebookName()));
    QPrintDialog dialog(&printer, this);
    // Setting the options replaces Qt's own: printing to a PDF file is named here too, for a
    // computer with no printer set up.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
        | QAbstractPrintDialog::PrintCurrentPage | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, FNotebook.PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    int first = 0;
    int last = FNotebook.PageCount() - 1;
    if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = FNotebook.CurrentPage();
    } else if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    }
    const auto pictures = TPageExport::Pictures(FNotebook.Content(), FloorPalette(), first, last);
    // Each page's program beside its picture: the lines in force.
    std::vector<std::vector<TAction>> programs;
    for (int page = first; page <= last; ++page) {
        const TPageProgram& program = FProgram.Record(page).Program();
        programs.emplace_back(program.Actions.begin(), program.Actions.begin() + program.Cursor);
    }
    if (!TPrintLayout::Print(printer, FDocument.NotebookName(), pictures, programs))
        Ask(QString::fromUtf8(kPrintFailedText), win::mbOk | win::mbIconExclamation);
}

void TMainForm::ExportMenuClick()
{
    if (!FStarted)
        return;
    const int which = Ask(QString::fromUtf8(kExportAllText), win::mbYesNoCancel | win::mbIconQuestion);
    if (which != win::idYes && which != win::idNo)
        return;
    // Qt's own dialogs whatever the desktop offers, so that they speak Polish like the rest.
    QFileDialog dialog(this, QString::fromUtf8(kExportCaption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(TPageExport::StartFolder());
    const bool all = which == win::idYes;
    const int page = all ? TPageExport::kAllPages : FNotebook.CurrentPage();
    if (all) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QString::fromUtf8(kExportFilter));
        dialog.setDefaultSuffix("png");
        dialog.selectFile(TPageExport::PageName(FDocument.NotebookName(), page + 1) + ".png");
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    const auto pictures = TPageExport::Pictures(FNotebook.Content(), FloorPalette(), page);
    const files::Result<void> exported = all ? TPageExport::Export(chosen, FDocument.NotebookName(), pictures)
                                             : TPageExport::ExportPage(chosen, pictures.front());
    if (!exported)
        Ask(exported.refusal().message, win::mbOk | win::mbIconExclamation);
}

// --- the programs, undo and recovery ----------------------------------------------------------------

TRecoveryTimer::Clock TMainForm::RecoveryClock()
{
    // The clock every frame reads, so a test's fake clock moves the recovery copy's minute too;
    // its 32-bit ticks are summed up so the minute survives their wrap.
    return [last = win::tickCount(), total = int64_t{0}]() mutable {
        const uint32_t now = win::tickCount();
        total += static_cast<uint32_t>(now - last);
        last = now;
        return total;
    };
}

void TMainForm::TakeChanges()
{
    if (!FStarted || FNotebook.PageCount() == 0 || FProgram.Version() == FTakenVersion)
        return;
    FTakenVersion = FProgram.Version();
    DiskFile.Modified = FProgram.Modified();
    UpdateUndoMenu();
    UpdateProgramPanel();
}

void TMainForm::MarkSaved()
{
    FProgram.MarkSaved();
    DiskFile.Modified = false;
    UpdateUndoMenu();
}

void TMainForm::UpdateUndoMenu()
{
    const bool idle = FStarted && FMotionEngine.Motion() == msIdle && FNotebook.PageCount() > 0;
    const TPageRecord* shown = idle ? &FProgram.Shown() : nullptr;
    Controls.UndoMenu->setEnabled(shown && shown->Cursor() > 0);
    Controls.RedoMenu->setEnabled(shown && shown->Cursor() < shown->Count());
}

void TMainForm::UndoBtnClick()
{
    if (!FStarted || FMotionEngine.Motion() != msIdle || FPlaying)
        return;
    FProgram.MoveCursor(FProgram.Shown().Cursor() - 1);
    ShowRecord();
}

void TMainForm::RedoBtnClick()
{
    if (!FStarted || FMotionEngine.Motion() != msIdle || FPlaying)
        return;
    FProgram.MoveCursor(FProgram.Shown().Cursor() + 1);
    ShowRecord();
}

void TMainForm::OfferRecovery()
{
    const TNotebookStore& store = FDocument.Store();
    if (!store.HasRecovery())
        return;
    if (Ask(TNotebookDocument::kAskRecoverText, win::mbYesNo | win::mbIconQuestion) == win::idYes) {
        const files::Result<TNotebookRead> read = store.LoadRecovery();
        if (read) {
            // Recovered drawings are not saved anywhere yet: they differ from what was last
            // marked saved, so the notebook shows as modified.
            ShowNotebook(read->Content, read->Programs);
            return;
        }
        Ask(read.refusal().message, win::mbOk | win::mbIconExclamation);
    }
    store.RemoveRecovery();
}

void TMainForm::KeepDrawings()
{
    TakeChanges();
    if (FStarted && !FClosed && DiskFile.Modified)
        WriteRecoveryCopy();
}

void TMainForm::WriteRecovery()
{
    if (FStarted && !FClosed && FRecovery.Due(DiskFile.Modified))
        WriteRecoveryCopy();
}

void TMainForm::WriteRecoveryCopy()
{
    // A command still walking is in its program already: the copy holds the page it ends on.
    // A copy refused is logged where it is refused; the next minute tries again, and the child
    // is not interrupted for a copy they never asked for.
    static_cast<void>(FDocument.Store().WriteRecovery(FProgram.Content(), FProgram.Programs()));
}
