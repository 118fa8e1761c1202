#pragma once

#include <QLabel>
#include <QLineEdit>

// Small builders for the dialogs' labelled edit boxes and pictures.
class TDialogControls {
public:
    // A label at `labelAt` for an edit box at `edit`.
    static QLineEdit* LabelledEdit(QWidget* parent, const char* label, QPoint labelAt, QRect edit);
    static QLabel* Picture(QWidget* parent, QRect geometry, const QImage& image);
};
