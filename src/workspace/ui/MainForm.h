#pragma once

#include "archive/JoinFile.h"
#include "document/DiskFile.h"
#include "scene3d/DXAnimation.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "workspace/turtle/TurtleState.h"
#include "workspace/ui/MainControls.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class TProgressForm;

// The workspace window: the turtle's commands, the sheet and its pen, the notebook and the
// 3D view. Its frame loop runs inside the start timer's handler and pumps the window messages
// once per frame, so every other handler runs nested inside a frame.
class TMainForm : public QMainWindow {
    QWidget* FClient;  // the client area; first, because the 3D core is made on it

public:
    TMainForm();
    ~TMainForm() override;

    // The component settings and controls, reachable for tests.
    TMainControls Controls;
    TDXCore DXCore;
    TDXScene DXScene;
    TDXCamera DXCamera;
    TDXLight DXLight1, DXLight2;
    TDXAnimation DXAnimation;
    TDiskFile DiskFile;
    QTimer StartTimer;

    bool Started() const { return FStarted; }
    const TurtleState& Turtle() const { return FTurtle; }

    void StartTimerTimer();
    void ExitMenuClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool StartUp();
    void FailStartUp(const char* text);
    void FrameLoop();
    void TearDown();
    void PlaceCharacter();

    void SelectAnimation(int n);
    void LoadAnimationEntry(const char* name);
    void ShowBtnClick();

    std::unique_ptr<TProgressForm> ProgressForm;
    std::unique_ptr<TJoinFile> FArchive;
    TurtleState FTurtle;
    int32_t FAnimation = 0;
    rm::Frame* FFloorFrame = nullptr;
    rm::Texture* FFloorTexture = nullptr;
    bool FStarted = false;  // the 3D world, the sheet and the notebook exist
};
