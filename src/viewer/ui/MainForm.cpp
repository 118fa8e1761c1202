#include "MainForm.h"

#include "Messages.h"
#include "viewer/FilmStartup.h"

#include "platform/files/Result.h"
#include "platform/media/FilmPlayer.h"
#include "platform/win/DialogPopups.h"
#include "platform/win/DriveMap.h"
#include "platform/win/MessageBox.h"
#include "platform/win/QuitRequest.h"
#include "platform/win/Registry.h"
#include "platform/win/TrackBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>

namespace viewer {
namespace {
constexpr int kTimerMs = 400;
}  // namespace

TMainForm::TMainForm(std::vector<std::string> arguments, QString settingsFile, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , MoviePanel(new QFrame(this))
    , MoviePlayer(new media::FilmPlayer(this))
    , MovieBar(new win::TrackBar(this))
    , ExitBtn(new QPushButton(this))
    , OpenDlg(new QFileDialog(this))
    , StartTimer(new QTimer(this))
    , MovieTimer(new QTimer(this))
    , arguments_(std::move(arguments))
    , settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("Sarn 2.0 Varimo - Pelto"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(516, 434);

    MoviePanel->setGeometry(8, 8, 500, 375);
    MoviePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    MoviePanel->hide();

    MoviePlayer->setGeometry(16, 392, 57, 30);
    MoviePlayer->setDisplay(MoviePanel);
    MoviePlayer->hide();

    MovieBar->setGeometry(88, 392, 369, 33);
    MovieBar->setRange(0, 100);
    MovieBar->setTickInterval(5);
    MovieBar->setTickPosition(QSlider::TicksBelow);
    MovieBar->setValue(0);
    MovieBar->hide();
    connect(MovieBar, &QSlider::valueChanged, this, &TMainForm::MovieBarChange);
    // The drag has shown key frames; where the thumb comes to rest the exact frame shows.
    connect(MovieBar, &QSlider::sliderReleased, this, &TMainForm::MovieBarChange);

    ExitBtn->setGeometry(472, 392, 30, 30);
    ExitBtn->setText(QStringLiteral(" "));
    ExitBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ExitBtn->setEnabled(false);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);

    OpenDlg->setNameFilter(QStringLiteral("Filmy (*.avi)"));
    OpenDlg->setFileMode(QFileDialog::ExistingFile);
    OpenDlg->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDlg->setOption(QFileDialog::DontUseNativeDialog);
    win::closePopupsWithDialog(*OpenDlg);

    StartTimer->setSingleShot(true);
    StartTimer->setInterval(kTimerMs);
    connect(StartTimer, &QTimer::timeout, this, &TMainForm::StartTimerTimer);
    MovieTimer->setInterval(kTimerMs);
    connect(MovieTimer, &QTimer::timeout, this, &TMainForm::MovieTimerTimer);

    centre();
}

void TMainForm::centre()
{
    // The frame the window manager puts around the window is part of what is centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(pos() + screen->availableGeometry().center() - frameGeometry().center());
}

TMainForm::~TMainForm() = default;

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!started_) {
        started_ = true;
        centre();
        StartTimer->start();
    }
}

void TMainForm::StartTimerTimer()
{
    StartTimer->stop();
    // A registry value that is no number leaves the handler for the application's error box.
    const win::Registry registry(settingsFile_);
    const win::DriveMap drives = win::DriveMap::fromSettings(settingsFile_);
    const StartupPlan plan
        = FilmStartup(registry, drives).plan(arguments_, QDir::currentPath().toStdString(), [this] {
              return askForFilm();
          });
    switch (plan.action) {
    case StartupPlan::saEnd:
        win::postQuit(0);
        break;
    case StartupPlan::saMissing:
        ownBoxes();
        win::messageBox(kInsertDiscText, kMessageCaption, win::mbOk | win::mbIconStop);
        win::postQuit(0);
        break;
    case StartupPlan::saPlay:
        playFilm(plan.path);
        break;
    case StartupPlan::saIdle:
        break;
    }
}

std::optional<std::string> TMainForm::askForFilm()
{
    if (OpenDlg->exec() != QDialog::Accepted || OpenDlg->selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(OpenDlg->selectedFiles().front()).toStdString();
}

void TMainForm::playFilm(const std::string& path)
{
    ShowMovieControls(true);
    MoviePlayer->setFileName(QFile::decodeName(QByteArray::fromStdString(path)));
    if (const files::Result<void> opened = MoviePlayer->open(); !opened) {
        // The window stays, with its exit button, as after any error.
        ownBoxes();
        win::messageBox(filmRefusedText(opened.refusal()), kMessageCaption, win::mbOk | win::mbIconStop);
        return;
    }
    const int length = int(std::clamp<int64_t>(MoviePlayer->length(), 0, INT_MAX));
    {
        // Setting up the bar is no move of the user's.
        const QSignalBlocker quiet(MovieBar);
        MovieBar->setMaximum(length);
        MovieBar->setTickInterval(length / 20);
    }
    MoviePlayer->play();
}

void TMainForm::ShowMovieControls(bool show)
{
    MoviePanel->setVisible(show);
    MovieBar->setVisible(show);
    MoviePlayer->setVisible(show);
    if (show) {
        MovieTimer->start();
        ExitBtn->setEnabled(true);
    } else {
        MovieTimer->stop();
    }
}

void TMainForm::MovieTimerTimer()
{
    // While the user holds the slider it shows where the user is taking the film.
    if (MovieBar->isSliderDown())
        return;
    const QSignalBlocker quiet(MovieBar);
    MovieBar->setValue(int(std::clamp<int64_t>(MoviePlayer->position(), 0, INT_MAX)));
}

void TMainForm::MovieBarChange()
{
    // While the thumb moves, each step shows the nearest key frame at once.
    if (MovieBar->isSliderDown())
        MoviePlayer->previewPosition(MovieBar->value());
    else
        MoviePlayer->setPosition(MovieBar->value());
}

void TMainForm::ExitBtnClick()
{
    close();
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    // The exit button is the window's Cancel button: Esc presses it, while it is enabled.
    if (event->key() == Qt::Key_Escape && ExitBtn->isEnabled())
        ExitBtn->click();
    else
        QWidget::keyPressEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    MoviePlayer->close();
    event->accept();
}

void TMainForm::ownBoxes()
{
    // Message boxes belong to the active window; made ours, they open above this window, which
    // stays on top of every other.
    activateWindow();
    QApplication::setActiveWindow(this);
}

}  // namespace viewer
