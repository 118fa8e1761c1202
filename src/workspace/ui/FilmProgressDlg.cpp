/*
 * Shows a film's progress and reports a wish to cancel without closing itself. The button, Esc and
 * the title bar's close all arrive at reject, which only emits Cancelled, so the box stays up
 * until its owner hides it.
 */
#include "workspace/ui/FilmProgressDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFilmProgressDlg::TFilmProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , Bar(new QProgressBar(this))
    , CancelBtn(new QPushButton(QString::fromUtf8("Anuluj"), this))
    , Text(new QLabel(QString::fromUtf8("Żółw rysuje film…"), this))
{
    setWindowTitle(QString::fromUtf8("Eksportuj film"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    Bar->setMinimumWidth(280);
    layout->addWidget(Bar);
    layout->addWidget(CancelBtn, 0, Qt::AlignRight);
    connect(CancelBtn, &QPushButton::clicked, this, &TFilmProgressDlg::reject);
    setFixedSize(sizeHint());
}

void TFilmProgressDlg::Start(int frames)
{
    // The same box serves one film after another, so the range and the value are set anew.
    Bar->setRange(0, frames);
    Bar->setValue(0);
    show();
    CancelBtn->setFocus();
}

void TFilmProgressDlg::ShowFrame(int frame)
{
    Bar->setValue(frame);
}

void TFilmProgressDlg::reject()
{
    // Only the window ends the film; it hides the box then.
    emit Cancelled();
}
