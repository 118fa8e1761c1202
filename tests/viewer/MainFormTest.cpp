// clipshow's window driven as a user meets it: what it shows before and after its start-up,
// the film it plays, the slider, the exit button and Esc, and every way the start-up can end.
// Message boxes are answered by the test; no sound server is reachable here.
#include "LogCapture.h"
#include "TestFilm.h"
#include "TrackBarKeys.h"

#include "platform/core/Faults.h"
#include "platform/media/FilmPlayer.h"
#include "platform/win/Application.h"
#include "platform/win/MessageBox.h"
#include "platform/win/QuitRequest.h"
#include "viewer/ui/MainForm.h"
#include "viewer/ui/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFrame>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using viewer::TMainForm;

const std::string kDiskD = "[SOFTWARE/Tamdor/Varimo]\nDisk=68\n";

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The error box of the application, as clipshow's main makes it.
        ASSERT_NE(win::Application::instance(), nullptr);
        viewer::installErrorBox(*win::Application::instance());
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& box) {
            boxes.push_back(box);
            // A box belongs to the active window; it must be ours to open above it.
            boxOwners.push_back(QApplication::activeWindow());
            return int(win::idOk);
        });
        film = TestFilm().path();
        place(film, "disc/Varimo/Data/intro.avi");
        place(film, "other/VARIMO/DATA/intro.avi");
        place(film, "elsewhere/a.avi");
        place(film, "my films/lesson 1.avi");
        place(TestFilm::damaged(film, "garbage"), "disc/Varimo/Data/broken.avi");
        place(film, "disc/Varimo/Data/notes.txt");
        QDir().mkpath(root.filePath("other/work"));
        previousDirectory = QDir::currentPath();
    }

    void TearDown() override
    {
        form.reset();
        core::faults::clear();
        QDir::setCurrent(previousDirectory);
        win::setMessageBoxResponder({});
        quitPosted();
    }

    void place(const std::string& source, const QString& name)
    {
        QDir().mkpath(QFileInfo(root.filePath(name)).path());
        QFile::copy(QString::fromStdString(source), root.filePath(name));
    }

    // Makes the window for the command line and settings, shows it and waits for its start-up.
    void start(std::vector<std::string> arguments, const std::string& registry = kDiskD)
    {
        // A new file each time: QSettings caches what it read of a file by its name.
        const QString settings = root.filePath(QStringLiteral("clipshow-%1.ini").arg(++made));
        QFile file(settings);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(("[Drives]\nD=" + root.filePath("disc") + "\nE=" + root.filePath("other") + "\n").toUtf8()
            + QByteArray::fromStdString(registry));
        file.close();
        form = std::make_unique<TMainForm>(std::move(arguments), settings);
        QElapsedTimer shown;
        shown.start();
        form->show();
        // The single-shot timer stops as it fires; the wait returns once its handler is done,
        // even when the handler ends in an error.
        ASSERT_TRUE(form->StartTimer->isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->StartTimer->isActive(); }, 5000)) << "no start-up";
        startedAfterMs = shown.elapsed();
    }

    // Takes the request to end the program, which the window makes as the program's own
    // event loop would see it; a short run of that loop takes it back, so the next test's
    // waiting works again.
    static bool quitPosted()
    {
        if (!win::takeQuit())
            return false;
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        return true;
    }

    static void xdotool(const QStringList& arguments)
    {
        ASSERT_EQ(QProcess::execute("xdotool", arguments), 0);
    }

    int shownFrame() const { return TestFilm::numberIn(form->MoviePanel->grab().toImage()); }

    bool waitForPicture() const
    {
        return QTest::qWaitFor([&] { return !form->MoviePlayer->isSeeking(); }, 10000);
    }

    bool controlsShown() const
    {
        return form->MoviePanel->isVisible() && form->MovieBar->isVisible() && form->MoviePlayer->isVisible();
    }

    QTemporaryDir root;
    QString previousDirectory;
    std::string film;
    std::unique_ptr<TMainForm> form;
    std::vector<win::MessageBoxRequest> boxes;
    std::vector<QWidget*> boxOwners;
    qint64 startedAfterMs = 0;
    int made = 0;
};

