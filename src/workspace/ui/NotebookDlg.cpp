#include "workspace/ui/NotebookDlg.h"

#include "platform/win/MessageBox.h"
#include "workspace/notebook/NotebookDocument.h"
#include "workspace/notebook/NotebookName.h"

#include <QLineEdit>
#include <QPushButton>

TNotebookDlg::TNotebookDlg(
    QWidget* parent, const char* caption, QSize client, QRect bevel, int buttonsTop, const char* okText)
    : TSettingsDlg(parent, caption, client, bevel, buttonsTop, okText)
    , FileName(new QLineEdit(this))
{
    // Tab goes from the name to the buttons, made before it.
    setTabOrder(FileName, OkBtn);
    setTabOrder(OkBtn, CancelBtn);
}

int TNotebookDlg::ShowModal()
{
    FileName->setFocus();
    return TSettingsDlg::ShowModal();
}

void TNotebookDlg::accept()
{
    if (!TNotebookName::Valid(FileName->text())) {
        win::messageBox(
            TNotebookName::kRuleText, TNotebookDocument::kTitle, win::mbOk | win::mbIconExclamation);
        FileName->setFocus();
        FileName->selectAll();
        return;
    }
    QDialog::accept();
}
