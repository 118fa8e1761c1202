/*
 * Answers three menu actions: printing pages with their programs, saving pages as PNG pictures,
 * and saving the shown page's program as text. Each path first checks that there is a workspace,
 * then asks the child in a modal dialog, and only after acceptance reads the pages and writes
 * them. Cancelling ends a path silently, while a failed write or print is told in a message box.
 * The workspace is held as const, so none of this changes the notebook. Pages are counted from 0
 * in the code and from 1 in dialogs and file names.
 */
#include "PageOutputPart.h"

#include "platform/win/MessageBox.h"
#include "workspace/desk/Workspace.h"
#include "workspace/notebook/PageExport.h"
#include "workspace/notebook/PrintLayout.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/MainComponents.h"

#include <QAction>
#include <QFileDialog>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

constexpr const char* kExportAllText
    = "Zapisać jako obrazki wszystkie strony zeszytu? (Nie: tylko tę stronę)";
constexpr const char* kPrintFailedText = "Nie udało się wydrukować zeszytu.";
constexpr const char* kExportCaption = "Eksportuj kartkę";
constexpr const char* kExportFilter = "Obrazy PNG (*.png)";
constexpr const char* kExportProgramCaption = "Eksportuj program";
constexpr const char* kExportProgramFilter = "Pliki tekstowe (*.txt)";
constexpr const char* kExportProgramFailedText = "Nie udało się zapisać programu w pliku %1.";

}  // namespace

TPageOutputPart::TPageOutputPart(
    QMainWindow& window, TMainComponents& components, const TWorkspace& workspace)
    : FWindow(window)
    , FComponents(components)
    , FWorkspace(workspace)
{
    // Connecting by member pointer works without Q_OBJECT, which this class does not declare. The
    // checked flag that triggered carries is dropped, as the slots take no argument.
    connect(components.Controls.PrintMenu, &QAction::triggered, this, &TPageOutputPart::Print);
    connect(components.Controls.ExportMenu, &QAction::triggered, this, &TPageOutputPart::ExportPictures);
    connect(
        components.Controls.ExportProgramMenu, &QAction::triggered, this, &TPageOutputPart::ExportProgram);
}

QString TPageOutputPart::NotebookName() const
{
    return FWorkspace.Flow().Document().NotebookName();
}

void TPageOutputPart::Tell(const QString& text) const
{
    win::messageBox(text.toStdString(), TNotebookDocument::kTitle, win::mbOk | win::mbIconExclamation);
}

void TPageOutputPart::Print()
{
    if (!FWorkspace.Life().HasWorkspace())
        return;
    const TNotebook& notebook = FWorkspace.Notebook();
    // The printer's own resolution: the picture's whole-pixel enlargement then comes close to the
    // paper's width, where the screen's would stop at a fraction of it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(TPageExport::FileBase(NotebookName()));
    QPrintDialog dialog(&printer, &FWindow);
    // Setting the options replaces Qt's own: printing to a PDF file is named here too, for a
    // computer with no printer set up.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
        | QAbstractPrintDialog::PrintCurrentPage | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, notebook.PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The whole notebook, unless the dialog chose less. Both ends are included: in a notebook of
    // five pages this gives 0 to 4.
    int first = 0;
    int last = notebook.PageCount() - 1;
    if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = notebook.CurrentPage();
    } else if (printer.printRange() == QPrinter::PageRange) {
        // The dialog counts from 1: pages 2 to 4 become 2 - 1 = 1 to 4 - 1 = 3.
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    }
    const auto pictures = TPageExport::Pictures(notebook.Content(), FComponents.Floor.Palette(), first, last);
    // Each page's program beside its picture: the lines in force.
    std::vector<std::vector<TAction>> programs;
    // One program per page from `first` on, so programs[0] belongs to page `first`, and a page
    // with no lines still adds an empty entry to keep the places.
    for (int page = first; page <= last; ++page) {
        const TPageProgram& program = notebook.Pages(page).Record().Program();
        // Cursor counts the lines in force from the start: with ten actions and a cursor of 7, the
        // first seven are copied and the last three are not printed. It must lie between 0 and the
        // number of actions, or the range is invalid.
        programs.emplace_back(program.Actions.begin(), program.Actions.begin() + program.Cursor);
    }
    if (!TPrintLayout::Print(printer, NotebookName(), pictures, programs))
        Tell(QString::fromUtf8(kPrintFailedText));
}