TEST_F(MainFormTest, TheWindowAndItsControlsBeforeTheStartUp)
{
    TMainForm window({}, root.filePath("none.ini"));
    EXPECT_EQ(window.windowTitle(), "Sarn 2.0 Varimo - Pelto");
    EXPECT_EQ(window.size(), QSize(516, 434));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the border is fixed";
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    for (Qt::WindowType icon : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
             Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(flags & icon) << icon;
    EXPECT_EQ(window.font().family(), "MS Sans Serif");
    EXPECT_EQ(window.font().pointSize(), 8);
    window.show();
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 2)
        << "the framed window is centred";
    window.hide();

    EXPECT_EQ(window.MoviePanel->geometry(), QRect(8, 8, 500, 375));
    EXPECT_EQ(window.MoviePlayer->geometry(), QRect(16, 392, 57, 30));
    EXPECT_EQ(window.MovieBar->geometry(), QRect(88, 392, 369, 33));
    EXPECT_EQ(window.ExitBtn->geometry(), QRect(472, 392, 30, 30));
    for (QWidget* hidden : {static_cast<QWidget*>(window.MoviePanel),
             static_cast<QWidget*>(window.MoviePlayer), static_cast<QWidget*>(window.MovieBar)})
        EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(window.MovieBar->maximum(), 100);
    EXPECT_EQ(window.MovieBar->tickInterval(), 5);
    EXPECT_EQ(window.MovieBar->pageStep(), 2);
    EXPECT_EQ(window.MovieBar->value(), 0);
    EXPECT_EQ(window.MovieBar->tickPosition(), QSlider::TicksBelow);
    EXPECT_FALSE(window.ExitBtn->isEnabled());
    EXPECT_EQ(window.ExitBtn->text(), " ");
    EXPECT_FALSE(window.ExitBtn->icon().isNull());
    EXPECT_EQ(window.MoviePlayer->findChildren<QToolButton*>().size(), 2) << "Play and Stop only";
    EXPECT_EQ(window.OpenDlg->nameFilters(), QStringList{"Filmy (*.avi)"});
    EXPECT_EQ(window.OpenDlg->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(window.StartTimer->interval(), 400);
    EXPECT_TRUE(window.StartTimer->isSingleShot());
    EXPECT_EQ(window.MovieTimer->interval(), 400);
    EXPECT_FALSE(window.MovieTimer->isActive());

    window.ShowMovieControls(true);
    EXPECT_FALSE(
        window.MoviePanel->isHidden() || window.MovieBar->isHidden() || window.MoviePlayer->isHidden());
    EXPECT_TRUE(window.MovieTimer->isActive());
    EXPECT_TRUE(window.ExitBtn->isEnabled());
    window.ShowMovieControls(false);
    EXPECT_TRUE(
        window.MoviePanel->isHidden() && window.MovieBar->isHidden() && window.MoviePlayer->isHidden());
    EXPECT_FALSE(window.MovieTimer->isActive());
    EXPECT_TRUE(window.ExitBtn->isEnabled()) << "hiding the controls leaves the exit button as it is";
}

TEST_F(MainFormTest, PlaysTheNamedFilmFromTheDiscDrive)
{
    struct Case {
        const char* what;
        std::string registry;
        QString currentDirectory;
    };
    const Case cases[] = {
        {"the registry's drive", kDiskD, "/"},
        {"the current directory's drive", "", "other/work"},
    };
    for (const Case& c : cases) {
        QDir::setCurrent(c.currentDirectory == "/" ? "/" : root.filePath(c.currentDirectory));
        start({"intro.avi"}, c.registry);
        EXPECT_GE(startedAfterMs, 380) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what << ": " << (boxes.empty() ? "" : boxes[0].text);
        EXPECT_FALSE(quitPosted()) << c.what;
        EXPECT_TRUE(controlsShown()) << c.what;
        EXPECT_TRUE(form->ExitBtn->isEnabled()) << c.what;
        EXPECT_TRUE(form->MovieTimer->isActive()) << c.what;
        EXPECT_TRUE(form->MoviePlayer->isPlaying()) << c.what;
        EXPECT_EQ(form->MovieBar->maximum(), 400) << c.what;
        EXPECT_EQ(form->MovieBar->tickInterval(), 20) << c.what;

        // The slider follows the film.
        QTest::qWait(1300);
        EXPECT_GT(form->MovieBar->value(), 10) << c.what;
        EXPECT_LE(form->MoviePlayer->position() - form->MovieBar->value(), 12) << c.what;
        EXPECT_EQ(shownFrame(), form->MoviePlayer->position()) << c.what;
    }
}

TEST_F(MainFormTest, TheSliderSeeksAndTheFilmStopsAtItsEnd)
{
    start({"intro.avi"});
    form->MoviePlayer->stop();
    for (int frame : {137, 26, 399, 1}) {
        form->MovieBar->setValue(frame);
        EXPECT_EQ(form->MoviePlayer->position(), frame);
        ASSERT_TRUE(waitForPicture());
        EXPECT_EQ(shownFrame(), frame);
    }
    // The keys of the track bar, as turtle3d's sliders answer them; each place the keys give is
    // the film's place and shows its frame.
    form->MovieBar->setFocus();
    pressTrackBarKeys(form->MovieBar, [&](int value, const char* key) {
        EXPECT_EQ(form->MoviePlayer->position(), value) << key;
        ASSERT_TRUE(waitForPicture()) << key;
        EXPECT_EQ(shownFrame(), std::min(value, 399)) << key;
    });

    form->MovieBar->setValue(388);
    form->MoviePlayer->playButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->MoviePlayer->isPlaying(); }, 5000));
    EXPECT_EQ(form->MoviePlayer->position(), 400);
    EXPECT_EQ(shownFrame(), 399);
    QTest::qWait(500);
    EXPECT_EQ(form->MovieBar->value(), 400) << "the slider stands at its maximum at the end";
}

