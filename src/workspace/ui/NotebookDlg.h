#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// What the notebook's open and name dialogs share: a fixed dialog made once and reused, so the
// edit FileName keeps the last typed name; centred on the screen when shown; OK and "Anuluj" at
// the bottom right. OK takes only a name that keeps the name rule: any other gets the rule in a
// message and the dialog stays, with the typed text, for another try.
class TNotebookDlg : public QDialog {
public:
    // Shows the dialog modally: 1 when closed with a name, 2 with "Anuluj" or the close box.
    int ShowModal();
    void accept() override;

    QLineEdit* FileName;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

protected:
    TNotebookDlg(QWidget* parent, const char* caption, QSize client, int buttonsTop, const char* okText);
};
