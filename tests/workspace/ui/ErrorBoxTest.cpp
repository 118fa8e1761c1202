// An error that escapes a handler of the real window: the recovery copy is written before the
// box tells the child that something went wrong, and the workspace goes on.
#include "WorkspaceWindow.h"

#include "platform/core/Faults.h"
#include "platform/win/Application.h"
#include "workspace/app/ErrorBox.h"
#include "workspace/notebook/NotebookStore.h"
#include "workspace/notebook/RecoveryTimer.h"
#include "workspace/ui/ShapeDlg.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

class ErrorBoxTest : public WorkspaceWindowTest {
protected:
    void SetUp() override
    {
        TNotebookStore().RemoveRecovery();
        WorkspaceWindowTest::SetUp();
        ASSERT_NE(win::Application::instance(), nullptr);
        // Wired as turtle3d's main wires it.
        TErrorBox::Install(*win::Application::instance(), *form);
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& r) {
            if (r.text == TNotebookDocument::kAskSaveText)
                return int(win::idNo);
            boxes.push_back(r);
            // What the disk held, and what the window held, when the child saw the box.
            if (const files::Result<TNotebookRead> kept = TNotebookStore().LoadRecovery())
                keptAtBox = kept->Content;
            drawnAtBox = form->Workspace().Notebook().Content();
            return int(win::idOk);
        });
    }
    void TearDown() override
    {
        core::faults::clear();
        WorkspaceWindowTest::TearDown();
        TNotebookStore().RemoveRecovery();
    }

    std::optional<TNotebookContent> keptAtBox;
    std::optional<TNotebookContent> drawnAtBox;
};

TEST_F(ErrorBoxTest, TheDrawingsAreKeptBeforeTheBoxAndTheWorkspaceGoesOn)
{
    TurtleState afterBox;
    bool dialogOpened = false;
    script({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            // The timer's copy of the walk is written and removed: a copy at the box is the box's.
            clock.advanceUs(TRecoveryTimer::kQuietMs * 1000);
            ASSERT_TRUE(waitFor([] { return TNotebookStore().HasRecovery(); }));
            TNotebookStore().RemoveRecovery();
            // The character button reads the characters' meshes for their portraits first:
            // that read fails as nothing in the window expects.
            core::faults::armThrow("ReadXFile");
            QTest::mouseClick(form->Components().Controls.ShapeBtn, Qt::LeftButton);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, "OZE 3D");
            EXPECT_EQ(
                boxes[0].text, "Coś poszło nie tak. Rysunki z zeszytu są zachowane, możesz pracować dalej.");
            EXPECT_EQ(boxes[0].flags, unsigned(win::mbOk | win::mbIconStop));
            ASSERT_TRUE(keptAtBox.has_value()) << "no recovery copy when the box showed";
            ASSERT_EQ(keptAtBox->Pages.size(), drawnAtBox->Pages.size());
            EXPECT_EQ(keptAtBox->Pages[0].Pixels, drawnAtBox->Pages[0].Pixels);
            EXPECT_EQ(keptAtBox->Pages[0].State, drawnAtBox->Pages[0].State);
            afterBox = form->Workspace().Turtle();
        },
        // The next command walks and draws, and the same button now opens its dialog.
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            EXPECT_NE(form->Workspace().Turtle(), afterBox) << "the turtle did not walk after the box";
            whenModal([&](QWidget* modal) {
                dialogOpened = as<TShapeDlg>(modal) != nullptr;
                static_cast<QDialog*>(modal)->reject();
            });
            QTest::mouseClick(form->Components().Controls.ShapeBtn, Qt::LeftButton);
        },
    });
    EXPECT_TRUE(dialogOpened);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(ErrorBoxTest, AnErrorInAFrameIsAnsweredOnceAndTheWalkGoesOnToItsEnd)
{
    // The frames start from the start timer's own event, as in the program, so an error that
    // escapes a frame's work (here the drawing of the view) ends where handlers' errors end.
    int step = 0;
    QTimer everyFrame;
    everyFrame.setInterval(0);
    QObject::connect(&everyFrame, &QTimer::timeout, [&] {
        if (!form->Workspace().Life().HasWorkspace() || !form->Components().DXCore.Running
            || !form->isEnabled())
            return;
        if (step == 0) {
            form->Components().Controls.ForwardBtn->click();
            core::faults::armThrow("Render", 3);
            ++step;
        } else if (step == 1 && form->Workspace().Motion() == msIdle) {
            ++step;
            form->close();
        }
    });
    everyFrame.start();
    form->Components().StartTimer.start(0);
    QDeadlineTimer deadline(60000);
    while (form->isVisible() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(form->isVisible()) << "the window closed after the walk";
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(keptAtBox.has_value()) << "the walk begun was kept";
    EXPECT_EQ(step, 2);
    EXPECT_NEAR(form->Workspace().Turtle().Y, 100.0, 1e-9) << "the walk went on to its end";
}

}  // namespace
