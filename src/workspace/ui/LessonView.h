#pragma once

#include <QFrame>

class QLabel;
class QListWidget;
class QPushButton;
class TLessonFollow;

// A lesson the child follows, in the program panel in place of the page's lines: the lesson's
// title, its lines with the glyph of the button each asks for, grey while waited for, green once
// done; the line a wrong press was made at in red, and below the lines the sentence that says
// which press the lesson waits for, or the praise at its end. "Zakończ lekcję" leaves it. The
// view shows; the window owns the lesson and answers the signal. Main thread only.
class TLessonView : public QFrame {
    Q_OBJECT

public:
    explicit TLessonView(QWidget* parent = nullptr);

    // Shows the lesson as it stands; a lesson other than the one shown is laid out anew.
    void Show(const TLessonFollow& follow);

    QLabel* Title;
    QListWidget* Lines;
    QLabel* Message;
    QPushButton* EndBtn;

signals:
    void EndClicked();

private:
    const void* FShown = nullptr;  // the lesson whose lines are laid out
};
