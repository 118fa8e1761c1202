#pragma once

#include "scene3d/DXAnimation.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXInput.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "scene3d/DXSound.h"
#include "scene3d/FramePacer.h"
#include "workspace/ui/FloorTexture.h"
#include "workspace/ui/MainControls.h"

#include <QString>
#include <QTimer>

class QFileDialog;
class QMainWindow;
class TAboutDlg;
class TDisplayDlg;
class TFilmProgressDlg;
class THelpWindow;
class TOpenDlg;
class TOwnButtonDlg;
class TPenDlg;
class TPosDlg;
class TSaveDlg;
class TScreenDlg;
class TShapeDlg;

// What the workspace window is made of: its client area and the controls on it, the 3D
// components that draw the floor and the turtle, the start timer and the dialogs, each made once
// with the window. The window and its parts reach them here, and so do the tests.
struct TMainComponents {
    // The client area is made on `window`, and the dialogs too, which the window then owns.
    explicit TMainComponents(QMainWindow* window);

    QWidget* Client;  // first, because the 3D core is made on it
    TMainControls Controls;
    TDXCore DXCore;
    TDXScene DXScene;
    TDXCamera DXCamera;
    TDXLight DXLight1, DXLight2;
    TDXInput DXInput;
    TDXSound DXSound;
    TDXAnimation DXAnimation;
    TFloorTexture Floor;  // found on the floor's mesh at start-up
    QTimer StartTimer;
    // The texture archive: beside the program, whatever directory it runs in.
    QString TextureArchive;
    // Holds the frame loop to the screen's refresh rate; tests may let frames run back to back.
    TFramePacer FramePacer;

    TAboutDlg* AboutDlg;
    TPenDlg* PenDlg;
    TPosDlg* PosDlg;
    TScreenDlg* ScreenDlg;
    TDisplayDlg* DisplayDlg;
    TShapeDlg* ShapeDlg;
    QFileDialog* SetBGDlg;
    THelpWindow* HelpWindow;
    TOpenDlg* OpenDlg;
    TSaveDlg* SaveDlg;
    TOwnButtonDlg* OwnButtonDlg;
    TFilmProgressDlg* FilmProgressDlg;  // while a film is written: its bar and "Anuluj"
};
