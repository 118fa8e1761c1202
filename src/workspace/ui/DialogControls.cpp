/*
 * Builds the dialogs' labels, edit boxes and pictures as children of the given widget, which
 * deletes them with itself.
 */
#include "workspace/ui/DialogControls.h"

#include <QPixmap>

QLineEdit* TDialogControls::LabelledEdit(QWidget* parent, const char* label, QPoint labelAt, QRect edit)
{
    auto* text = new QLabel(QString::fromUtf8(label), parent);
    text->move(labelAt);
    text->adjustSize();
    auto* box = new QLineEdit(parent);
    box->setGeometry(edit);
    // Through the buddy link, a mnemonic in the label would move the focus to its box.
    text->setBuddy(box);
    return box;
}

QLabel* TDialogControls::Picture(QWidget* parent, QRect geometry, const QImage& image)
{
    auto* picture = new QLabel(parent);
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap::fromImage(image));
    return picture;
}
