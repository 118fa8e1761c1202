#pragma once

#include "workspace/texts/WorkspaceTexts.h"
#include "workspace/ui/NormalView.h"

#include <QObject>

#include <memory>

class QMainWindow;
class TBigView;
class TWorkspace;
struct TMainComponents;
struct TStatusPanels;

// "Duży widok": for a class in front of a projector, the 3D view fills the window's screen, drawn
// at the screen's own pixels, with the page's program in large type beside it and the page and
// the turtle's figures under it. The window itself goes full screen, so its shortcuts keep
// working; Esc or F11 gives the window back exactly as it was.
class TBigViewPart : public QObject {
public:
    TBigViewPart(QMainWindow& window, TMainComponents& components, const TWorkspace& workspace);

    // The menu item and the tool-bar button: the big view shown if it is not, else left.
    void Toggle();
    void Leave();
    bool Shown() const { return FNormalView != nullptr; }
    // Made on the first big view; the client area owns it.
    TBigView* View() const { return FView; }
    // The page's lines, the one walking marked, while the big view shows.
    void ShowLines();
    void ShowFigures(const TStatusPanels& panels);

private:
    void Enter();

    QMainWindow& FWindow;
    TMainComponents& FComponents;
    const TWorkspace& FWorkspace;
    TWorkspaceTexts FTexts;
    TBigView* FView = nullptr;
    std::unique_ptr<TNormalView> FNormalView;  // while the big view shows: the window to give back
};
