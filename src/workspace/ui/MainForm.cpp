#include "MainForm.h"

#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXViewport.h"
#include "workspace/ui/Glyphs.h"
#include "workspace/ui/ProgressForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include <cstdio>

namespace {

constexpr int kClientWidth = 625;
constexpr int kClientHeight = 426;

}  // namespace

TMainForm::TMainForm() : FClient(new QWidget(this)), DXCore(FClient)
{
    setWindowTitle("Oze 3D");
    setWindowIcon(TGlyphs::Icon(Glyph::Turtle, 32));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    setFont(font);

    FClient->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(FClient);
    Controls.Build(FClient, menuBar());
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    DXCore.DXViewport = Controls.DXViewport;
    DXCore.DXScene = &DXScene;
    DXCore.Front = 1.0f;
    DXCore.Back = 8000.0f;
    DXCamera.PosX = 0;
    DXCamera.PosY = 3000.0f;
    DXCamera.PosZ = -2000.0f;
    DXCamera.ViewX = 0;
    DXCamera.ViewY = -3.0f;
    DXCamera.ViewZ = 2.0f;
    DXScene.BlueBox = 0x7F7F7F;
    DXScene.BGColor = clWhite;
    DXScene.Light1 = &DXLight1;
    DXScene.Light2 = &DXLight2;
    DXScene.LightPosX = 200.0f;
    DXScene.LightPosY = 200.0f;
    DXScene.LightPosZ = -100.0f;
    DXScene.LightDirX = -1.0f;
    DXScene.LightDirY = -1.0f;
    DXScene.LightDirZ = 1.0f;
    DXScene.LightUpY = 1.0f;
    DXScene.Camera = &DXCamera;
    DXLight1.Color = clWhite;
    DXLight1.CFactor = 60;
    DXLight1.Mode = lmDirectional;
    DXLight2.Color = clWhite;
    DXLight2.CFactor = 70;
    DXAnimation.ViewY = 1.0f;
    DXAnimation.SpeedFactor = 0.05;
    DXAnimation.EndTime = 12000;
    DXAnimation.DXScene = &DXScene;
    DXAnimation.DXCore = &DXCore;

    connect(Controls.ExitMenu, &QAction::triggered, this, &TMainForm::ExitMenuClick);
    connect(Controls.ToolButton7, &QAction::triggered, this, &TMainForm::ExitMenuClick);
    connect(Controls.ShowBtn, &QToolButton::clicked, this, &TMainForm::ShowBtnClick);

    StartTimer.setSingleShot(true);
    StartTimer.setInterval(400);
    connect(&StartTimer, &QTimer::timeout, this, &TMainForm::StartTimerTimer);
    StartTimer.start();
}

TMainForm::~TMainForm() = default;

void TMainForm::StartTimerTimer()
{
    StartTimer.stop();
    setEnabled(false);
    QApplication::processEvents();
    if (!StartUp())
        return;
    FrameLoop();
    TearDown();
}

bool TMainForm::StartUp()
{
    ProgressForm = std::make_unique<TProgressForm>(this);
    const QRect view = Controls.DXViewport->geometry();
    const QPoint below = FClient->mapToGlobal(QPoint(view.left(), view.bottom() + 1));
    ProgressForm->setFixedWidth(view.width());
    ProgressForm->move(below);
    ProgressForm->show();
    ProgressForm->repaint();
    QApplication::processEvents();
    ProgressForm->Advance(10);

    // The texture archive lives beside the program; the meshes are looked up where it runs.
    const QByteArray archivePath = (QCoreApplication::applicationDirPath() + "/bmp.mte").toLocal8Bit();
    if (!DXCore.Create(nullptr, archivePath.constData())) {
        FailStartUp("Can't crete DirectX Core.");
        return false;
    }
    ProgressForm->Advance(10);
    FFloorFrame = DXCore.AddMeshFromFile("00.x", 0, 0, 0);
    FFloorTexture = TDXCore::GetTexture();
    // Without the floor's picture there is nothing to draw on.
    if (!FFloorFrame || FFloorFrame->visuals().empty() || !FFloorTexture || !FFloorTexture->image().paletted ||
        FFloorTexture->image().width != 256 || FFloorTexture->image().height != 256) {
        FailStartUp("Can't find 00.x");
        return false;
    }
    ProgressForm->Advance(10);

    FTurtle = TurtleState {};
    ProgressForm->Advance(10);

    FArchive = std::make_unique<TJoinFile>("ANI");
    if (!FArchive->Open("AniMesh.jx")) {
        FailStartUp("Can't find AniMesh.jx");
        return false;
    }
    ProgressForm->Advance(10);
    FTurtle.Character = 3;
    SelectAnimation(2);
    ProgressForm->Advance(10);

    DXCore.Running = true;
    ProgressForm->hide();
    QApplication::processEvents();
    setEnabled(true);
    FStarted = true;
    return true;
}

void TMainForm::FailStartUp(const char* text)
{
    if (ProgressForm)
        ProgressForm->hide();
    setEnabled(true);
    win::messageBox(text, "Error", win::mbOk | win::mbIconStop);
}

void TMainForm::FrameLoop()
{
    uint32_t t = 0;
    uint32_t sum = 0;
    while (DXCore.Running) {
        const uint32_t start = win::tickCount();
        DXCore.Step();
        DXCore.RenderScene();
        DXAnimation.Animate(t);
        PlaceCharacter();
        t = win::tickCount() - start;
        sum += t;
        if (sum > 700)
            sum = 0;
    }
}

void TMainForm::PlaceCharacter()
{
    DXAnimation.SetPosition(10 * FTurtle.X, FTurtle.Hidden ? 10000.0 : 0.0, 10 * FTurtle.Y);
    DXAnimation.SetOrientation(FTurtle.Heading, 0);
}

void TMainForm::TearDown()
{
    FStarted = false;
    DXAnimation.Destroy();
    DXCore.Destroy();
    FArchive.reset();
    ProgressForm.reset();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    const bool canClose = DiskFile.CanClose();
    DXCore.Running = !canClose;
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TMainForm::ExitMenuClick()
{
    close();
}

void TMainForm::SelectAnimation(int n)
{
    FAnimation = n;
    char name[16];
    std::snprintf(name, sizeof name, "%02d%c", FTurtle.Character, static_cast<char>(static_cast<int8_t>(n) + 64));
    LoadAnimationEntry(name);
}

void TMainForm::LoadAnimationEntry(const char* name)
{
    // A character that cannot be read keeps the one on screen rather than leaving none.
    std::unique_ptr<uint8_t[]> data;
    int32_t size = 0;
    if (!FArchive || !FArchive->Read(name, data, size))
        return;
    DXAnimation.Destroy();
    try {
        DXAnimation.Create(data.get(), size);
    } catch (Errors value) {
        // A broken character must not take the workspace down with it; the child goes on drawing.
        TDXCore::ComponentError(value);
        DXAnimation.Destroy();
    }
}

void TMainForm::ShowBtnClick()
{
    FTurtle.Hidden = !Controls.ShowBtn->isChecked();
}
