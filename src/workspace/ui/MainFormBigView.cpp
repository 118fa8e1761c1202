// "Duży widok": for a class in front of a projector, the 3D view fills the window's screen, drawn
// at the screen's own pixels, with the page's program in large type beside it and the page and
// the turtle's figures under it. The window itself goes full screen, so its shortcuts keep
// working; Esc or F11 gives the window back exactly as it was.
#include "MainForm.h"

#include "scene3d/DXViewport.h"
#include "workspace/layout/BigViewLayout.h"
#include "workspace/ui/BigView.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace {

// The menu bar is hidden in the big view, and Qt acts on a hidden menu bar's shortcuts no more;
// the window holds its items meanwhile, so Ctrl+Z, F11 and the rest still act.
QList<QAction*> MenuItems(QMenuBar* menuBar)
{
    QList<QAction*> items;
    for (QAction* menu : menuBar->actions())
        if (menu->menu())
            items += menu->menu()->actions();
    return items;
}

}  // namespace

void TMainForm::ConnectBigView()
{
    connect(Controls.BigViewMenu, &QAction::triggered, this, &TMainForm::BigViewClick);
    connect(Controls.BigViewBtn, &QAction::triggered, this, &TMainForm::BigViewClick);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (InBigView())
            LeaveBigView();
    });
}

void TMainForm::BigViewClick()
{
    if (InBigView())
        LeaveBigView();
    else
        EnterBigView();
}

void TMainForm::EnterBigView()
{
    // The view is made with the workspace; before it (or after a failed start) there is none.
    if (!FWorkspace.Life().HasWorkspace() || !DXCore.IsCreated() || !DXCore.RenderForm())
        return;
    QScreen* shownOn = screen();
    if (!shownOn)
        return;
    const QSize screenSize = shownOn->geometry().size();
    const TBigViewLayout layout = TBigViewLayout::ForScreen(screenSize);
    QWidget* renderForm = DXCore.RenderForm();
    FNormalView = std::make_unique<TNormalView>(TNormalView{geometry(), windowState(), minimumSize(),
        maximumSize(), FClient->minimumSize(), FClient->maximumSize(), Controls.DXViewport->geometry(),
        renderForm->geometry(), menuBar()->isVisible(), QApplication::focusWidget()});

    // The device is made anew at the view's size, so every pixel of the screen is drawn, not a
    // small picture blown up.
    try {
        DXCore.ResizeViewport(layout.View.width(), layout.View.height());
    } catch (Errors value) {
        TDXCore::ComponentError(value);
        FNormalView.reset();
        DXCore.ResizeViewport(Controls.DXViewport->width(), Controls.DXViewport->height());
        return;
    }
    addActions(MenuItems(menuBar()));
    menuBar()->hide();
    const QSize client = screenSize.expandedTo(TBigViewLayout::kSmallest);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FClient->setFixedSize(client);
    // Without a window manager to honour the full-screen state the geometry alone fills the screen.
    setGeometry(shownOn->geometry());
    showFullScreen();

    if (!FBigView)
        FBigView = new TBigView(FClient);
    FBigView->setGeometry(QRect(QPoint(0, 0), client));
    FBigView->Place(layout);
    FBigView->show();
    FBigView->raise();
    Controls.DXViewport->setGeometry(layout.View);
    renderForm->setGeometry(layout.View);
    renderForm->raise();
    ShowBigViewLines();
    UpdateStatusBar();
}

void TMainForm::LeaveBigView()
{
    const std::unique_ptr<TNormalView> normal = std::move(FNormalView);
    FBigView->hide();
    Controls.DXViewport->setGeometry(normal->Viewport);
    try {
        DXCore.ResizeViewport(normal->RenderForm.width(), normal->RenderForm.height());
    } catch (Errors value) {
        TDXCore::ComponentError(value);
    }
    if (QWidget* renderForm = DXCore.RenderForm())
        renderForm->setGeometry(normal->RenderForm);

    for (QAction* item : MenuItems(menuBar()))
        removeAction(item);
    menuBar()->setVisible(normal->MenuShown);
    setWindowState(normal->State);
    FClient->setMinimumSize(normal->ClientMinimum);
    FClient->setMaximumSize(normal->ClientMaximum);
    setMinimumSize(normal->MinimumSize);
    setMaximumSize(normal->MaximumSize);
    setGeometry(normal->Geometry);
    if (normal->Focus)
        normal->Focus->setFocus();
}

void TMainForm::ShowBigViewLines()
{
    if (!InBigView() || FWorkspace.Notebook().PageCount() == 0)
        return;
    const TPageProgram& program = FWorkspace.Notebook().Shown().Program();
    FBigView->ShowLines(program.Actions, program.Cursor, FWorkspace.Life().Walks() ? program.Cursor - 1 : -1);
}