TEST_F(MainFormTest, DraggingTheSliderShowsKeyFramesAndTheExactFrameWhereItRests)
{
    place(TestFilm::farKeyFrames().path(), "disc/Varimo/Data/long.avi");
    start({"long.avi"});
    ASSERT_EQ(form->MovieBar->maximum(), 1500);

    // The window's own timer keeps being served while the thumb moves over the film; the
    // longest wait between two of its events is recorded with the test's results.
    QElapsedTimer sinceBeat;
    qint64 longestGapMs = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(
        &beat, &QTimer::timeout, [&] { longestGapMs = std::max(longestGapMs, sinceBeat.restart()); });
    sinceBeat.start();
    beat.start();
    form->MovieBar->setSliderDown(true);
    for (int step = 1; step <= 40; ++step) {
        form->MovieBar->setSliderPosition(step * 31);
        QTest::qWait(15);
    }
    ASSERT_TRUE(waitForPicture());
    beat.stop();
    ::testing::Test::RecordProperty("longest_gap_while_dragging_ms", int(longestGapMs));
    EXPECT_EQ(shownFrame(), 1200) << "the key frame nearest to frame 1240";
    EXPECT_EQ(form->MovieBar->value(), 1240) << "the slider stays where the user holds it";

    form->MovieBar->setSliderDown(false);
    ASSERT_TRUE(waitForPicture());
    EXPECT_EQ(shownFrame(), 1240);
    EXPECT_EQ(form->MoviePlayer->position(), 1240);
    EXPECT_TRUE(form->MoviePlayer->isPlaying()) << "playing goes on from where the thumb rests";
}

TEST_F(MainFormTest, EscAndTheExitButtonCloseOnlyOnceAFilmPlays)
{
    start({"notes.txt"});
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible()) << "closed with the exit button disabled";

    start({"intro.avi"});
    form->MovieBar->setFocus();
    QTest::keyClick(form->MovieBar, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->MoviePlayer->length(), 0) << "the film stays open after the window closed";

    start({"intro.avi"});
    form->ExitBtn->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormTest, AMissingFilmAsksForTheDiscAndEnds)
{
    for (const char* name : {"missing.avi", "\"intro.avi\""}) {
        boxes.clear();
        start({name});
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0].text, "Proszę włożyć płyte do napędu i spróbować ponownie.");
        EXPECT_EQ(boxes[0].caption, "UWAGA");
        EXPECT_EQ(boxes[0].flags, unsigned(win::mbOk | win::mbIconStop));
        EXPECT_EQ(boxOwners.back(), form.get()) << name;
        EXPECT_TRUE(quitPosted()) << name;
        EXPECT_FALSE(controlsShown());
    }
}

TEST_F(MainFormTest, AFileThatIsNoFilmLeavesTheWindowEmpty)
{
    start({"notes.txt"});
    QTest::qWait(500);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(quitPosted());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(controlsShown());
    EXPECT_FALSE(form->ExitBtn->isEnabled());
    EXPECT_FALSE(form->MovieTimer->isActive());
}

TEST_F(MainFormTest, WithoutAFilmNameTheUserChoosesOneOrEnds)
{
    struct Case {
        QString chosen;  // empty: the user cancels
        bool plays;
    };
    for (const Case& c : {Case{root.filePath("elsewhere/a.avi"), true}, Case{QString(), false}}) {
        bool asked = false;
        QTimer answer;
        // The user types the film's name; the dialog checks it on a thread of its own, so the
        // test answers again until the dialog is gone.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (!form || !form->OpenDlg->isVisible())
                return;
            asked = true;
            if (c.chosen.isEmpty()) {
                form->OpenDlg->reject();
            } else {
                form->OpenDlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(c.chosen);
                static_cast<QDialog*>(form->OpenDlg)->accept();
            }
        });
        answer.start(20);
        start({});
        EXPECT_TRUE(asked);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(quitPosted(), !c.plays);
        EXPECT_EQ(form->MoviePlayer->isPlaying(), c.plays);
        EXPECT_EQ(form->MoviePlayer->fileName(), c.chosen);
    }
}

