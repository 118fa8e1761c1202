#pragma once

// The workspace window driven like a child would, frame by frame on a fake clock.
#include "FakeClock.h"
#include "ViewProjection.h"

#include "platform/core/Faults.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"
#include "workspace/notebook/NotebookStore.h"
#include "workspace/ui/MainForm.h"
#include "workspace/ui/MainParts.h"
#include "workspace/ui/OwnButtonDlg.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <vector>

// Runs the window's real start-up and frame loop; `script` is called once per frame (from inside
// the loop's message pump) until it returns false, and the window is then closed.
class WorkspaceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir::setCurrent(DATA_DIR));
        clock.stepOnEachRead(4000);  // a frame takes about 16 ms
        win::setClock(clock.milliseconds());
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& r) {
            // Closing after drawing asks about saving; these tests answer No and keep it apart.
            if (r.text == TNotebookDocument::kAskSaveText) {
                ++saveQuestions;
                return saveAnswer;
            }
            boxes.push_back(r);
            return win::idNo;
        });
        form = std::make_unique<TMainForm>();
        form->Components().TextureArchive = PROGRAM_DIR "/bmp.mte";
        form->Components().FramePacer.Paced = false;  // frames back to back: the scripts count frames
        form->Components().StartTimer.stop();
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form.reset();
        win::setClock({});
        win::setMessageBoxResponder({});
    }

    void run(std::function<bool(int frame)> script)
    {
        int frame = 0;
        QTimer everyFrame;
        everyFrame.setInterval(0);
        QObject::connect(&everyFrame, &QTimer::timeout, [&] {
            // The script starts once the frame loop runs with the window enabled.
            if (!form->Workspace().Life().HasWorkspace() || !form->Components().DXCore.Running
                || (frame == 0 && !form->isEnabled()))
                return;
            if (frame == 0)
                form->Components().DXCore.GetD3DRM()->Device->setKeepFrames(true);
            if (!script(frame++) || frame > 20000) {
                everyFrame.stop();
                form->close();
            }
        });
        everyFrame.start();
        form->StartTimerTimer();
    }

    // Waits for the running command to end, then calls `then` once.
    std::function<bool(int)> after(QToolButton* button, std::function<void()> then)
    {
        return [this, button, then, clicked = false](int) mutable {
            if (!clicked) {
                button->click();
                clicked = true;
                return true;
            }
            if (form->Workspace().Motion() != msIdle || !form->isEnabled())
                return true;
            then();
            return false;
        };
    }

    // Where a world point on the floor lands in the 400 x 300 view.
    QPoint project(float x, float z) const
    {
        return viewPoint(form->Components().DXScene.Camera->Frame()->worldTransform(), {x, 0, z});
    }

    QImage view() const { return form->Components().DXCore.GetD3DRM()->Device->lastFrame(); }
    // The window as the child sees it: a grab leaves the 3D view blank, so its last frame goes in.
    QImage seen() const
    {
        QImage shot = form->grab().toImage();
        QPainter(&shot).drawImage(
            form->Components().Controls.DXViewport->mapTo(form.get(), QPoint(0, 0)), view());
        return shot;
    }

    // Presses Alt+menuKey and then itemKey on the X server, as a child opening a menu item by its
    // access keys; `onModal` gets the modal window that opens, and closes it.
    void fromMenu(char menuKey, char itemKey, std::function<void(QWidget*)> onModal)
    {
        bool handled = false;
        whenModal([&handled, onModal](QWidget* modal) {
            onModal(modal);
            handled = true;
        });
        pressMenu(menuKey, itemKey);
        EXPECT_TRUE(waitFor([&] { return handled; })) << "no dialog from Alt+" << menuKey << ", " << itemKey;
    }
    void pressMenu(char menuKey, char itemKey)
    {
        // Real key presses: the menu bar's access keys act only in the window that has the
        // keyboard, which nothing but the X server decides.
        form->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
        xkey(std::string("alt+") + static_cast<char>(std::tolower(menuKey)));
        ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            << "Alt+" << menuKey << " opens no menu";
        xkey(std::string(1, static_cast<char>(std::tolower(itemKey))));
        // "Żół&w" shares its key with the disabled "&Wyświetlanie": the key only selects it.
        if (menuKey == 'O' && itemKey == 'W')
            xkey("Return");
    }
    static void xkey(const std::string& keys)
    {
        ASSERT_EQ(QProcess::execute("xdotool", {"key", "--clearmodifiers", QString::fromStdString(keys)}), 0);
    }
    static bool waitFor(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    void whenModal(std::function<void(QWidget*)> onModal)
    {
        auto* poll = new QTimer(form.get());
        QObject::connect(poll, &QTimer::timeout, [poll, onModal] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                poll->stop();
                poll->deleteLater();
                onModal(modal);
                // A dialog the test failed to close must not hold the run for ever.
                if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    dialog->reject();
                }
            }
        });
        poll->start(10);
    }
    // Runs `steps` one per frame once the window is idle, then closes it; `eachFrame`, when
    // given, runs first in every frame (to vary the frames' length, say).
    void script(std::vector<std::function<void()>> steps, std::function<void(int frame)> eachFrame = {})
    {
        runSteps(std::move(steps), std::move(eachFrame), false);
    }
    // As script(), each step once the window takes presses again: not while the page's program
    // plays, nor between an own button's lines.
    void scriptAtRest(std::vector<std::function<void()>> steps, std::function<void(int frame)> eachFrame = {})
    {
        runSteps(std::move(steps), std::move(eachFrame), true);
    }
    void runSteps(
        std::vector<std::function<void()>> steps, std::function<void(int frame)> eachFrame, bool atRest)
    {
        size_t next = 0;
        run([&](int frame) {
            if (eachFrame)
                eachFrame(frame);
            if (form->Workspace().Motion() != msIdle || !form->isEnabled()
                || (atRest && !form->Workspace().Life().TakesPresses()))
                return true;
            if (next == steps.size())
                return false;
            steps[next++]();
            return true;
        });
        EXPECT_EQ(next, steps.size());
    }
    template <class T>
    static T* as(QWidget* modal)
    {
        auto* dialog = dynamic_cast<T*>(modal);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // The next own button's dialog takes `name` and its OK.
    void nameOwnButton(const char* name)
    {
        whenModal([name](QWidget* modal) {
            auto* dialog = as<TOwnButtonDlg>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->ButtonName->setText(name);
            dialog->OkBtn->click();
        });
    }

    FakeClock clock;
    std::unique_ptr<TMainForm> form;
    std::vector<win::MessageBoxRequest> boxes;
    int saveQuestions = 0;
    win::MessageBoxAnswer saveAnswer = win::idNo;
};

// The same, with no notebooks kept and nothing to recover before and after each test.
class FreshNotebooksTest : public WorkspaceWindowTest {
protected:
    void SetUp() override
    {
        QDir(TNotebookStore().Folder()).removeRecursively();
        TNotebookStore().RemoveRecovery();
        WorkspaceWindowTest::SetUp();
    }
    void TearDown() override
    {
        WorkspaceWindowTest::TearDown();
        QDir(TNotebookStore().Folder()).removeRecursively();
        TNotebookStore().RemoveRecovery();
    }
};
