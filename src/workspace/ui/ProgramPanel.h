#pragma once

#include "workspace/program/Action.h"

#include <QFrame>

#include <limits>
#include <optional>
#include <span>
#include <utility>

class QLabel;
class QListView;
class QSlider;
class QToolButton;
class TProgramLines;

// "Program": the page's program beside the 3D view. One line per action, numbered, with the
// glyph of the button that made it and its words (TProgramTexts); the lines past the cursor,
// taken back by undo or a click on an earlier line, are grey; the line the turtle is doing is
// highlighted. Below them "Odtwórz", "Krok", "Zatrzymaj" and the speed of playing.
// The panel shows and asks; the window owns the program and answers the signals.
// Main thread only.
class TProgramPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 260;
    // The speed at which the page comes out at once, without the turtle walking.
    static constexpr double kInstant = std::numeric_limits<double>::infinity();
    // What a line of Lines' model answers beside its words, picture and colours: bools.
    static constexpr int kGreyRole = Qt::UserRole;  // past the cursor
    static constexpr int kRunningRole = Qt::UserRole + 1;  // the line the turtle is doing

    explicit TProgramPanel(QWidget* parent = nullptr);

    // The page's actions and how many of them are in force (0 to actions.size()). Only what
    // differs from the program shown before is rebuilt: a line added at the end costs one line,
    // whatever the program's length. The newest line added is scrolled into view; when only the
    // cursor moves, the last line in force is.
    void ShowProgram(std::span<const TAction> actions, int cursor);
    // Highlights the line of the action at `index` (0-based) and keeps it in view; -1 for none.
    void SetRunning(int index);
    // While playing, "Odtwórz" is grey and "Zatrzymaj" can be pressed; "Zatrzymaj" is grey
    // otherwise. "Odtwórz" and "Krok" are grey while there are no lines.
    void SetPlaying(bool playing);
    // How fast "Odtwórz" and "Krok" walk: a multiple of the turtle's own speed (0.5 to 4), or
    // kInstant. 1 at start.
    double Speed() const;
    // The actions the selected rows cover, as one block: {first index, count}; nullopt when
    // nothing is selected or the rows do not make one unbroken block.
    std::optional<std::pair<int, int>> SelectedLines() const;

    QLabel* Title;
    QListView* Lines;
    QToolButton* PlayBtn;
    QToolButton* StepBtn;
    QToolButton* StopBtn;
    QLabel* SpeedLabel;
    QSlider* SpeedTrack;

signals:
    // The child clicked line `count` (1-based): the page should show the state after its first
    // `count` actions.
    void LineClicked(int count);
    void PlayClicked();
    void StepClicked();
    void StopClicked();
    void SpeedChanged();
    void SelectionChanged();

private:
    void UpdateButtons();
    void ShowSpeed();

    TProgramLines* FLines;
    bool FPlaying = false;
};