TEST_F(MainFormTest, NothingOfTheFilmDialogStaysOnScreenAfterItClosed)
{
    place(film, "elsewhere/lesson 2.avi");
    bool typed = false;
    QTimer answer;
    // The user types the start of a name, takes the first name the completion offers, and
    // Enter accepts it.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (typed || !form || !form->OpenDlg->isVisible())
            return;
        typed = true;
        form->OpenDlg->setDirectory(root.filePath("elsewhere"));
        // Keys from the X server: the completion follows what reaches the window with the
        // keyboard, as a person's typing does.
        form->OpenDlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->OpenDlg));
        // The completion knows the names once the dialog has read the folder.
        auto* files = form->OpenDlg->findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return files->rowCount(files->index(root.filePath("elsewhere"))) >= 2; }, 5000));
        xdotool({"type", "les"});
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000))
            << "no completion offered";
        xdotool({"key", "Down", "Return"});
    });
    answer.start(20);
    start({});
    ASSERT_TRUE(typed);
    EXPECT_EQ(form->MoviePlayer->fileName(), root.filePath("elsewhere/lesson 2.avi"));
    QTest::qWait(200);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_TRUE(window == form.get() || !window->isVisible()) << window->metaObject()->className();
}

TEST_F(MainFormTest, AFilmGivenByItsPathOrInTheCurrentDirectoryPlays)
{
    struct Case {
        std::vector<std::string> arguments;
        QString currentDirectory;
        QString plays;
    };
    const Case cases[] = {
        // As a file manager's "open with" passes it.
        {{root.filePath("my films/lesson 1.avi").toStdString()}, "/", root.filePath("my films/lesson 1.avi")},
        {{"elsewhere/a.avi"}, root.path(), root.filePath("elsewhere/a.avi")},
        // A bare name that is not on the disc.
        {{"a.avi"}, root.filePath("elsewhere"), root.filePath("elsewhere/a.avi")},
    };
    for (const Case& c : cases) {
        QDir::setCurrent(c.currentDirectory);
        start(c.arguments);
        EXPECT_TRUE(boxes.empty()) << c.plays.toStdString();
        EXPECT_FALSE(quitPosted());
        EXPECT_TRUE(form->MoviePlayer->isPlaying()) << c.plays.toStdString();
        EXPECT_EQ(form->MoviePlayer->fileName(), c.plays);
    }
}

TEST_F(MainFormTest, ABrokenFilmIsReportedInPolishAndTheWindowStays)
{
    const LogCapture log;
    start({"broken.avi"});
    QTest::qWait(900);  // the slider's timer runs on without further boxes
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "UWAGA");
    EXPECT_EQ(boxes[0].flags, unsigned(win::mbOk | win::mbIconStop));
    const std::string expected = "Coś poszło nie tak.\nNie można otworzyć filmu „"
        + root.filePath("disc/Varimo/Data/broken.avi").toStdString() + "”.\n";
    ASSERT_TRUE(boxes[0].text.starts_with(expected)) << boxes[0].text;
    // The library's reason on the last line, as the developer's log has it too.
    const QString reason = QString::fromStdString(boxes[0].text.substr(expected.size()));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(reason.contains('\n')) << boxes[0].text;
    EXPECT_EQ(log.taken().filter(" refused: " + reason).size(), 1) << log.text().toStdString();
    EXPECT_EQ(boxOwners[0], form.get());
    EXPECT_FALSE(quitPosted());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ExitBtn->isEnabled());
    EXPECT_FALSE(form->MoviePlayer->isPlaying());
    form->ExitBtn->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormTest, AnErrorInAHandlerIsReportedOnceAndTheProgramGoesOn)
{
    // A fault nothing in the window expects, from inside the start-up's handler.
    core::faults::armThrow("OpenFilm");
    start({"intro.avi"});
    QTest::qWait(900);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "UWAGA");
    EXPECT_EQ(boxes[0].text, "Coś poszło nie tak.");
    EXPECT_EQ(boxes[0].flags, unsigned(win::mbOk | win::mbIconStop));
    EXPECT_EQ(boxOwners[0], form.get());
    EXPECT_FALSE(quitPosted());
    // The window still answers its user: the exit button and Esc close it.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ExitBtn->isEnabled());
    form->MovieBar->setFocus();
    QTest::keyClick(form->MovieBar, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormTest, ADiskValueThatIsNoNumberIsReportedAndTheStartUpStops)
{
    start({"intro.avi"}, "[SOFTWARE/Tamdor/Varimo]\nDisk=D\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Coś poszło nie tak.\nNieprawidłowy typ danych wartości „Disk” w rejestrze.");
    EXPECT_EQ(boxes[0].caption, "UWAGA");
    EXPECT_FALSE(quitPosted());
    EXPECT_FALSE(controlsShown());
    EXPECT_FALSE(form->ExitBtn->isEnabled());
}

}  // namespace
