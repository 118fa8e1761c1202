// "Eksportuj film…" through the real window: the film read back the way clipshow reads it, to its
// end, whose last picture is the window's view of the finished drawing; "Anuluj" leaving no
// film and the window as it was; and a close meanwhile asking whether to stop the film.
#include "FilmFrames.h"
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "workspace/program/PageRecord.h"
#include "workspace/ui/FilmProgressDlg.h"
#include "workspace/ui/ProgramPanel.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

class FilmWindowTest : public FreshNotebooksTest {
protected:
    // Fills the page, then a line, a right angle and a line: 50 units and 90 degrees each.
    std::vector<std::function<void()>> drawing()
    {
        TMainControls& c = form->Components().Controls;
        return {
            [&c] { c.FillBtn->click(); },
            [&c] { c.ForwardTrack->setValue(50), c.ForwardBtn->click(); },
            [&c] { c.RightTrack->setValue(90), c.RightBtn->click(); },
            [&c] { c.ForwardBtn->click(); },
        };
    }
    // Zeszyt › Eksportuj film…, the file's name typed into the save dialog.
    void exportFilm(const QString& path)
    {
        fromMenu('Z', 'F', [&](QWidget* modal) {
            auto* files = dynamic_cast<QFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->windowTitle(), QString::fromUtf8("Eksportuj film"));
            EXPECT_EQ(files->nameFilters(), QStringList{QString::fromUtf8("Filmy (*.avi)")});
            auto* typed = files->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(typed, nullptr);
            EXPECT_EQ(typed->text(), "zeszyt_strona1.avi");
            typed->setText(path);
            QMetaObject::invokeMethod(files, "accept");
        });
    }
    // Runs the drawing, then `whileFilming` in every frame from the export on, until the film is
    // over; then `after` once, when the window has rendered its own view again.
    void film(const QString& path, std::function<void()> whileFilming, std::function<void()> after)
    {
        std::vector<std::function<void()>> steps = drawing();
        size_t next = 0;
        bool exported = false;
        int framesAfter = 0;
        run([&](int) {
            if (next < steps.size()) {
                if (form->Workspace().Motion() == msIdle && form->Workspace().Life().TakesPresses())
                    steps[next++]();
                return true;
            }
            if (!exported) {
                if (form->Workspace().Motion() != msIdle)
                    return true;
                before
                    = {form->Workspace().Turtle(), pixels(), form->Workspace().Notebook().Shown().Program()};
                exportFilm(path);
                exported = true;
                return true;
            }
            if (form->Workspace().Life().Films()) {
                whileFilming();
                return true;
            }
            if (++framesAfter < 3)
                return true;
            after();
            return false;
        });
        EXPECT_TRUE(exported);
    }
    std::vector<uint8_t> pixels() const
    {
        const auto all = form->Workspace().Sheet().AllPixels();
        return {all.begin(), all.end()};
    }
    struct Page {
        TurtleState Turtle;
        std::vector<uint8_t> Pixels;
        TPageProgram Program;
    } before;
    void expectAsBefore() const
    {
        EXPECT_EQ(form->Workspace().Life().State(), TWindowLife::TState::Idle);
        EXPECT_FALSE(form->Components().FilmProgressDlg->isVisible());
        EXPECT_EQ(form->Workspace().Turtle(), before.Turtle);
        EXPECT_EQ(pixels(), before.Pixels);
        EXPECT_TRUE(form->Workspace().Notebook().Shown().Program() == before.Program);
    }
};

// The share of pixels whose colour differs notably.
double differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                > 60)
                ++count;
        }
    return double(count) / (a.width() * a.height());
}

