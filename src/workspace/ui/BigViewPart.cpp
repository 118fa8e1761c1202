/*
 * Switches the main window between its normal layout and a full-screen view with the 3D picture,
 * the program's lines and the turtle's figures. Enter records the normal layout, resizes the
 * render device and only then rearranges the window; Leave takes that record and puts the layout
 * back. The panel is made on the first entry and only hidden afterwards. ShowLines and ShowFigures
 * pass fresh contents to it and do nothing while the big view is off.
 */
#include "BigViewPart.h"

#include "scene3d/DXViewport.h"
#include "workspace/desk/Workspace.h"
#include "workspace/layout/BigViewLayout.h"
#include "workspace/ui/BigView.h"
#include "workspace/ui/MainComponents.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace {

// The menu bar is hidden in the big view, and Qt acts on a hidden menu bar's shortcuts no more;
// the window holds its items meanwhile, so Ctrl+Z, F11 and the rest still act.
QList<QAction*> MenuItems(QMenuBar* menuBar)
{
    // Goes one level deep: a submenu's own entry is listed, the items inside it are not. Enter
    // adds this list to the window and Leave removes it.
    QList<QAction*> items;
    for (QAction* menu : menuBar->actions())
        if (menu->menu())
            items += menu->menu()->actions();
    return items;
}

}  // namespace

TBigViewPart::TBigViewPart(QMainWindow& window, TMainComponents& components, const TWorkspace& workspace)
    : FWindow(window)
    , FComponents(components)
    , FWorkspace(workspace)
    , FTexts(QLocale())
{
    connect(components.Controls.BigViewMenu, &QAction::triggered, this, &TBigViewPart::Toggle);
    connect(components.Controls.BigViewBtn, &QAction::triggered, this, &TBigViewPart::Toggle);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    connect(escape, &QShortcut::activated, this, [this] {
        if (Shown())
            Leave();
    });
}

void TBigViewPart::Toggle()
{
    if (Shown())
        Leave();
    else
        Enter();
}

void TBigViewPart::Enter()
{
    // The view is made with the workspace; before it (or after a failed start) there is none.
    TDXCore& core = FComponents.DXCore;
    if (!FWorkspace.Life().HasWorkspace() || !core.IsCreated() || !core.RenderForm())
        return;
    QScreen* shownOn = FWindow.screen();
    if (!shownOn)
        return;
    const QSize screenSize = shownOn->geometry().size();
    const TBigViewLayout layout = TBigViewLayout::ForScreen(screenSize);
    QWidget* renderForm = core.RenderForm();
    QWidget* client = FComponents.Client;
    TDXViewport* placeholder = FComponents.Controls.DXViewport;
    // Recorded before anything is resized or hidden, since Leave restores from these values.
    FNormalView = std::make_unique<TNormalView>(
        TNormalView{FWindow.geometry(), FWindow.windowState(), FWindow.minimumSize(), FWindow.maximumSize(),
            client->minimumSize(), client->maximumSize(), placeholder->geometry(), renderForm->geometry(),
            FWindow.menuBar()->isVisible(), QApplication::focusWidget()});

    // The device is made anew at the view's size, so every pixel of the screen is drawn, not a
    // small picture blown up.
    try {
        // Done before the window is touched, so a failure here has only the record and the
        // device's size to undo.
        core.ResizeViewport(layout.View.width(), layout.View.height());
    } catch (Errors value) {
        TDXCore::ComponentError(value);
        FNormalView.reset();
        core.ResizeViewport(placeholder->width(), placeholder->height());
        return;
    }
    FWindow.addActions(MenuItems(FWindow.menuBar()));
    FWindow.menuBar()->hide();
    const QSize clientSize = screenSize.expandedTo(TBigViewLayout::kSmallest);
    // Qt keeps a window's geometry within its size limits, so the normal ones are lifted before it
    // is stretched over the screen.
    FWindow.setMinimumSize(0, 0);
    FWindow.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    client->setFixedSize(clientSize);
    // Without a window manager to honour the full-screen state the geometry alone fills the screen.
    FWindow.setGeometry(shownOn->geometry());
    FWindow.showFullScreen();

    if (!FView)
        FView = new TBigView(client);
    FView->setGeometry(QRect(QPoint(0, 0), clientSize));
    FView->Place(layout);
    FView->show();
    // The order matters: the panel covers the whole client area, so the render form is raised
    // after it to stay visible.
    FView->raise();
    placeholder->setGeometry(layout.View);
    renderForm->setGeometry(layout.View);
    renderForm->raise();
    // Comes after Place, which sets the font and the glyph size the lines' pictures are made at.
    ShowLines();
    const TNotebook& notebook = FWorkspace.Notebook();
    ShowFigures(FTexts.Panels(FWorkspace.Turtle(), notebook.CurrentPage(), notebook.PageCount()));
}

void TBigViewPart::Leave()
{
    if (!Shown())
        return;
    // The move leaves FNormalView empty at once; the record lives on in this local until Leave
    // returns.
    const std::unique_ptr<TNormalView> normal = std::move(FNormalView);
    TDXCore& core = FComponents.DXCore;
    FView->hide();
    FComponents.Controls.DXViewport->setGeometry(normal->Viewport);
    try {
        core.ResizeViewport(normal->RenderForm.width(), normal->RenderForm.height());
    } catch (Errors value) {
        // A failed resize is reported, and the rest of the layout is still restored.
        TDXCore::ComponentError(value);
    }
    if (QWidget* renderForm = core.RenderForm())
        renderForm->setGeometry(normal->RenderForm);

    for (QAction* item : MenuItems(FWindow.menuBar()))
        FWindow.removeAction(item);
    FWindow.menuBar()->setVisible(normal->MenuShown);
    // Full screen is left first and the geometry set last, under the normal size limits again.
    FWindow.setWindowState(normal->State);
    FComponents.Client->setMinimumSize(normal->ClientMinimum);
    FComponents.Client->setMaximumSize(normal->ClientMaximum);
    FWindow.setMinimumSize(normal->MinimumSize);
    FWindow.setMaximumSize(normal->MaximumSize);
    FWindow.setGeometry(normal->Geometry);
    if (normal->Focus)
        normal->Focus->setFocus();
}

void TBigViewPart::ShowLines()
{
    if (!Shown() || FWorkspace.Notebook().PageCount() == 0)
        return;
    const TPageProgram& program = FWorkspace.Notebook().Shown().Program();
    // The line being walked is the last one in force: with Cursor 5 it is index 4, the fifth line.
    // At rest -1 marks none.
    FView->ShowLines(program.Actions, program.Cursor, FWorkspace.Life().Walks() ? program.Cursor - 1 : -1);
}

void TBigViewPart::ShowFigures(const TStatusPanels& panels)
{
    if (Shown())
        FView->ShowFigures(panels);
}
