#pragma once

#include "workspace/ui/SettingsDlg.h"

class QLineEdit;

// What the notebook's open and name dialogs share beyond the dialogs' frame: the edit FileName,
// which keeps the last typed name between openings and has the keyboard when the dialog opens.
// OK takes only a name that keeps the name rule: any other gets the rule in a message and the
// dialog stays, with the typed text, for another try.
class TNotebookDlg : public TSettingsDlg {
public:
    void accept() override;

    QLineEdit* FileName;

protected:
    TNotebookDlg(
        QWidget* parent, const char* caption, QSize client, QRect bevel, int buttonsTop, const char* okText);
};
