#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
struct TChallenge;
struct TChallengeVerdict;

// A challenge taken up, in the program panel above the page's lines: its title, its picture
// small, the goal, and below them what the last check said: the one difference in a child's
// words, or the praise and the stars. "Znajdź różnicę" and "Zakończ zadanie" below. The view
// shows; the window owns the challenge and answers the signals. Main thread only.
class TChallengeView : public QFrame {
    Q_OBJECT

public:
    explicit TChallengeView(QWidget* parent = nullptr);

    void Show(const TChallenge& challenge, const QImage& picture);
    void ShowVerdict(const TChallengeVerdict& verdict);

    QLabel* Title;
    QLabel* Picture;
    QLabel* Goal;
    QLabel* Message;
    QPushButton* FindBtn;
    QPushButton* EndBtn;

    // The praise of a passed challenge, with its stars as ★ and ☆.
    static QString Praise(int stars);
    static QString StarsText(int stars);

signals:
    void FindClicked();
    void EndClicked();
};
