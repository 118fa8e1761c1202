// The workspace window as the program runs it: inside the application's own loop, on the real
// clock, paced to the screen. A close at any moment of the start-up or of a command ends the
// program, a command keeps the window's look while refusing its input, and on a scaled screen
// the 3D view fills its whole place.
#include "ViewProjection.h"

#include "platform/win/MessageBox.h"
#include "scene3d/DXViewport.h"
#include "scene3d/DirectX3DRM.h"
#include "workspace/ui/MainForm.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Where a point on the floor lands in the view, in the view's device pixels.
QPoint project(TMainForm& form, float x, float z, double scale)
{
    return viewPoint(form.Components().DXScene.Camera->Frame()->worldTransform(), {x, 0, z}, scale);
}

class WindowLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir::setCurrent(DATA_DIR));
        // A question about saving the drawing is answered "no".
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& r) {
            boxes.push_back(r);
            turtleAtBox.push_back(form->Workspace().Turtle().Y);
            return win::idNo;
        });
        form = std::make_unique<TMainForm>();
        form->Components().TextureArchive = PROGRAM_DIR "/bmp.mte";
        form->Components().StartTimer.start(0);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        win::setMessageBoxResponder({});
    }

    // Runs the application's loop until the program ends; `onPass` is called at every pass of
    // any pump (start-up's, the frame loop's, a wait's) with the pass's number. A loop that
    // no longer ends by itself is ended by a watchdog, and the run counts as failed.
    bool runProgram(const std::function<void(int pass)>& onPass)
    {
        int pass = 0;
        QTimer pumps;
        pumps.setInterval(0);
        QObject::connect(&pumps, &QTimer::timeout, [&] { onPass(++pass); });
        bool stuck = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            ADD_FAILURE() << "stuck: started " << form->Workspace().Life().HasWorkspace() << ", running "
                          << form->Components().DXCore.Running << ", enabled " << form->isEnabled()
                          << ", visible " << form->isVisible() << ", command " << form->Workspace().Motion()
                          << ", turtle at " << form->Workspace().Turtle().Y;
            stuck = true;
            form->Components().DXCore.Running = false;
            QCoreApplication::exit(1);
        });
        pumps.start();
        watchdog.start(60000);
        const int code = QApplication::exec();
        return code == 0 && !stuck;
    }

    // The frame loop runs and the start-up has given the window back to the child.
    bool looping() const
    {
        return form->Workspace().Life().HasWorkspace() && form->Components().DXCore.Running
            && form->isEnabled();
    }

    std::unique_ptr<TMainForm> form;
    std::vector<win::MessageBoxRequest> boxes;
    std::vector<double> turtleAtBox;  // where the turtle was when each box came
};

TEST_F(WindowLifecycleTest, ACloseDuringTheStartUpEndsTheProgram)
{
    // The start-up pumps four times (before the progress bar, with it, inside the core's
    // creation, after it); later passes are the frame loop's.
    for (const int closeAt : {1, 2, 3, 4, 5, 40}) {
        if (closeAt > 1)
            SetUp();
        bool wasLooping = false;
        const bool ended = runProgram([&](int pass) {
            if (pass == closeAt) {
                wasLooping = looping();
                form->close();
            }
        });
        EXPECT_TRUE(ended) << "closed at pass " << closeAt;
        EXPECT_FALSE(form->isVisible()) << closeAt;
        EXPECT_FALSE(form->Components().DXCore.IsCreated())
            << "the 3D world is taken down, closed at pass " << closeAt;
        EXPECT_FALSE(form->Workspace().Life().HasWorkspace()) << closeAt;
        EXPECT_FALSE(form->Components().DXCore.Running) << closeAt;
        EXPECT_TRUE(boxes.empty()) << closeAt;
        if (closeAt == 40) {
            EXPECT_TRUE(wasLooping) << "the last close comes while the frames run";
        }
        TearDown();
    }
}

TEST_F(WindowLifecycleTest, QtsOwnQuitEndsTheFrameLoop)
{
    const bool ended = runProgram([&](int) {
        if (looping())
            QCoreApplication::quit();
    });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(form->Components().DXCore.IsCreated());
}

TEST_F(WindowLifecycleTest, ACloseDuringACommandWaitsForItsEnd)
{
    form->Components().Controls.ForwardTrack->setValue(30);  // a walk of about a second
    bool clicked = false, closed = false;
    double yWhenClosed = -1;
    const bool ended = runProgram([&](int) {
        if (!looping() || closed)
            return;
        if (!clicked) {
            form->Components().Controls.ForwardBtn->click();
            clicked = true;
        } else if (form->Workspace().Turtle().Y > 5) {
            yWhenClosed = form->Workspace().Turtle().Y;
            closed = true;
            form->close();
        }
    });
    EXPECT_TRUE(ended);
    EXPECT_LT(yWhenClosed, 30.0) << "closed in the middle of the walk";
    EXPECT_NEAR(form->Workspace().Turtle().Y, 30.0, 1e-9) << "the walk went to its end first";
    for (const double y : turtleAtBox)
        EXPECT_NEAR(y, 30.0, 1e-9) << "a question about saving comes only after the walk";
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Components().DXCore.IsCreated());
}

