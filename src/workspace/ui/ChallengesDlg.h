#pragma once

#include <QDialog>
#include <QImage>

#include <span>

class QListWidget;
class QPushButton;
struct TChallenge;

// "Zadania": the challenges as pictures with their titles and the stars earned, easiest first; a
// double click or "Otwórz" takes one up, "Z pliku…" asks for a teacher's challenge file instead.
// Main thread only.
class TChallengesDlg : public QDialog {
public:
    explicit TChallengesDlg(QWidget* parent = nullptr);

    // `pictures` and `stars` stand beside `challenges`, one each.
    void Fill(
        std::span<const TChallenge> challenges, std::span<const QImage> pictures, std::span<const int> stars);
    // The row chosen, after an accepted dialog; -1 when the child asked for a file.
    int Chosen() const { return FChosen; }

    QListWidget* List;
    QPushButton* OpenBtn;
    QPushButton* FileBtn;
    QPushButton* CancelBtn;

private:
    int FChosen = -1;
};
