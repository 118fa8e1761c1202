#pragma once

#include "workspace/program/ProgramEdit.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// "Zmień linię": a row of the program panel, to change, delete or move. A line of a command
// shows its word and picture with a slider and a number box in its slider's range; a closed
// repeat one slider per line of its body that has a value, and says before OK that the change
// goes into every repetition. Other lines can only be deleted or moved. The control with the
// keyboard wears the main window's orange frame. The dialog asks; the window applies the answer
// (TProgramEdit::Apply). Main thread only.
class TLineEditDlg : public QDialog {
    Q_OBJECT

public:
    TLineEditDlg(const TPageProgram& program, const TOutlineNode& row, QWidget* parent = nullptr);

    // What the child chose: Cancel until a button closed the dialog.
    TLineEdit Answer() const { return FAnswer; }
    // "Zmienisz wszystkie 4 powtórzenia." for a repeat of `times`.
    static QString EveryRepetitionText(int times);

    std::vector<QSlider*> Tracks;
    std::vector<QSpinBox*> Boxes;
    QLabel* Sentence = nullptr;  // a repeat's; null for a line
    QPushButton* DeleteBtn;
    QPushButton* UpBtn;
    QPushButton* DownBtn;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

private:
    void Choose(TLineEditChoice choice);

    TLineEdit FAnswer;
};
