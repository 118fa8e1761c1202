/*
 * Checks the typed notebook name before the dialog may close as accepted; dialogs built on this
 * one inherit the check through accept().
 */
#include "workspace/ui/NotebookDlg.h"

#include "platform/win/MessageBox.h"
#include "workspace/notebook/NotebookDocument.h"
#include "workspace/notebook/NotebookName.h"

#include <QLineEdit>

TNotebookDlg::TNotebookDlg(
    QWidget* parent, const char* caption, QSize client, QRect bevel, int buttonsTop, const char* okText)
    : TSettingsDlg(parent, caption, client, bevel, buttonsTop, okText)
    , FileName(new QLineEdit(this))
{
}

void TNotebookDlg::accept()
{
    if (!TNotebookName::Valid(FileName->text())) {
        win::messageBox(
            TNotebookName::kRuleText, TNotebookDocument::kTitle, win::mbOk | win::mbIconExclamation);
        // The refused name is selected whole, so the next key typed replaces it.
        FileName->setFocus();
        FileName->selectAll();
        return;
    }
    QDialog::accept();
}
