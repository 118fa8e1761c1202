#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The small box over the workspace window while a film is written: how much of it is done, and
// "Anuluj". It does not wait for itself: the window's frame loop makes the frames and moves the
// bar, and the box takes the child's press in the loop's pump. Not modal: a box modal to the
// window would keep the window system's close from the window, which asks whether to stop the
// film; the window refuses its own controls' input meanwhile. Main thread only.
class TFilmProgressDlg : public QDialog {
    Q_OBJECT

public:
    explicit TFilmProgressDlg(QWidget* parent);

    // Shows the box with an empty bar for a film of `frames` frames.
    void Start(int frames);
    void ShowFrame(int frame);

    QProgressBar* Bar;
    QPushButton* CancelBtn;

signals:
    // "Anuluj", Esc or the box's close button.
    void Cancelled();

protected:
    void reject() override;

private:
    QLabel* Text;
};
