#pragma once

// The workspace window driven like a child would, frame by frame on a fake clock.
#include "platform/rm/Faults.h"
#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "scene3d/DirectX3DRM.h"
#include "workspace/ui/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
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
        win::setClock([this] { return now += 4; });  // a frame takes about 16 ms
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& r) {
            // Closing after drawing asks about saving; these tests answer No and keep it apart.
            if (r.text == TNotebookDocument::AskSaveText) {
                ++saveQuestions;
                return saveAnswer;
            }
            boxes.push_back(r);
            return win::idNo;
        });
        form = std::make_unique<TMainForm>();
        form->TextureArchive = PROGRAM_DIR "/bmp.mte";
        form->FramePacer.Paced = false;  // frames back to back: the scripts count frames
        form->StartTimer.stop();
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
            if (!form->Started() || !form->DXCore.Running || (frame == 0 && !form->isEnabled()))
                return;
            if (frame == 0)
                form->DXCore.GetD3DRM()->Device->setKeepFrames(true);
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
            if (form->Motion() != msIdle || !form->isEnabled())
                return true;
            then();
            return false;
        };
    }

    // Where a world point on the floor lands in the 400 x 300 view.
    QPoint project(float x, float z) const
    {
        const rm::Matrix camera = form->DXScene.Camera->Frame()->worldTransform();
        const rm::Vector d = rm::Vector {x, 0, z} - camera.origin();
        const float cx = rm::dot(d, camera.axis(0)), cy = rm::dot(d, camera.axis(1)), cz = rm::dot(d, camera.axis(2));
        return {static_cast<int>(std::lround(200 + 200 * cx / (cz * 0.5f))),
                static_cast<int>(std::lround(150 - 200 * cy / (cz * 0.5f)))};
    }

    QImage view() const { return form->DXCore.GetD3DRM()->Device->lastFrame(); }

    uint32_t now = 0;
    std::unique_ptr<TMainForm> form;
    std::vector<win::MessageBoxRequest> boxes;
    int saveQuestions = 0;
    win::MessageBoxAnswer saveAnswer = win::idNo;
};
