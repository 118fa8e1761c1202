/*
 * A frameless bar that stays on top of other windows; the position is kept only in the
 * QProgressBar, which Advance moves and Position reads back.
 */
#include "ProgressForm.h"

#include <QApplication>
#include <QProgressBar>

TProgressForm::TProgressForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(400, 18);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setGeometry(0, 0, 400, 18);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setCursor(Qt::ForbiddenCursor);
}

void TProgressForm::Advance(int by)
{
    // QProgressBar ignores a value outside 0 to 100: at 95, a step of 10 leaves it at 95.
    ProgressBar->setValue(ProgressBar->value() + by);
    // Draws at once, so the bar moves even while the caller keeps the event loop from running.
    ProgressBar->repaint();
}

int TProgressForm::Position() const
{
    return ProgressBar->value();
}
