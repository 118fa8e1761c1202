/*
 * Shows the challenges as a grid of icons and reports the choice through FChosen and the dialog's
 * result. Fill must run before exec, since the constructor leaves the list empty. Opening a row
 * and asking for a file both accept the dialog, and only FChosen tells them apart; after a cancel
 * it carries no meaning.
 */
#include "workspace/ui/ChallengesDlg.h"

#include "workspace/challenges/Challenge.h"
#include "workspace/ui/ChallengeView.h"
#include "workspace/ui/PixelFont.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPicture = 112;
constexpr int kTextPixels = 13;

}  // namespace

TChallengesDlg::TChallengesDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("Zadania"));
    List = new QListWidget(this);
    List->setViewMode(QListView::IconMode);
    List->setIconSize(QSize(kPicture, kPicture));
    // A cell is 148 x 168 for a 112 pixel icon: the 56 extra pixels of height hold the wrapped
    // title and the stars.
    List->setGridSize(QSize(kPicture + 36, kPicture + 56));
    List->setResizeMode(QListView::Adjust);
    // Icon mode lets items be dragged about by default; static movement keeps them in their order.
    List->setMovement(QListView::Static);
    List->setWordWrap(true);
    List->setFont(PixelFont(kTextPixels));
    // Space for five columns and two rows: 5 * 148 + 30 = 770 by 2 * 168 + 20 = 356 pixels, the
    // additions leaving some room for frame and scroll bar.
    List->setMinimumSize(5 * (kPicture + 36) + 30, 2 * (kPicture + 56) + 20);
    List->setToolTip(QString::fromUtf8("Wybierz obrazek, który chcesz narysować"));

    OpenBtn = new QPushButton(QString::fromUtf8("Otwórz"), this);
    OpenBtn->setDefault(true);
    FileBtn = new QPushButton(QString::fromUtf8("Z pliku…"), this);
    FileBtn->setToolTip(QString::fromUtf8("Zadanie zapisane przez nauczyciela w pliku"));
    CancelBtn = new QPushButton(QString::fromUtf8("Anuluj"), this);

    // A double click goes through the button, so there is one path that sets FChosen.
    connect(List, &QListWidget::itemActivated, this, [this] { OpenBtn->click(); });
    connect(OpenBtn, &QPushButton::clicked, this, [this] {
        FChosen = List->currentRow();
        // With no current row the dialog stays open; accepting with -1 would be read as the wish
        // for a file.
        if (FChosen >= 0)
            accept();
    });
    connect(FileBtn, &QPushButton::clicked, this, [this] {
        FChosen = -1;
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FileBtn);
    buttons->addStretch();
    buttons->addWidget(OpenBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List, 1);
    layout->addLayout(buttons);
}

void TChallengesDlg::Fill(
    std::span<const TChallenge> challenges, std::span<const QImage> pictures, std::span<const int> stars)
{
    List->clear();
    for (size_t i = 0; i < challenges.size(); ++i) {
        // Stars or pictures shorter than the challenges are allowed: the rest show no stars earned
        // and no icon.
        const int earned = i < stars.size() ? stars[i] : 0;
        // Title and stars go in with one arg call, so a title that itself contains "%3" is not
        // filled with the stars.
        auto* item = new QListWidgetItem(
            QString("%1. %2\n%3").arg(i + 1).arg(challenges[i].Title, TChallengeView::StarsText(earned)),
            List);
        if (i < pictures.size())
            item->setIcon(QIcon(QPixmap::fromImage(pictures[i])));
        item->setToolTip(challenges[i].Goal);
    }
    // The first row is current from the start, so the default button works at once; an empty list
    // keeps -1.
    List->setCurrentRow(0);
    FChosen = -1;
}
