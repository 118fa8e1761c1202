#include "MainForm.h"

#include "platform/files/DataPaths.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXViewport.h"
#include "workspace/characters/AnimationEntry.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/ui/FittedText.h"
#include "workspace/ui/MainParts.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/ProgressForm.h"
#include "workspace/ui/WorkspaceSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace {

constexpr uint32_t kStatusRefreshMs = 700;

// The clock every frame reads, so a test's fake clock moves the recovery copy's times too; its
// 32-bit ticks are summed up so a time survives their wrap.
TRecoveryTimer::Clock RecoveryClock()
{
    return [last = win::tickCount(), total = int64_t{0}]() mutable {
        const uint32_t now = win::tickCount();
        total += static_cast<uint32_t>(now - last);
        last = now;
        return total;
    };
}

}  // namespace

TMainForm::TMainForm()
    : TMainComponents(this)
    , FFlowDialogs(*this, FWorkspace, *this)
    , FWorkspace(FFlowDialogs, TNotebookStore(), RecoveryClock())
    , FTexts(QLocale())
{
    setWindowTitle("Oze 3D");
    setWindowIcon(TGlyphs::Icon(Glyph::Turtle, 32));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    setFont(font);

    Client->setFixedSize(TMainControls::kClientSize);
    setCentralWidget(Client);
    Controls.Build(Client, menuBar());
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    ApplyWorkspaceSettings(DXCore, DXScene, DXCamera, DXLight1, DXLight2, DXAnimation);
    DXCore.DXViewport = Controls.DXViewport;
    DXCore.DXInput = &DXInput;
    DXCore.DXSound = &DXSound;
    DXInput.Type = itMouse;
    DXSound.Channels = 2;

    ConnectCommands();
    ConnectMenus();
    TWorkspaceView& view = *this;
    FParts = std::make_unique<TMainParts>(*this, Components(), FWorkspace, view, FCamera);
    StartTimer.setSingleShot(true);
    StartTimer.setInterval(400);
    connect(&StartTimer, &QTimer::timeout, this, &TMainForm::StartTimerTimer);
    StartTimer.start();
}

TMainForm::~TMainForm()
{
    // After a failed start-up no teardown ran; the core must close its input, sound and scene
    // while the components it refers to still exist.
    DXAnimation.Destroy();
    DXCore.Destroy();
}

void TMainForm::StartTimerTimer()
{
    StartTimer.stop();
    setEnabled(false);
    QApplication::processEvents();
    // A close accepted during the start-up's pumps ends the start-up and takes down what it made.
    const bool started = !FWorkspace.Life().Closed() && StartUp();
    if (started) {
        FWorkspace.Flow().OfferRecovery();
        RunFrames();
    } else if (FWorkspace.Life().Closed())
        TearDown();
}

void TMainForm::RunFrames()
{
    try {
        FrameLoop();
    } catch (...) {
        // Answered where every handler's error is answered, as this runs in the start timer's
        // handler; the frames then go on from a new call, so the workspace never stands still
        // and a command under way walks to its end.
        QTimer::singleShot(0, this, &TMainForm::RunFrames);
        throw;
    }
    TearDown();
}

bool TMainForm::StartUp()
{
    ProgressForm = std::make_unique<TProgressForm>(this);
    const QRect view = Controls.DXViewport->geometry();
    ProgressForm->setFixedWidth(view.width());
    ProgressForm->move(Client->mapToGlobal(QPoint(view.left(), view.bottom() + 1)));
    ProgressForm->show();
    ProgressForm->repaint();
    QApplication::processEvents();
    ProgressForm->Advance(10);
    if (FWorkspace.Life().Closed())
        return false;

    // The meshes and characters are looked up in the directory the program runs in, then among
    // the installed data.
    const files::DataPaths data = files::DataPaths::installed();
    if (!DXCore.Create(nullptr, TextureArchive.toLocal8Bit().constData())) {
        FailStartUp("Can't crete DirectX Core.");
        return false;
    }
    if (FWorkspace.Life().Closed())
        return false;
    ProgressForm->Advance(10);
    // Without the floor's 256 x 256 palette picture there is nothing to draw on.
    if (!Floor.Take(DXCore.AddMeshFromFile(data.working("00.x").c_str(), 0, 0, 0))) {
        FailStartUp("Can't find 00.x");
        return false;
    }
    ProgressForm->Advance(10);
    FCamera.ResetCamera(DXCamera.PosX, DXCamera.PosY, DXCamera.PosZ);
    Floor.Fill(TurtleState{}.BackgroundIndex);
    ProgressForm->Advance(10);

    FArchive = std::make_unique<TJoinFile>("ANI");
    if (!FArchive->Open(data.working("AniMesh.jx"))) {
        FailStartUp("Can't find AniMesh.jx");
        return false;
    }
    ProgressForm->Advance(10);
    FWorkspace.Start(Floor.Palette());
    SelectAnimation(FWorkspace.Turtle().Character, 2);
    ProgressForm->Advance(10);

    DXCore.Running = !FWorkspace.Life().Closed();
    ProgressForm->hide();
    QApplication::processEvents();  // a close here clears Running again
    setEnabled(true);
    UploadSheet();
    Controls.ShowPen(FWorkspace.Turtle());
    return true;
}

void TMainForm::FailStartUp(const char* text)
{
    // The window stays usable for closing; no command acts without a workspace.
    FWorkspace.Fail();
    if (ProgressForm)
        ProgressForm->hide();
    setEnabled(true);
    win::messageBox(text, "Error", win::mbOk | win::mbIconStop);
}