TEST_F(FilmWindowTest, TheFilmPlaysToItsEndOnTheFinishedDrawingAtTheTurtlesPace)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("rysunek.avi");
    int largestShown = 0;
    QImage finished;  // the window's own view of the finished drawing, after the film
    film(
        path,
        [&] {
            EXPECT_TRUE(form->Components().FilmProgressDlg->isVisible());
            EXPECT_FALSE(form->Workspace().Life().TakesPresses());
            largestShown = std::max(largestShown, form->Components().FilmProgressDlg->Bar->value());
        },
        [&] {
            expectAsBefore();
            EXPECT_TRUE(boxes.empty());
            finished = view();
        });
    ASSERT_FALSE(finished.isNull());

    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rysunek.avi"});
    const FilmFrames read = FilmFrames::read(path.toStdString());
    // A second's still at each end; the turtle walks 30 units and turns one radian a second.
    const double lineFrames = std::ceil(50 / 0.03 / 40),
                 turnFrames = std::ceil(std::numbers::pi / 2 / 0.001 / 40);
    const double frames = 25 + lineFrames + turnFrames + lineFrames + 25;
    EXPECT_NEAR(double(read.frameCount), frames, 3);
    EXPECT_EQ(read.framesPerSecond, 25.0);
    ASSERT_EQ(read.pictures.size(), size_t(read.frameCount));
    EXPECT_EQ(form->Components().FilmProgressDlg->Bar->maximum(), read.frameCount);
    EXPECT_GT(largestShown, read.frameCount / 2);

    // Lossy: the last picture is roughly the window's view, unlike the blank page it began with.
    const QImage& last = read.pictures.back();
    ASSERT_EQ(last.size(), finished.size());
    const double lastOff = differing(last, finished), firstOff = differing(read.pictures.front(), finished);
    EXPECT_LT(lastOff, 0.02);
    EXPECT_GT(firstOff, 10 * lastOff + 0.05);
    last.save(testOutputPath("film-last.png"));
}

TEST_F(FilmWindowTest, AnulujLeavesNoFilmAndTheWindowAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("film.avi");
    bool cancelled = false, pressed = false;
    film(
        path,
        [&] {
            if (!pressed && form->Components().FilmProgressDlg->Bar->value() >= 10) {
                // The box is not modal: the window's controls, the program panel's too, refuse
                // presses themselves.
                QSlider* speed = form->Components().Controls.ProgramPanel->SpeedTrack;
                const int speedBefore = speed->value();
                const bool penBefore = form->Components().Controls.PenBtn->isChecked();
                QTest::mouseClick(form->Components().Controls.PenBtn, Qt::LeftButton);
                QTest::keyClick(speed, speedBefore == speed->maximum() ? Qt::Key_Home : Qt::Key_End);
                EXPECT_EQ(form->Components().Controls.PenBtn->isChecked(), penBefore);
                EXPECT_EQ(speed->value(), speedBefore);
                pressed = true;
            }
            if (!cancelled && form->Components().FilmProgressDlg->Bar->value() >= 30) {
                form->Components().FilmProgressDlg->CancelBtn->click();
                cancelled = true;
            }
        },
        [&] { expectAsBefore(); });
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(boxes.empty());
    // (An earlier file of the name stays as it was: FilmWriterTest.)
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A close during the film asks whether to stop it: "Nie" films on; "Tak" drops the film as
// "Anuluj" does, and the close goes on, asking about saving the drawing.
TEST_F(FilmWindowTest, ACloseDuringTheFilmAsksWhetherToStopIt)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("film.avi");
    int stopFilm = win::idNo;
    win::setMessageBoxResponder([&](const win::MessageBoxRequest& r) {
        if (r.text == TNotebookDocument::kAskSaveText) {
            ++saveQuestions;
            return int(win::idNo);
        }
        boxes.push_back(r);
        return stopFilm;
    });
    int keptAt = -1;
    film(
        path,
        [&] {
            const int frame = form->Components().FilmProgressDlg->Bar->value();
            if (boxes.empty() && frame >= 10) {
                // A box modal to the window would keep the window system's close from it.
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                EXPECT_FALSE(form->close());
                EXPECT_TRUE(form->Workspace().Life().Films());
                EXPECT_TRUE(form->Components().FilmProgressDlg->isVisible());
                EXPECT_EQ(saveQuestions, 0);
                keptAt = frame;
            } else if (boxes.size() == 1 && frame >= keptAt + 10) {
                stopFilm = win::idYes;
                EXPECT_TRUE(form->close());
            }
        },
        [] { ADD_FAILURE() << "the window stayed open after the film"; });
    ASSERT_EQ(boxes.size(), 2u) << "one question for each close";
    for (const win::MessageBoxRequest& box : boxes) {
        EXPECT_EQ(box.text, "Trwa zapisywanie filmu. Czy przerwać film i zamknąć program?");
        EXPECT_EQ(box.caption, TNotebookDocument::kTitle);
        EXPECT_EQ(box.flags, unsigned(win::mbYesNo | win::mbIconQuestion));
    }
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_TRUE(form->Workspace().Life().Closed());
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
