#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

// What every dialog of the workspace shares: made once and reused, so its controls keep what
// they held until the next opening fills them; a fixed size, centred on the screen when shown,
// the main window's font, a bevel frame around the controls (none for an empty rectangle), and
// OK and "Anuluj" at the bottom right.
class TSettingsDlg : public QDialog {
public:
    // `bevel` and the buttons' top are in client coordinates.
    TSettingsDlg(QWidget* parent, const char* caption, QSize client, QRect bevel, int buttonsTop,
        const char* okText = "Ok");

    // Shows the dialog modally: 1 when closed with OK, 2 with "Anuluj" or the close box.
    int ShowModal();

    QPushButton* OkBtn;
    QPushButton* CancelBtn;
    QFrame* Bevel;
};