void TMainForm::FrameLoop()
{
    // Frames start no more often than the screen refreshes. Unpaced, the loop renders hundreds
    // of identical frames a second and keeps every core of a school computer busy; and since a
    // mouse drag moves the camera by its motion times the previous frame's length, such short
    // frames make the camera pull several times weaker than at the display rates its factors
    // were chosen for. A frame in which nothing visible changed is not rendered at all.
    if (const QScreen* shownOn = screen())
        FramePacer.SetRefreshRate(shownOn->refreshRate());
    uint32_t t = 0;
    uint32_t sum = 0;
    input::MouseState state{};
    while (DXCore.Running) {
        FramePacer.BeginFrame();
        const uint32_t start = win::tickCount();
        try {
            if (DXCore.GetMouseState(&state)) {
                const QPoint cursor = Client->mapFromGlobal(QCursor::pos());
                FCamera.NavigateCamera(
                    state, t, TCameraNavigator::CursorInViewport(cursor, Controls.DXViewport->geometry()));
            }
        } catch (Errors value) {
            // A mouse that cannot be read again is reported; the child can still draw.
            TDXCore::ComponentError(value);
        }
        Apply(FWorkspace.Advance(t, Controls.ProgramPanel->Speed()));
        // A film's frames follow one another as fast as they are made, on the film's own clock.
        const bool filmed = FWorkspace.Life().Films() && FParts->Film.Frame();
        DXCore.Step();
        if (FWorkspace.Flow().TakeChanges())
            UpdateProgramViews();
        if (DXCore.SceneChanged())
            DXCore.RenderScene();
        PlaceScene(FWorkspace.Life().Films() ? 0 : t);
        if (DXCore.Running && !filmed)
            FramePacer.EndFrame();
        t = win::tickCount() - start;
        sum += t;
        if (sum > kStatusRefreshMs) {
            UpdateStatusBar();
            sum = 0;
        }
    }
}

void TMainForm::ShowScene(const TWorkspaceChange& change, uint32_t ms)
{
    if (!change.Rows.Empty())
        UploadSheet();
    if (FWorkspace.Turtle().Character != FShownCharacter)
        ChangeCharacter(FWorkspace.Turtle().Character);
    DXAnimation.Play = FWorkspace.Walks();
    PlaceScene(ms);
}

void TMainForm::PlaceScene(uint32_t ms)
{
    DXAnimation.Animate(ms);
    const TurtleState& turtle = FWorkspace.Turtle();
    const TCameraView view = FCamera.UpdateCamera(turtle);
    DXScene.SetCamPosition(view.Position[0], view.Position[1], view.Position[2]);
    DXScene.SetCamOrientation(view.Direction[0], view.Direction[1], view.Direction[2]);
    DXAnimation.SetPosition(10 * turtle.X, turtle.Hidden ? 10000.0 : 0.0, 10 * turtle.Y);
    DXAnimation.SetOrientation(turtle.Heading, 0);
}

void TMainForm::UpdateStatusBar()
{
    const TNotebook& notebook = FWorkspace.Notebook();
    const TStatusPanels panels
        = FTexts.Panels(FWorkspace.Turtle(), notebook.CurrentPage(), notebook.PageCount());
    Controls.StatusPanels[1]->setText(panels.Page);
    Controls.StatusPanels[2]->setText(panels.X);
    Controls.StatusPanels[3]->setText(panels.Y);
    Controls.StatusPanels[4]->setText(panels.Heading);
    // A heading after many turns ("K = 8360,0") is set smaller rather than cut off.
    for (int i = 1; i < 5; ++i)
        FitLabelText(Controls.StatusPanels[i], font());
    FParts->BigView.ShowFigures(panels);
}

void TMainForm::TearDown()
{
    FParts->InputGate.Refuse(false);
    FWorkspace.Close();
    UploadSheet();
    DXAnimation.Destroy();
    DXCore.Destroy();
    Floor.Release();
    FArchive.reset();
    ProgressForm.reset();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A close during a command waits for the command's end, so the walk is finished before the
    // child is asked anything; the window closes (or asks) then. A film is stopped only if the
    // child says so.
    const TWindowLife::TClose first = FWorkspace.RequestClose();
    if (first == TWindowLife::TClose::Wait
        || (first == TWindowLife::TClose::AskFilm && !FParts->Film.StopToClose())
        || !FWorkspace.Flow().MayClose()) {
        event->ignore();
        return;
    }
    FWorkspace.Close();
    DXCore.Running = false;
    event->accept();
}

void TMainForm::ExitMenuClick()
{
    close();
}

bool TMainForm::SelectAnimation(int character, int n)
{
    FAnimation = n;
    const bool loaded = LoadAnimationEntry(TAnimationEntry::Name(character, n).c_str());
    FShownCharacter = loaded ? character : (DXAnimation.Loaded() ? FShownCharacter : 0);
    return loaded;
}

bool TMainForm::LoadAnimationEntry(const char* name)
{
    // A character that cannot be read keeps the one on screen rather than leaving none, and the
    // child is told, as when one cannot be built.
    std::unique_ptr<uint8_t[]> data;
    int32_t size = 0;
    if (!FArchive || !FArchive->Read(name, data, size)) {
        win::refused(rm::kErrBadFile);  // what the box names: the archive's bytes are no character
        TDXCore::ComponentError(erAnimationLoad);
        return false;
    }
    DXAnimation.Destroy();
    try {
        DXAnimation.Create(data.get(), size);
    } catch (Errors value) {
        // A broken character must not take the workspace down with it; the child goes on drawing.
        TDXCore::ComponentError(value);
        DXAnimation.Destroy();
    }
    return DXAnimation.Loaded();
}
