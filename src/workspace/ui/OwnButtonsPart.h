#pragma once

#include <QObject>

class TProgramPart;
class TWorkspace;
class TWorkspaceView;
struct TMainComponents;

// The child's own buttons under the program panel: made from the lines selected in the panel
// ("Zrób przycisk"), pressed like any button (the line goes into the page's program, then the
// workspace walks the button's lines one by one from where the turtle stands), renamed and
// removed from a right click's menu. They belong to the notebook's flow.
class TOwnButtonsPart : public QObject {
public:
    TOwnButtonsPart(
        TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view, TProgramPart& program);

    void Make();
    void Press(int index);
    void Rename(int index);
    void Remove(int index);
    // The row follows the notebook's buttons and whether lines are selected.
    void Update();

private:
    // The button at `index`, while there is a workspace to change.
    bool Holds(int index) const;

    TMainComponents& FComponents;
    TWorkspace& FWorkspace;
    TWorkspaceView& FView;
    TProgramPart& FProgram;
};
