#include "workspace/ui/OpenDlg.h"

#include "workspace/notebook/NotebookListing.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

TOpenDlg::TOpenDlg(QWidget* parent)
    : TNotebookDlg(parent, "Otwórz zeszyt", {361, 340}, {8, 8, 345, 281}, 302, "OK")
    , NotebookList(new QListWidget(this))
    , ScrollBar1(NotebookList->verticalScrollBar())
{
    auto* nameLabel = new QLabel("Nazwa zeszytu", this);
    nameLabel->move(24, 35);
    nameLabel->adjustSize();
    nameLabel->setBuddy(FileName);
    FileName->setGeometry(184, 32, 121, 21);
    FileName->setMaxLength(16);

    NotebookList->setGeometry(9, 64, 343, 224);
    NotebookList->setFrameShape(QFrame::NoFrame);
    NotebookList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NotebookList->setIconSize({TNotebookListing::kPictureSize, TNotebookListing::kPictureSize});
    NotebookList->setSpacing(2);
    NotebookList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(NotebookList, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { FileName->setText(item->data(Qt::UserRole).toString()); });
    connect(NotebookList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        FileName->setText(item->data(Qt::UserRole).toString());
        accept();
    });
}

void TOpenDlg::Fill(const std::vector<TNotebookEntry>& entries, std::span<const QRgb> palette)
{
    NotebookList->clear();
    for (const TListedNotebook& listed : TNotebookListing::Items(entries, palette)) {
        auto* item = new QListWidgetItem(listed.Text, NotebookList);
        item->setData(Qt::UserRole, listed.Name);
        if (!listed.Picture.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(listed.Picture)));
    }
}
