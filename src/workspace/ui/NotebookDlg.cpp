#include "workspace/ui/NotebookDlg.h"

#include "platform/win/MessageBox.h"
#include "workspace/notebook/NotebookDocument.h"
#include "workspace/notebook/NotebookName.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize ButtonSize(75, 25);
constexpr int ButtonGap = 8;

}  // namespace

TNotebookDlg::TNotebookDlg(QWidget* parent, const char* caption, QSize client, int buttonsTop, const char* okText)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      FileName(new QLineEdit(this)),
      OkBtn(new QPushButton(QString::fromUtf8(okText), this)),
      CancelBtn(new QPushButton("Anuluj", this))
{
    setWindowTitle(QString::fromUtf8(caption));
    setModal(true);
    if (parent)
        setFont(parent->font());
    setFixedSize(client);
    const int cancelLeft = client.width() - ButtonGap - ButtonSize.width();
    CancelBtn->setGeometry(QRect(QPoint(cancelLeft, buttonsTop), ButtonSize));
    OkBtn->setGeometry(QRect(QPoint(cancelLeft - ButtonGap - ButtonSize.width(), buttonsTop), ButtonSize));
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TNotebookDlg::ShowModal()
{
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    FileName->setFocus();
    return exec() == QDialog::Accepted ? 1 : 2;
}

void TNotebookDlg::accept()
{
    if (!TNotebookName::Valid(FileName->text())) {
        win::messageBox(TNotebookName::RuleText, TNotebookDocument::Title, win::mbOk | win::mbIconExclamation);
        FileName->setFocus();
        FileName->selectAll();
        return;
    }
    QDialog::accept();
}