void TPageOutputPart::ExportPictures()
{
    if (!FWorkspace.Life().HasWorkspace())
        return;
    const int which = win::messageBox(
        kExportAllText, TNotebookDocument::kTitle, win::mbYesNoCancel | win::mbIconQuestion);
    // Yes means all pages and No just the current one; any other answer gives up the export.
    if (which != win::idYes && which != win::idNo)
        return;
    // Qt's own dialogs whatever the desktop offers, so that they speak Polish like the rest.
    QFileDialog dialog(&FWindow, QString::fromUtf8(kExportCaption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(TPageExport::StartFolder());
    const bool all = which == win::idYes;
    // Either the marker for all pages or one page's index; Pictures below takes both in the same
    // argument.
    const int page = all ? TPageExport::kAllPages : FWorkspace.Notebook().CurrentPage();
    if (all) {
        // For all pages the child picks a folder, for one page a file, so `chosen` below is a
        // folder or a file name accordingly.
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QString::fromUtf8(kExportFilter));
        dialog.setDefaultSuffix("png");
        // The index is raised by one for the name: page 0 is offered as page 1.
        dialog.selectFile(TPageExport::PageName(NotebookName(), page + 1) + ".png");
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    const auto pictures
        = TPageExport::Pictures(FWorkspace.Notebook().Content(), FComponents.Floor.Palette(), page);
    // The single page's export takes the first picture, so Pictures must have given at least one
    // for that index.
    const files::Result<void> exported = all ? TPageExport::Export(chosen, NotebookName(), pictures)
                                             : TPageExport::ExportPage(chosen, pictures.front());
    if (!exported)
        Tell(exported.refusal().message);
}

// Gives nullopt when the dialog is cancelled, which the caller takes as a silent end rather than a
// failure. It only asks for a name; no file is opened here.
std::optional<QString> TPageOutputPart::AskExportName(
    const char* caption, const char* filter, const char* suffix) const
{
    // Qt's own dialog whatever the desktop offers, so that it speaks Polish like the rest.
    QFileDialog dialog(&FWindow, QString::fromUtf8(caption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(TPageExport::StartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8(filter));
    // Added when the child types a name without an extension; the suffix is passed without its
    // dot.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(TPageExport::PageName(NotebookName(), FWorkspace.Notebook().CurrentPage() + 1) + "."
        + QString::fromUtf8(suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void TPageOutputPart::ExportProgram()
{
    // A page is needed too, since both the offered name and the program come from the shown one.
    if (!FWorkspace.Life().HasWorkspace() || FWorkspace.Notebook().PageCount() == 0)
        return;
    const std::optional<QString> fileName = AskExportName(kExportProgramCaption, kExportProgramFilter, "txt");
    if (!fileName)
        return;
    const TPageProgram& program = FWorkspace.Notebook().Shown().Program();
    // A view into the page's own actions, not a copy, so the page must not change until the text
    // is made. Lines past the cursor are left out.
    const std::span<const TAction> inForce(program.Actions.data(), static_cast<size_t>(program.Cursor));
    // Written whole or not at all: a failed write leaves whatever file was there.
    QSaveFile file(*fileName);
    // The order matters: each step runs only if the one before it succeeded, and commit alone puts
    // the new contents under the chosen name. An empty text writes 0 bytes and still passes, as
    // only a negative result is an error.
    if (!file.open(QIODevice::WriteOnly) || file.write(TProgramTexts::ProgramText(inForce).toUtf8()) < 0
        || !file.commit())
        Tell(QString::fromUtf8(kExportProgramFailedText).arg(file.fileName()));
}
