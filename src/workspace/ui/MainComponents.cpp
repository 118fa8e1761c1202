/*
 * Makes the window's client area, the 3D core on it and the dialogs, all in the initialiser list,
 * and then sets up the background picker. The controls are not placed here: their pointers are
 * filled by TMainControls::Build.
 */
#include "MainComponents.h"

#include "platform/files/DataPaths.h"
#include "platform/win/DialogPopups.h"
#include "workspace/helpwindow/HelpWindow.h"
#include "workspace/ui/AboutDlg.h"
#include "workspace/ui/DisplayDlg.h"
#include "workspace/ui/FilmProgressDlg.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/OwnButtonDlg.h"
#include "workspace/ui/PenDlg.h"
#include "workspace/ui/PosDlg.h"
#include "workspace/ui/SaveDlg.h"
#include "workspace/ui/ScreenDlg.h"
#include "workspace/ui/ShapeDlg.h"

#include <QFileDialog>
#include <QMainWindow>

// Members are made in the order the struct declares them, not in the order of this list, so moving
// a line here changes nothing.
TMainComponents::TMainComponents(QMainWindow* window)
    : Client(new QWidget(window))
    , DXCore(Client)
    , TextureArchive(QString::fromLocal8Bit(files::DataPaths::installed().shipped("bmp.mte").c_str()))
    , AboutDlg(new TAboutDlg(window))
    , PenDlg(new TPenDlg(window))
    , PosDlg(new TPosDlg(window))
    , ScreenDlg(new TScreenDlg(window))
    , DisplayDlg(new TDisplayDlg(window))
    , ShapeDlg(new TShapeDlg(window))
    , SetBGDlg(new QFileDialog(window, QString::fromUtf8("Umieść tło")))
    , HelpWindow(new THelpWindow(window))
    , OpenDlg(new TOpenDlg(window))
    , SaveDlg(new TSaveDlg(window))
    , OwnButtonDlg(new TOwnButtonDlg(window))
    , FilmProgressDlg(new TFilmProgressDlg(window))
{
    SetBGDlg->setAcceptMode(QFileDialog::AcceptOpen);
    SetBGDlg->setFileMode(QFileDialog::ExistingFile);
    // Added only to a name typed without an extension.
    SetBGDlg->setDefaultSuffix("bmp");
    SetBGDlg->setNameFilters({"Obrazy (*.bmp *.png *.jpg *.jpeg *.gif)", "Bitmaps (*.bmp)"});
    win::closePopupsWithDialog(*SetBGDlg);
}
