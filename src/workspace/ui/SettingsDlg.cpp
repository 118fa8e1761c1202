#include "workspace/ui/SettingsDlg.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kButtonSize(75, 25);
constexpr int kButtonGap = 8;

}  // namespace

TSettingsDlg::TSettingsDlg(
    QWidget* parent, const char* caption, QSize client, QRect bevel, int buttonsTop, const char* okText)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , OkBtn(new QPushButton(QString::fromUtf8(okText), this))
    , CancelBtn(new QPushButton("Anuluj", this))
    , Bevel(new QFrame(this))
{
    setWindowTitle(QString::fromUtf8(caption));
    setModal(true);
    if (parent)
        setFont(parent->font());
    setFixedSize(client);
    Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel->setGeometry(bevel);
    Bevel->setVisible(!bevel.isEmpty());
    Bevel->lower();

    const int cancelLeft = client.width() - kButtonGap - kButtonSize.width();
    CancelBtn->setGeometry(QRect(QPoint(cancelLeft, buttonsTop), kButtonSize));
    OkBtn->setGeometry(QRect(QPoint(cancelLeft - kButtonGap - kButtonSize.width(), buttonsTop), kButtonSize));
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TSettingsDlg::ShowModal()
{
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    return exec() == QDialog::Accepted ? 1 : 2;
}
