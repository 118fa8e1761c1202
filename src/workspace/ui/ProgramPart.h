#pragma once

#include "workspace/layout/PanelLayout.h"

#include <QObject>

class QMainWindow;
class QWidget;
class TWorkspace;
class TWorkspaceView;
struct TMainComponents;

// The program panel beside the 3D view: the shown page's lines, playing them again, one line at
// a time, going back in time to any line, and a line changed, deleted or moved; shown or hidden
// as the child last left it, with the row of the child's own buttons under it. The window grows
// to the right for it where the screen has room.
class TProgramPart : public QObject {
public:
    TProgramPart(
        QMainWindow& window, TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view);

    // The menu item and the tool-bar button: shown if hidden, else hidden, and remembered.
    void Toggle();
    void Show(bool shown);
    // `lesson` stands in the panel in place of the page's lines; none gives the lines back.
    void ShowLesson(QWidget* lesson);
    // The row "Moje przyciski" under the panel, while the panel shows and no lesson is followed.
    void PlaceOwnButtonsRow();
    // The panel follows the shown page's program and whether something walks or plays.
    void Update();

private:
    // Where the panel and the 3D view go on the screen the window is on, the panel shown.
    TPanelLayout Place() const;
    // The 3D view at `view` in the client area, its device made anew when its size changes.
    void PlaceView(const QRect& view);

    QMainWindow& FWindow;
    TMainComponents& FComponents;
    TWorkspace& FWorkspace;
    bool FLessonShown = false;
};
