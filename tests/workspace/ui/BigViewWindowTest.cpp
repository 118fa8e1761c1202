// "Duży widok" through the real window: the screen filled by the view drawn at its own pixels,
// the program and figures beside and under it, the keys still acting, and the window given back.
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "scene3d/DXViewport.h"
#include "workspace/layout/BigViewLayout.h"
#include "workspace/ui/BigView.h"
#include "workspace/ui/ProgramPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace {

// What the window shows of itself, compared before and after the big view.
struct WindowLook {
    QRect geometry;
    QRect client;
    QRect viewport;
    QRect renderForm;
    QSize device;
    bool panelShown = false;
    bool menuShown = false;
    QWidget* focus = nullptr;
    bool operator==(const WindowLook&) const = default;
};

void PrintTo(const WindowLook& look, std::ostream* out)
{
    const auto rect = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    *out << "window " << rect(look.geometry) << ", client " << rect(look.client) << ", viewport "
         << rect(look.viewport) << ", view " << rect(look.renderForm) << ", device " << look.device.width()
         << "x" << look.device.height() << ", panel " << look.panelShown << ", menu " << look.menuShown
         << ", focus " << (look.focus ? look.focus->metaObject()->className() : "none");
}

int BluePixels(const QImage& frame)
{
    int blue = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            blue += qBlue(pixel) > 180 && qRed(pixel) < 80 && qGreen(pixel) < 80;
        }
    return blue;
}

class BigViewWindowTest : public WorkspaceWindowTest {
protected:
    WindowLook Look() const
    {
        const rm::Device* device = form->Components().DXCore.GetD3DRM()->Device.get();
        return {form->geometry(), form->centralWidget()->geometry(),
            form->Components().Controls.DXViewport->geometry(),
            form->Components().DXCore.RenderForm()->geometry(), QSize(device->width(), device->height()),
            form->Components().Controls.ProgramPanel->isVisible(), form->menuBar()->isVisible(),
            QApplication::focusWidget()};
    }
    // The frame the device made anew shows once the window system has shown its window.
    QImage Frame(QSize size)
    {
        form->Components().DXCore.GetD3DRM()->Device->setKeepFrames(true);
        const auto& frame = form->Components().DXCore.GetD3DRM()->Device->lastFrame();
        EXPECT_TRUE(waitFor([&] { return form->Components().DXCore.RenderScene() && frame.size() == size; }));
        return frame;
    }
    void Activate()
    {
        form->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
    }
    void Key(const std::string& keys)
    {
        Activate();
        xkey(keys);
    }
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < form->Parts().BigView.View()->Lines->count(); ++i)
            lines << form->Parts().BigView.View()->Lines->item(i)->text();
        return lines;
    }
};

