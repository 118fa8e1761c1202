#pragma once

#include <QObject>

class QMainWindow;
class TCameraNavigator;
class TWorkspace;
class TWorkspaceView;
struct TMainComponents;

// The workspace window from the keyboard alone: a shortcut for each row of the key table, each
// doing what a click on its control does; each key in its button's hint; and a frame around the
// control that has the keyboard's focus, so a child always sees where Space will press.
class TKeysPart : public QObject {
public:
    TKeysPart(QMainWindow& window, TMainComponents& components, const TWorkspace& workspace,
        TWorkspaceView& view, TCameraNavigator& camera);
};
