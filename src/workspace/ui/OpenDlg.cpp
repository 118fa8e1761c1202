/*
 * Keeps a list of notebooks and a name field in step, so that accepting always works from the
 * field's text. Fill stores the entries and builds one row for each, in the same order, so a row
 * number is also an index into FListed. Choosing a row writes its name into the field, typing
 * looks for a matching row, and the event filter hands the field's movement keys to the list.
 */
#include "workspace/ui/OpenDlg.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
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
    FileName->installEventFilter(this);

    NotebookList->setGeometry(9, 64, 343, 224);
    NotebookList->setFrameShape(QFrame::NoFrame);
    NotebookList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NotebookList->setIconSize({TNotebookListing::kPictureSize, TNotebookListing::kPictureSize});
    NotebookList->setSpacing(2);
    NotebookList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row -1 means no line is current, as when a typed name matches none, and the field is then
    // left alone.
    connect(NotebookList, &QListWidget::currentRowChanged, this, [this](int row) {
        // A line highlighted because its name was typed leaves the typed name as it is.
        if (row >= 0 && TNotebookListing::RowNamed(FListed, FileName->text()) != row)
            FileName->setText(FListed[row].Name);
    });
    // textEdited fires for the user's typing but not for setText, so a name written by the row
    // handler does not come back here.
    connect(FileName, &QLineEdit::textEdited, this, [this](const QString& typed) {
        NotebookList->setCurrentRow(TNotebookListing::RowNamed(FListed, typed));
    });
    connect(NotebookList, &QListWidget::itemDoubleClicked, this, &TOpenDlg::accept);
}

void TOpenDlg::Fill(const std::vector<TNotebookEntry>& entries, std::span<const QRgb> palette)
{
    NotebookList->clear();
    // FListed must be filled before a row is made current, because the row handler reads the name
    // from it.
    FListed = TNotebookListing::Items(entries, palette);
    for (const TListedNotebook& listed : FListed) {
        auto* item = new QListWidgetItem(listed.Text, NotebookList);
        if (!listed.Picture.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(listed.Picture)));
    }
    // Making row 0 current also puts its name in the field, through the row handler.
    NotebookList->setCurrentRow(FListed.empty() ? -1 : 0);
}

bool TOpenDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The keys that move along the list do so from the name field too, where they would
    // otherwise do nothing: a child who typed a few letters can still step to a line.
    if (watched == FileName && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(NotebookList, event);
            // True stops the key here, so the field does not handle it as well.
            return true;
        default:
            break;
        }
    }
    return TNotebookDlg::eventFilter(watched, event);
}
