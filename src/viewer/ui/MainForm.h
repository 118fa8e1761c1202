#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QFrame;
class QPushButton;
class QSlider;
class QTimer;

namespace media {
class FilmPlayer;
}

namespace viewer {

// clipshow's one window: the film, its position slider, Play and Stop, and the exit button.
// It finds its film 400 ms after it first appears.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // arguments: the command line after the program's name; settingsFile: the INI file that
    // holds the registry and the drive map.
    TMainForm(std::vector<std::string> arguments, QString settingsFile, QWidget* parent = nullptr);
    ~TMainForm() override;

    QFrame* MoviePanel;
    media::FilmPlayer* MoviePlayer;
    QSlider* MovieBar;
    QPushButton* ExitBtn;
    QFileDialog* OpenDlg;
    QTimer* StartTimer;
    QTimer* MovieTimer;

    void StartTimerTimer();
    void ShowMovieControls(bool show);
    void MovieTimerTimer();
    void MovieBarChange();
    void ExitBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centre();
    // Makes the message boxes opened next belong to this window.
    void ownBoxes();
    std::optional<std::string> askForFilm();
    void playFilm(const std::string& path);

    std::vector<std::string> arguments_;
    QString settingsFile_;
    bool started_ = false;
};

}  // namespace viewer