TEST_F(BigViewWindowTest, F11FillsTheScreenAtItsPixelsKeysStillActAndEscGivesTheWindowBack)
{
    const QSize screen = form->screen()->geometry().size();
    const TBigViewLayout layout = TBigViewLayout::ForScreen(screen);
    WindowLook before;
    int normalBlue = 0;
    script({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            normalBlue = BluePixels(Frame(QSize(400, 300)));
            Activate();
            form->Components().Controls.Command(TCommand::Forward).Track->setFocus();
            before = Look();
            Key("F11");
            ASSERT_TRUE(waitFor([&] { return form->Parts().BigView.Shown(); }));
        },
        [&] {
            EXPECT_EQ(form->geometry(), form->screen()->geometry());
            EXPECT_FALSE(form->menuBar()->isVisible());
            // The view is drawn at the pixels it covers, beside the program and over the figures.
            EXPECT_EQ(form->Components().Controls.DXViewport->geometry(), layout.View);
            EXPECT_EQ(form->Components().DXCore.RenderForm()->geometry(), layout.View);
            EXPECT_EQ(Look().device, layout.View.size());
            EXPECT_GT(BluePixels(Frame(layout.View.size())), 3 * normalBlue) << "the line is drawn larger";
            EXPECT_EQ(form->Parts().BigView.View()->Lines->geometry(), layout.Lines);
            EXPECT_EQ(Lines(), QStringList{QString::fromUtf8("1. Naprzód 100")});
            EXPECT_EQ(form->Parts().BigView.View()->Page->text(), "Strona 1 / 1");
            EXPECT_EQ(form->Parts().BigView.View()->Y->text(), "Y = 100");
            EXPECT_TRUE(form->Parts().BigView.View()->Y->isVisible());
            form->Components().Controls.BackwardBtn->click();
        },
        [&] {
            EXPECT_EQ(Lines().size(), 2);
            EXPECT_EQ(form->Parts().BigView.View()->Y->text(), "Y = 0");
            // The hidden menu bar's shortcuts still act.
            Key("ctrl+z");
            ASSERT_TRUE(waitFor([&] { return form->Workspace().Notebook().Shown().Program().Cursor == 1; }));
            EXPECT_EQ(
                form->Parts().BigView.View()->Lines->item(1)->foreground().color(), QColor(160, 160, 165));
            Key("Escape");
            ASSERT_TRUE(waitFor([&] { return !form->Parts().BigView.Shown(); }));
        },
        [&] {
            EXPECT_EQ(Look(), before);
            EXPECT_FALSE(form->Parts().BigView.View()->isVisible());
            EXPECT_EQ(Frame(before.device).size(), before.device);
            // In by F11 again, and out by F11.
            Key("F11");
            ASSERT_TRUE(waitFor([&] { return form->Parts().BigView.Shown(); }));
            Key("F11");
            ASSERT_TRUE(waitFor([&] { return !form->Parts().BigView.Shown(); }));
            EXPECT_EQ(Look(), before);
        },
    });
}

TEST_F(BigViewWindowTest, TheProgramPanelShownStaysShownAndTheToolBarButtonEntersToo)
{
    WindowLook before;
    script({
        [&] {
            form->Components().Controls.ProgramBtn->trigger();
            before = Look();
            ASSERT_TRUE(before.panelShown);
            form->Components().Controls.BigViewBtn->trigger();
            EXPECT_TRUE(form->Parts().BigView.Shown());
            EXPECT_TRUE(form->Parts().BigView.View()->isVisible());
            form->Components().Controls.BigViewBtn->trigger();
            EXPECT_EQ(Look(), before);
            form->Components()
                .Controls.ProgramBtn->trigger();  // the panel's choice is remembered; put it back
        },
    });
}

// The square pressed side by side reads as one "Powtórz" row from the back of the room, its
// number the line it starts at; the line after it keeps its own number.
TEST_F(BigViewWindowTest, TheSameLinesFollowingEachOtherShowAsOneRepeatRow)
{
    TMainControls& c = form->Components().Controls;
    std::vector<std::function<void()>> steps{[&] { c.BigViewBtn->trigger(); }};
    for (int side = 0; side < 4; ++side) {
        steps.push_back([&] { c.ForwardBtn->click(); });
        steps.push_back([&] { c.RightBtn->click(); });
    }
    steps.push_back([&] { c.ForwardBtn->click(); });
    steps.push_back([&] {
        EXPECT_EQ(Lines(),
            (QStringList{QString::fromUtf8("1. Powtórz 4 × [Naprzód 100, W prawo 90]"),
                QString::fromUtf8("9. Naprzód 100")}));
        // Four turns make "K = 360.0", which still fits the row under the view.
        for (const QLabel* figure : {form->Parts().BigView.View()->Page, form->Parts().BigView.View()->X,
                 form->Parts().BigView.View()->Y, form->Parts().BigView.View()->Heading})
            EXPECT_LE(figure->fontMetrics().horizontalAdvance(figure->text()), figure->width())
                << figure->text().toStdString();
        QTest::qWait(200);
        EXPECT_TRUE(seen().save(testOutputPath("bigview-repeat.png")));
        c.BigViewBtn->trigger();
    });
    script(steps);
}

// The close the window system sends while the class watches: the workspace ends as from the window.
TEST_F(BigViewWindowTest, ClosingInTheBigViewEndsTheWorkspace)
{
    script({[&] {
        form->Components().Controls.BigViewBtn->trigger();
        ASSERT_TRUE(form->Parts().BigView.Shown());
    }});
    EXPECT_FALSE(form->Workspace().Life().HasWorkspace());
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
