/*
 * Plays the page's program again and writes the rendered frames to a file. Export asks for a name,
 * opens the writer and starts the film; Frame then steps, renders and writes until the program is
 * over; End restores the device, the progress box and the view. FFilm is set by Export and dropped
 * by End, which reads it first, so End may run only while FFilm is set.
 */
#include "FilmPart.h"

#include "platform/media/FilmWriter.h"
#include "platform/rm/Device.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"
#include "workspace/desk/Workspace.h"
#include "workspace/notebook/NotebookDocument.h"
#include "workspace/ui/FilmProgressDlg.h"
#include "workspace/ui/FilmRecording.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/PageOutputPart.h"
#include "workspace/ui/WorkspaceView.h"

#include <QAction>

namespace {

constexpr const char* kExportFilmCaption = "Eksportuj film";
constexpr const char* kExportFilmFilter = "Filmy (*.avi)";
constexpr const char* kStopFilmText = "Trwa zapisywanie filmu. Czy przerwać film i zamknąć program?";

// Null when the core has no 3D object or that object no device, so each caller tests the result.
rm::Device* ViewDevice(const TDXCore& core)
{
    const TDirectX3DRM* rm = core.GetD3DRM();
    return rm ? rm->Device.get() : nullptr;
}

}  // namespace

TFilmPart::TFilmPart(
    TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view, const TPageOutputPart& output)
    : FComponents(components)
    , FWorkspace(workspace)
    , FView(view)
    , FOutput(output)
{
    connect(components.Controls.ExportFilmMenu, &QAction::triggered, this, &TFilmPart::Export);
    // End reads FFilm, so a cancel that comes outside a film is ignored.
    connect(components.FilmProgressDlg, &TFilmProgressDlg::Cancelled, this, [this] {
        if (FWorkspace.Life().Films())
            End(std::nullopt);
    });
}

// Defined here because deleting FFilm needs the full TFilmRecording, which the header only
// declares.
TFilmPart::~TFilmPart() = default;

QSize TFilmPart::Size() const
{
    // The view as the screen shows it, pixel for pixel; the coding needs even sides.
    const TDXViewport* placeholder = FComponents.Controls.DXViewport;
    // Clearing the lowest bit rounds an odd side down: 801 x 601 becomes 800 x 600.
    const QSize view = placeholder->size() * placeholder->devicePixelRatio();
    return {view.width() & ~1, view.height() & ~1};
}

void TFilmPart::Export()
{
    rm::Device* device = ViewDevice(FComponents.DXCore);
    if (!FWorkspace.Life().TakesPresses() || FWorkspace.Notebook().PageCount() == 0 || !device)
        return;
    const std::optional<QString> fileName
        = FOutput.AskExportName(kExportFilmCaption, kExportFilmFilter, "avi");
    // The state may have changed while the name was asked, so it is tested a second time.
    if (!fileName || !FWorkspace.Life().TakesPresses())
        return;
    files::Result<std::unique_ptr<media::FilmWriter>> writer = media::FilmWriter::create(*fileName, Size());
    if (!writer) {
        win::messageBox(writer.refusal().message.toStdString(), TNotebookDocument::kTitle,
            win::mbOk | win::mbIconExclamation);
        return;
    }
    // The writer is still a local here, so a refused start lets it go unfinished.
    if (!FWorkspace.BeginFilm())
        return;
    FView.Apply({});
    // The device's setting is read before it is switched on below, so that End can put it back.
    FFilm = std::make_unique<TFilmRecording>(*std::move(writer), device->keepsFrames());
    // Each frame is read back as it is shown, even one that looks like the one before.
    device->setKeepFrames(true);
    FComponents.FilmProgressDlg->Start(FWorkspace.FilmFrameCount());
}

bool TFilmPart::Frame()
{
    rm::Device* device = ViewDevice(FComponents.DXCore);
    if (!device || !FFilm)
        return false;
    // A pending frame was stepped but never shown; stepping again now would leave it out of the
    // film.
    if (!FFilm->Pending) {
        TWorkspaceChange change;
        if (!FWorkspace.StepFilm(change)) {
            // The writer must finish before End destroys it, and its refusal, if any, becomes the
            // message End shows.
            const files::Result<void> finished = FFilm->Writer->finish();
            End(finished ? std::nullopt : std::optional(finished.refusal()));
            return false;
        }
        FView.ShowScene(change, TFilmReplay::kFrameMs);
    }
    // Counted before rendering: an equal count afterwards means that nothing was presented and
    // there is no new frame to write.
    const uint64_t shown = device->presentedFrames();
    FComponents.DXCore.RenderScene();
    // A view the window system does not show (a minimised window) draws nothing: the film waits.
    FFilm->Pending = device->presentedFrames() == shown;
    if (FFilm->Pending)
        return false;
    if (const files::Result<void> written = FFilm->Writer->write(device->lastFrame()); !written) {
        End(written.refusal());
        return false;
    }
    FComponents.FilmProgressDlg->ShowFrame(FWorkspace.FilmFrame());
    return true;
}

void TFilmPart::End(const std::optional<files::Refusal>& failure)
{
    // KeptFrames lives in FFilm, so it is used before the reset.
    if (rm::Device* device = ViewDevice(FComponents.DXCore))
        device->setKeepFrames(FFilm->KeptFrames);
    // A film not finished removes its file here.
    FFilm.reset();
    FComponents.FilmProgressDlg->hide();
    const TWorkspaceChange change = FWorkspace.EndFilm();
    FView.Apply(change);
    FView.ShowScene({}, 0);
    // The message comes last, when the recording is gone and the page is back in the view.
    if (failure)
        win::messageBox(
            failure->message.toStdString(), TNotebookDocument::kTitle, win::mbOk | win::mbIconExclamation);
}

bool TFilmPart::StopToClose()
{
    if (win::messageBox(kStopFilmText, TNotebookDocument::kTitle, win::mbYesNo | win::mbIconQuestion)
        != win::idYes) {
        FWorkspace.KeepFilming();
        return false;
    }
    End(std::nullopt);
    return true;
}
