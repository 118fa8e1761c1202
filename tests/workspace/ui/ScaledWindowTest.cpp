// The window on a 1280 x 1024 screen scaled by 2 (QT_SCALE_FACTOR=2, set for this program):
// 640 x 512 points leave no room beside the window for the program panel, which then takes the
// right of the window, the 3D view narrowed; every control is on the screen, none under another.
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

namespace {

class ScaledWindowTest : public FreshNotebooksTest { };

// The controls a child uses: buttons, sliders, the program's lines, the figures and the view.
std::vector<QWidget*> Controls(QWidget* window)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w)
            || qobject_cast<QAbstractItemView*>(w) || dynamic_cast<TDXViewport*>(w)
            || (qobject_cast<QLabel*>(w) && qobject_cast<QStatusBar*>(w->parentWidget()));
        if (control && w->isVisible() && w->window() == window)
            controls.push_back(w);
    }
    return controls;
}

TEST_F(ScaledWindowTest, WithTheProgramPanelEveryControlIsOnTheScreen)
{
    const QRect screen = form->screen()->availableGeometry();
    ASSERT_EQ(form->devicePixelRatio(), 2.0) << "the program runs with QT_SCALE_FACTOR=2";
    ASSERT_LT(screen.width(), 885) << "the screen has no room for the panel beside the window";
    script({
        [&] {
            form->Parts().Program.Toggle();
            ASSERT_TRUE(form->Components().Controls.ProgramPanel->isVisible());
        },
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            EXPECT_TRUE(screen.contains(form->frameGeometry())) << "the window fits the screen";
            const std::vector<QWidget*> controls = Controls(form.get());
            EXPECT_GT(controls.size(), 30u);
            for (QWidget* control : controls) {
                const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
                const QString name = control->metaObject()->className() + QString(" ") + control->toolTip()
                    + control->accessibleName();
                EXPECT_TRUE(screen.contains(global)) << name.toStdString();
                // What the pointer finds in the middle of the control is the control (for the
                // view, the window it is drawn in, laid over it).
                QWidget* found = form->childAt(form->mapFromGlobal(global.center()));
                QWidget* shown = control == form->Components().Controls.DXViewport
                    ? form->Components().DXCore.RenderForm()
                    : control;
                EXPECT_TRUE(found == shown || shown->isAncestorOf(found)) << name.toStdString();
            }
            const QRect panel = form->Components().Controls.ProgramPanel->geometry();
            EXPECT_FALSE(form->Components().Controls.DXViewport->geometry().intersects(panel));
            // The view's device made anew at the narrower size: its frames come at that size.
            rm::Device* device = form->Components().DXCore.GetD3DRM()->Device.get();
            device->setKeepFrames(true);
            const QSize pixels = form->Components().Controls.DXViewport->size() * 2;
            EXPECT_TRUE(
                waitFor([&] { return form->Components().DXCore.RenderScene() && view().size() == pixels; }));
            QTest::qWait(200);
            EXPECT_TRUE(form->grab().save(testOutputPath("scaled-panel.png")));
            EXPECT_FALSE(form->Components().Controls.Label1->isVisible())
                << "the mouse's hints would run under the panel";
            form->Parts().Program.Toggle();
            EXPECT_EQ(form->Components().Controls.DXViewport->size(), QSize(400, 300))
                << "the view whole again";
            EXPECT_TRUE(form->Components().Controls.Label1->isVisible());
        },
    });
}

}  // namespace
