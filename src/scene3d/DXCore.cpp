/*
 * Builds, runs and tears down the 3D view: a render window laid over a placeholder widget, the
 * device drawing into it, and the scene, input and sound objects attached to it. Create makes the
 * parts in a fixed order, and Destroy lets the device go before its window. Drawing passes through
 * Render, which does nothing until Created is set. The frame loop handles waiting events before
 * each frame and goes on until Running is cleared. The device settings are kept on DirectX3DRM,
 * and a setter given the value already in force leaves the device alone.
 */
#include "DXCore.h"

#include "platform/rm/RenderWindow.h"
#include "platform/win/Clock.h"
#include "platform/win/FloatingPoint.h"
#include "platform/win/LastError.h"
#include "platform/win/MessageBox.h"
#include "platform/win/QuitRequest.h"
#include "scene3d/DXErrorText.h"
#include "scene3d/DXInput.h"
#include "scene3d/DXScene.h"
#include "scene3d/DXSound.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"

#include <QCoreApplication>
#include <QWidget>

#include <limits>
#include <string>

TDXCore::TDXCore(QWidget* owner)
    : FOwner(owner)
{
    win::maskFloatingPointExceptions();
}

TDXCore::~TDXCore()
{
    // The owner normally destroys us first; if not, the device must go while its window exists.
    if (DirectX3DRM || FRenderForm)
        Destroy();
}

void TDXCore::ComponentError(Errors value)
{
    // The text comes from the code our platform layer recorded when the call behind this
    // failure failed, so the box names the real cause rather than "No error.".
    const std::string caption = "DirectX Component Error " + std::to_string(static_cast<int>(value));
    win::messageBox(DXErrorText(static_cast<int>(win::lastError())), caption, win::mbOk | win::mbIconStop);
}

// An Errors value thrown by a step is shown in a box and becomes false. What was built by then
// stays, and a later Create clears it away first if the render form exists. Created is set as the
// last step, so a half-built view is not drawn.
bool TDXCore::Create(void* instance, const char* textureArchive)
{
    try {
        if (FRenderForm)
            Destroy();
        LoadTextureHeader(textureArchive);
        if (!CheckDXVersion())
            return false;
        InitForm();
        // Needs the window InitForm has just made.
        DirectX3DRM = std::make_unique<TDirectX3DRM>(FRenderWindow, this);
        FTextures.Holder = DirectX3DRM.get();
        DirectX3DRM->InitClipper();
        DirectX3DRM->InitDevice(Hardware);
        DXScene->Create(DirectX3DRM.get());
        DirectX3DRM->InitViewport();
        FRenderForm->update();
        if (DXInput)
            DXInput->Create(instance, FOwner);
        if (DXSound)
            DXSound->Create(FRenderForm);
        ActivateWindow(1);
        QCoreApplication::processEvents();
        Created = true;
        return true;
    } catch (Errors value) {
        ComponentError(value);
        return false;
    }
}

// Tests the attached objects and the form before using them, so it also serves after a Create that
// stopped half way.
void TDXCore::Destroy()
{
    try {
        if (DXSound)
            DXSound->Destroy();
        if (DXInput)
            DXInput->Destroy();
        if (DXScene)
            DXScene->Destroy();
        DirectX3DRM.reset();  // while its window still exists
        // The store's pointer does not own the holder and would dangle after the reset.
        FTextures.Holder = nullptr;
        if (FRenderForm) {
            FRenderForm->hide();
            // The container owns the window embedded in it, so this deletes FRenderWindow too; its
            // pointer is only cleared, never deleted separately.
            delete FRenderForm;
            FRenderForm = nullptr;
            FRenderWindow = nullptr;
        }
        FTextures.Release();
        Created = false;
    } catch (Errors value) {
        ComponentError(value);
    }
}