TEST_F(WindowLifecycleTest, ACommandRefusesInputButKeepsTheLook)
{
    // Everything left of the 3D view: buttons, track bars, strips and indicators.
    const QRect controls(0, 40, 215, 365);
    QImage before, during;
    bool penDownDuring = false, penDownAfter = true, checked = false;
    int clickedAt = 0;
    const bool ended = runProgram([&](int pass) {
        if (!looping() || checked)
            return;
        if (clickedAt == 0) {
            before = form->centralWidget()->grab(controls).toImage();
            form->Components().Controls.ForwardBtn->click();
            clickedAt = pass;
        } else if (form->Workspace().Motion() != msIdle && during.isNull() && pass > clickedAt + 5) {
            during = form->centralWidget()->grab(controls).toImage();
            QTest::mouseClick(form->Components().Controls.PenBtn, Qt::LeftButton);
            QTest::keyClick(form->Components().Controls.PenBtn, Qt::Key_Space);
            penDownDuring = form->Components().Controls.PenBtn->isChecked();
        } else if (form->Workspace().Motion() == msIdle && !during.isNull()) {
            QTest::mouseClick(form->Components().Controls.PenBtn, Qt::LeftButton);
            penDownAfter = form->Components().Controls.PenBtn->isChecked();
            checked = true;
            form->close();
        }
    });
    EXPECT_TRUE(ended);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(during == before) << "no control turns grey while the turtle walks";
    EXPECT_TRUE(penDownDuring) << "a click during the walk is refused";
    EXPECT_FALSE(penDownAfter) << "and taken again after it";
    EXPECT_EQ(form->Workspace().Turtle().PenDown, 0);
}

// The check run in a program of its own on a screen scaled by QT_SCALE_FACTOR: the floor fills
// the part of the view where it lies, and the turtle stands where its place projects.
int checkScaledView()
{
    QDir::setCurrent(DATA_DIR);
    win::setMessageBoxResponder([](const win::MessageBoxRequest& r) {
        std::fprintf(stderr, "box: %s\n", r.text.c_str());
        return win::idOk;
    });
    TMainForm form;
    form.Components().TextureArchive = PROGRAM_DIR "/bmp.mte";
    form.Components().DXScene.BGColor = 0x00FF00FF;  // magenta sky, so that bare background shows
    form.Components().StartTimer.start(0);
    form.show();
    int failures = 0;
    const auto fail = [&failures](const char* what, int x, int y) {
        if (++failures <= 5)
            std::fprintf(stderr, "%s at %d, %d\n", what, x, y);
    };
    int frames = 0;
    QTimer check;
    check.setInterval(0);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!form.Workspace().Life().HasWorkspace() || !form.Components().DXCore.Running)
            return;
        rm::Device* device = form.Components().DXCore.GetD3DRM()->Device.get();
        if (frames++ == 0) {
            device->setKeepFrames(true);
            return;
        }
        const QImage seen = device->lastFrame();
        if (seen.isNull() || frames < 10)
            return;
        const double scale = form.devicePixelRatio();
        if (seen.size() != QSize(400, 300) * scale)
            fail("frame size", seen.width(), seen.height());
        const QRect inView(0, 0, seen.width(), seen.height());
        for (int x = -1200; x <= 1200; x += 200) {
            for (int z = -1200; z <= 1200; z += 200) {
                const QPoint at = project(form, static_cast<float>(x), static_cast<float>(z), scale);
                if (inView.contains(at) && seen.pixel(at) == qRgb(255, 0, 255))
                    fail("sky where the floor should be", at.x(), at.y());
            }
        }
        const QRgb atTurtle = seen.pixel(project(form, 0, 0, scale) - QPoint(0, static_cast<int>(6 * scale)));
        if (qRed(atTurtle) > 230 && qGreen(atTurtle) > 230 && qBlue(atTurtle) > 230)
            fail("bare floor where the turtle stands", 0, 0);
        form.close();
    });
    check.start();
    QTimer::singleShot(60000, [&] {
        fail("no frame", 0, 0);
        form.Components().DXCore.Running = false;
        QCoreApplication::exit(1);
    });
    QApplication::exec();
    return failures == 0 ? 0 : 1;
}

TEST(ScaledScreenTest, TheViewFillsItsPlaceAtEveryScale)
{
    for (const char* scale : {"1", "1.5", "2"}) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", scale);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--check-scaled-view"});
        ASSERT_TRUE(child.waitForFinished(120000)) << scale;
        EXPECT_EQ(child.exitCode(), 0) << "scale " << scale << ": " << child.readAll().toStdString();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && QString(argv[1]) == "--check-scaled-view")
        return checkScaledView();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
