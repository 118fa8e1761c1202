#pragma once

#include <QDialog>

#include <vector>

class QFrame;
class QPushButton;

// What every dialog of the workspace shares: made once and reused, so its controls keep what
// they held until the next opening fills them; a fixed size, centred on the screen when shown,
// the main window's font, a bevel frame around the controls (none for an empty rectangle), and
// OK and "Anuluj" at the bottom right. Each time it opens, the keyboard is in its first field,
// and Tab runs through the fields in reading order (row by row from the top, left to right, a
// framed group's own fields in their turn), then OK, then "Anuluj"; Enter is OK wherever a field
// has not taken it, Esc is "Anuluj". GUI thread only.
class TSettingsDlg : public QDialog {
public:
    // `bevel` and the buttons' top are in client coordinates.
    TSettingsDlg(QWidget* parent, const char* caption, QSize client, QRect bevel, int buttonsTop,
        const char* okText = "Ok");

    // Shows the dialog modally: win::idOk when closed with OK, win::idCancel with "Anuluj" or the
    // close box.
    int ShowModal();

    QPushButton* OkBtn;
    QPushButton* CancelBtn;
    QFrame* Bevel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The fields Tab visits, in reading order, then OK and "Anuluj".
    std::vector<QWidget*> TabChain() const;
};
