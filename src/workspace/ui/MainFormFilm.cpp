// "Eksportuj film…": the shown page's program played again in the 3D view, frame by frame on the
// film's own clock, and written as an AVI film while a box shows how far it got.
#include "MainForm.h"

#include "platform/media/FilmWriter.h"
#include "platform/rm/Device.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"
#include "workspace/notebook/NotebookDocument.h"
#include "workspace/ui/FilmProgressDlg.h"
#include "workspace/ui/FilmRecording.h"

#include <QAction>

namespace {

constexpr const char* kExportFilmCaption = "Eksportuj film";
constexpr const char* kExportFilmFilter = "Filmy (*.avi)";
constexpr const char* kStopFilmText = "Trwa zapisywanie filmu. Czy przerwać film i zamknąć program?";

rm::Device* ViewDevice(const TDXCore& core)
{
    const TDirectX3DRM* rm = core.GetD3DRM();
    return rm ? rm->Device.get() : nullptr;
}

}  // namespace

void TMainForm::ConnectFilm()
{
    FilmProgressDlg = new TFilmProgressDlg(this);
    connect(Controls.ExportFilmMenu, &QAction::triggered, this, &TMainForm::ExportFilmMenuClick);
    connect(FilmProgressDlg, &TFilmProgressDlg::Cancelled, this, [this] {
        if (FWorkspace.Life().Films())
            EndFilm(std::nullopt);
    });
}

QSize TMainForm::FilmSize() const
{
    // The view as the screen shows it, pixel for pixel; the coding needs even sides.
    const QSize view = Controls.DXViewport->size() * Controls.DXViewport->devicePixelRatio();
    return {view.width() & ~1, view.height() & ~1};
}

void TMainForm::ExportFilmMenuClick()
{
    rm::Device* device = ViewDevice(DXCore);
    if (!FWorkspace.Life().TakesPresses() || FWorkspace.Notebook().PageCount() == 0 || !device)
        return;
    const std::optional<QString> fileName = AskExportName(kExportFilmCaption, kExportFilmFilter, "avi");
    if (!fileName || !FWorkspace.Life().TakesPresses())
        return;
    files::Result<std::unique_ptr<media::FilmWriter>> writer
        = media::FilmWriter::create(*fileName, FilmSize());
    if (!writer) {
        win::messageBox(writer.refusal().message.toStdString(), TNotebookDocument::kTitle,
            win::mbOk | win::mbIconExclamation);
        return;
    }
    if (!FWorkspace.BeginFilm())
        return;
    FollowLife();
    FFilm = std::make_unique<TFilmRecording>(*std::move(writer), device->keepsFrames());
    // Each frame is read back as it is shown, even one that looks like the one before.
    device->setKeepFrames(true);
    FilmProgressDlg->Start(FWorkspace.FilmFrameCount());
}

bool TMainForm::FilmFrame()
{
    rm::Device* device = ViewDevice(DXCore);
    if (!device)
        return false;
    if (!FFilm->Pending) {
        TWorkspaceChange change;
        if (!FWorkspace.StepFilm(change)) {
            const files::Result<void> finished = FFilm->Writer->finish();
            EndFilm(finished ? std::nullopt : std::optional(finished.refusal()));
            return false;
        }
        if (!change.Rows.Empty())
            UploadSheet();
        if (FWorkspace.Turtle().Character != FShownCharacter)
            ChangeCharacter(FWorkspace.Turtle().Character);
        DXAnimation.Play = FWorkspace.Walks();
        DXAnimation.Animate(TFilmReplay::kFrameMs);
        AimCamera();
        PlaceCharacter();
    }
    const uint64_t shown = device->presentedFrames();
    DXCore.RenderScene();
    // A view the window system does not show (a minimised window) draws nothing: the film waits.
    FFilm->Pending = device->presentedFrames() == shown;
    if (FFilm->Pending)
        return false;
    if (const files::Result<void> written = FFilm->Writer->write(device->lastFrame()); !written) {
        EndFilm(written.refusal());
        return false;
    }
    FilmProgressDlg->ShowFrame(FWorkspace.FilmFrame());
    return true;
}

void TMainForm::EndFilm(const std::optional<files::Refusal>& failure)
{
    if (rm::Device* device = ViewDevice(DXCore))
        device->setKeepFrames(FFilm->KeptFrames);
    // A film not finished removes its file here.
    FFilm.reset();
    FilmProgressDlg->hide();
    Apply(FWorkspace.EndFilm());
    AimCamera();
    PlaceCharacter();
    if (failure)
        win::messageBox(
            failure->message.toStdString(), TNotebookDocument::kTitle, win::mbOk | win::mbIconExclamation);
}

bool TMainForm::StopFilmToClose()
{
    if (win::messageBox(kStopFilmText, TNotebookDocument::kTitle, win::mbYesNo | win::mbIconQuestion)
        != win::idYes) {
        FWorkspace.KeepFilming();
        return false;
    }
    EndFilm(std::nullopt);
    return true;
}
