#pragma once

#include "workspace/program/Action.h"
#include "workspace/program/ProgramOutline.h"

#include <QFrame>

#include <limits>
#include <optional>
#include <span>
#include <utility>

class QLabel;
class QListView;
class QSlider;
class QToolButton;
class QVBoxLayout;
class TProgramLines;

// "Program": the page's program beside the 3D view. One row per line of its outline
// (TProgramOutline), numbered by the action it starts at, with the glyph of the button that made
// it and its words (TProgramTexts): the same lines following each other show as one row
// "Powtórz 4 × [...]" whose triangle opens it to show every line, indented, and closes it again.
// The rows past the cursor, taken back by undo or a click on an earlier line, are grey; the row
// holding the line the turtle is doing is highlighted. A double click on a row's number asks to
// edit it. Tab reaches the lines, where keys do what the mouse does. Below them "Odtwórz", "Krok",
// "Zatrzymaj" and the speed of playing. The panel shows and asks; the window owns the program and answers the
// signals. Main thread only.
class TProgramPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 260;
    // The speed at which the page comes out at once, without the turtle walking.
    static constexpr double kInstant = std::numeric_limits<double>::infinity();
    // What a line of Lines' model answers beside its words, picture and colours: bools.
    static constexpr int kGreyRole = Qt::UserRole;  // past the cursor
    static constexpr int kRunningRole = Qt::UserRole + 1;  // the line the turtle is doing
    static constexpr int kRepeatRole = Qt::UserRole + 2;  // a repeat's row, open or closed
    static constexpr int kOpenRole = Qt::UserRole + 3;  // an open repeat's first row
    static constexpr int kDepthRole = Qt::UserRole + 4;  // int: how far inside open repeats
    static constexpr int kFirstRole = Qt::UserRole + 5;  // int: the first action the row shows; -1 for none
    static constexpr int kButtonRole = Qt::UserRole + 6;  // an own button's line, which opens
    static constexpr int kMarkedRole = Qt::UserRole + 7;  // shows a line a challenge found wrong

    explicit TProgramPanel(QWidget* parent = nullptr);

    // The page's actions and how many of them are in force (0 to actions.size()). Only the rows
    // that differ from those shown before are rebuilt: a line added at the end costs a row or
    // two, whatever the program's length. The newest line added is scrolled into view; when only
    // the cursor moves, the last line in force is. Repeats open stay open where they still are.
    void ShowProgram(std::span<const TAction> actions, int cursor);
    // Highlights the row showing the action at `index` (0-based) and keeps it in view; -1 for
    // none.
    void SetRunning(int index);
    // Marks the rows showing the actions at `indices` (0-based), as the lines that made a
    // challenge's drawing differ; none unmarks them all.
    void MarkLines(std::span<const int> indices);
    // Opens or closes the repeat or the own button's line shown at `row`; nothing for another row.
    void ToggleRepeat(int row);
    // The actions the selected rows cover, as one block: {first index, count}; nullopt when
    // nothing is selected or the rows do not make one unbroken block.
    std::optional<std::pair<int, int>> SelectedLines() const;
    // While playing, "Odtwórz" is grey and "Zatrzymaj" can be pressed; "Zatrzymaj" is grey
    // otherwise. "Odtwórz" and "Krok" are grey while there are no lines.
    void SetPlaying(bool playing);
    // How fast "Odtwórz" and "Krok" walk: a multiple of the turtle's own speed (0.5 to 4), or
    // kInstant. 1 at start.
    double Speed() const;
    // Shows `view` where the lines stand (a lesson followed), or the lines again for nullptr. The
    // panel keeps the view as its child once shown.
    void ShowInPlaceOfLines(QWidget* view);
    // Shows `view` between the title and the lines (a challenge taken up), or nothing there for
    // nullptr. The panel keeps the view as its child once shown.
    void ShowAboveLines(QWidget* view);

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
    // The child double-clicked a row's number: change that line, or every repetition of a
    // closed repeat.
    void EditAsked(const TOutlineNode& node);
    void SelectionChanged();
    void PlayClicked();
    void StepClicked();
    void StopClicked();
    void SpeedChanged();

protected:
    // The keys of the focused lines: → opens the row, ← closes it, Space goes to the page after
    // it as a click does, Enter asks to edit it as a double click on its number does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateButtons();
    void ShowSpeed();
    void RowClicked(int row, QPoint at, Qt::KeyboardModifiers held);
    // Makes the keyboard's row current, selected and in view.
    void ChooseShownLine();
    void RowDoubleClicked(QPoint at);
    // What a click on a row's words and a double click on its number do, also from the keys.
    void GoAfter(const TOutlineNode& node);
    void AskEdit(const TOutlineNode& node);

    TProgramLines* FLines;
    bool FPlaying = false;
    // The row a click went to, which a double click edits even when the click changed the rows.
    std::optional<TOutlineNode> FClicked;
    bool FSwallowClick = false;  // the release that ends a double click is no second click
    // The cursor before the last plain click on a line and the one it went to.
    std::optional<std::pair<int, int>> FClickMoved;
    QWidget* FInPlaceOfLines = nullptr;
    QWidget* FAboveLines = nullptr;
    QVBoxLayout* FContent = nullptr;
};
