#pragma once

#include "workspace/notebook/OwnButtons.h"

#include <QFrame>

#include <vector>

class QGridLayout;
class QLabel;
class QToolButton;

// "Moje przyciski" under the program panel: the child's own buttons, each with its picture and
// name, and "Zrób przycisk". A right click on a button offers "Zmień nazwę" and "Usuń". The row
// shows and asks; the window owns the buttons and answers the signals. Main thread only.
class TOwnButtonsRow : public QFrame {
    Q_OBJECT

public:
    explicit TOwnButtonsRow(QWidget* parent = nullptr);

    // The room the row needs: its title, then a row of buttons for each four; the program's lines
    // above it keep the rest.
    int NeededHeight() const;

    // Rebuilt only when the buttons differ from those shown.
    void ShowButtons(const std::vector<TOwnButton>& buttons);
    // "Zrób przycisk" answers while lines are selected and the row has room.
    void SetCanMake(bool canMake);

    QLabel* Title;
    QToolButton* MakeBtn;
    // One per button, in the row's order.
    std::vector<QToolButton*> Buttons;

signals:
    void MakeClicked();
    void ButtonClicked(int index);
    void RenameClicked(int index);
    void RemoveClicked(int index);

private:
    void OfferMenu(int index, QPoint at);

    QGridLayout* FGrid;
    std::vector<TOwnButton> FShown;
    bool FCanMake = false;
};