void TDXCore::InitForm()
{
    // A native window of its own, so that a frame costs a buffer swap and not a repaint of the
    // whole form; laid exactly over the placeholder.
    FRenderWindow = new rm::RenderWindow;
    // From here on the container owns FRenderWindow.
    FRenderForm = QWidget::createWindowContainer(FRenderWindow, FOwner);
    QPalette palette = FRenderForm->palette();
    // The form is filled with the scene's background colour; without a scene, 0 gives black.
    const TColor bg = DXScene ? DXScene->BGColor : 0;
    palette.setColor(QPalette::Window, QColor(RedOf(bg), GreenOf(bg), BlueOf(bg)));
    FRenderForm->setPalette(palette);
    FRenderForm->setAutoFillBackground(true);
    // The form is a child of FOwner, so it needs the placeholder's position in FOwner's
    // coordinates. pos() is that already for a direct child; a deeper one is mapped: at (5, 5) in
    // a panel at (100, 20) it gives (105, 25).
    const QPoint topLeft = DXViewport->parentWidget() == FOwner || !FOwner
        ? DXViewport->pos()
        : DXViewport->mapTo(FOwner, QPoint(0, 0));
    FRenderForm->setGeometry(QRect(topLeft, DXViewport->size()));
    FRenderWindow->resize(DXViewport->size());
    FRenderForm->setCursor(Qt::BlankCursor);
    FRenderForm->show();
    FRenderForm->raise();
    // Makes the native window exist now, because Create goes on to build the device straight away.
    FRenderWindow->create();
    FRenderForm->setFocus();
    FRenderForm->update();
}

void TDXCore::ShowForm(bool show)
{
    if (FRenderForm)
        FRenderForm->setVisible(show);
}

// Reports whether there is a device; a nonzero argument also gives the form the keyboard focus,
// while 0 leaves the focus as it is.
bool TDXCore::ActivateWindow(int active)
{
    if (!DirectX3DRM || !DirectX3DRM->Device)
        return false;
    if (active != 0 && FRenderForm)
        FRenderForm->setFocus();
    return true;
}

void TDXCore::PaintWindow()
{
    if (Created)
        RenderScene();
}

void TDXCore::ResizeViewport(int width, int height)
{
    // The requested size is applied to the render window, the device and the viewport alike.
    if (!DirectX3DRM)
        return;
    DirectX3DRM->ResizeDevice(width, height);
    if (FRenderForm)
        FRenderForm->resize(width, height);
}

// --- frame loop ---------------------------------------------------------------------------

void TDXCore::RunWindow()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    int exitCode = 0;
    if (win::takeQuit(&exitCode)) {
        win::postQuit(exitCode);  // still pending for the application's own loop
        Running = false;
    } else if (FQuitWatch.Take()) {
        Running = false;  // Qt has already told its own loop to end
    }
}

// Handles the waiting events once, draws nothing itself, and returns the milliseconds that took.
int TDXCore::Step()
{
    const uint32_t start = win::tickCount();
    RunWindow();
    return static_cast<int>(win::tickCount() - start);
}

void TDXCore::Step10()
{
    const uint32_t start = win::tickCount();
    // Running is not looked at in here, so after a quit the rest of the ten frames are still drawn
    // before Run ends.
    for (int i = 0; i < 10; ++i) {
        RunWindow();
        RenderScene();
    }
    // The unsigned difference stays right when the tick counter wraps. The rate below is in tenths
    // of a frame per second: ten frames in 200 ms are 50 a second and give 100000 / 200 = 500.
    const uint32_t elapsed = win::tickCount() - start;
    // Ten frames in no measurable time: the rate is meaningless, but must stay a number.
    FrameRate = elapsed == 0 ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(100000.0 / elapsed);
}

void TDXCore::Run()
{
    // Set here, so clearing Running before the call does not stop the loop; it has to happen while
    // the loop handles events or draws.
    Running = true;
    while (Running)
        Step10();
}

// --- rendering ----------------------------------------------------------------------------

