#pragma once

#include <QLabel>
#include <QLineEdit>

// Small builders for the dialogs' labelled edit boxes and pictures.
namespace dialog {

// A label at `labelAt` for an edit box at `edit`.
QLineEdit* LabelledEdit(QWidget* parent, const char* label, QPoint labelAt, QRect edit);
QLabel* Picture(QWidget* parent, QRect geometry, const QImage& image);

}  // namespace dialog