bool TDXCore::Render(bool clearAndDraw, bool present)
{
    // Having nothing to draw yet counts as success, unlike a missing device below.
    if (!Created)
        return true;
    try {
        TDirectX3DRM* rm = DirectX3DRM.get();
        // After a failed device rebuild there is no device until the next Create.
        if (!rm || !rm->Device || !rm->Viewport)
            return false;
        if (clearAndDraw) {
            if (rm->Viewport->clear(rm::clearAll) != rm::kOk)
                return false;
            if (rm->Viewport->render(DXScene->SceneFrame()) != rm::kOk)
                return false;
        }
        // Without present the drawn frame stays unshown, and the result is true once the drawing
        // has succeeded.
        return !present || rm->Device->update() == rm::kOk;
    } catch (Errors value) {
        ComponentError(value);
        return false;
    }
}

bool TDXCore::RenderScene()
{
    return Render(true, true);
}

// Lets a caller skip a frame that would look the same. When that cannot be told, the answer is
// true, so that drawing is tried.
bool TDXCore::SceneChanged()
{
    if (!Created)
        return false;
    TDirectX3DRM* rm = DirectX3DRM.get();
    // Without a device RenderScene fails, and reports nothing, as it should.
    if (!rm || !rm->Viewport || !DXScene || !DXScene->SceneFrame())
        return true;
    return !rm->Viewport->isShown(DXScene->SceneFrame());
}

bool TDXCore::SceneRender()
{
    return Render(true, false);
}

bool TDXCore::SceneUpdate()
{
    return Render(false, true);
}

bool TDXCore::DummyRenderScene()
{
    return SceneRender();
}

// --- input --------------------------------------------------------------------------------

bool TDXCore::GetKBState(char* keys)
{
    return DXInput && DXInput->GetKBState(keys);
}

bool TDXCore::GetMouseState(void* state)
{
    return DXInput && DXInput->GetMouseState(static_cast<char*>(state));
}

// --- settings -----------------------------------------------------------------------------

void TDXCore::SetQuality(unsigned long quality, bool rebuild)
{
    // Returns even with rebuild set, so repeating a value never costs a rebuild.
    if (!DirectX3DRM || DirectX3DRM->Quality == quality)
        return;
    DirectX3DRM->Quality = static_cast<uint32_t>(quality);
    // A living device takes the quality at once; the colour model and render mode have no such
    // step and wait for a rebuild.
    if (DirectX3DRM->Device)
        DirectX3DRM->Device->setQuality(static_cast<uint32_t>(quality));
    if (rebuild)
        DirectX3DRM->RebuildDevice(Hardware);
}

void TDXCore::SetColorModel(unsigned long model, bool rebuild)
{
    if (!DirectX3DRM || DirectX3DRM->ColorModel == model)
        return;
    DirectX3DRM->ColorModel = static_cast<uint32_t>(model);
    if (rebuild)
        DirectX3DRM->RebuildDevice(Hardware);
}

void TDXCore::SetHardware(bool hardware)
{
    // Only stored: it counts from the next Create or the next setter that rebuilds the device.
    Hardware = hardware;
}

void TDXCore::SetDither(bool dither)
{
    if (!DirectX3DRM || DirectX3DRM->Dither == dither)
        return;
    DirectX3DRM->Dither = dither;
    // There is no rebuild flag here, so each change of dithering rebuilds the device.
    DirectX3DRM->RebuildDevice(Hardware);
}

void TDXCore::SetRenderMode(unsigned long mode, bool rebuild)
{
    if (!DirectX3DRM || DirectX3DRM->RenderMode == mode)
        return;
    DirectX3DRM->RenderMode = static_cast<uint32_t>(mode);
    if (rebuild)
        DirectX3DRM->RebuildDevice(Hardware);
}

bool TDXCore::SetTextureQuality(uint8_t quality, bool rebuild)
{
    if (!DirectX3DRM || DirectX3DRM->TextureQuality == quality)
        return false;
    DirectX3DRM->TextureQuality = quality;
    if (rebuild)
        DirectX3DRM->RebuildDevice(Hardware);
    // True says that the setting changed, not that a rebuild succeeded.
    return true;
}

bool TDXCore::IsHardwareDevice() const
{
    // Asks the holder, not the Hardware setting, which is only what was requested.
    return DirectX3DRM && DirectX3DRM->HardwareDevice;
}
