#pragma once

#include <QFrame>

// Marks on a form the rectangle the 3D view will cover: a lowered box until the render window
// lies over it.
class TDXViewport : public QFrame {
public:
    explicit TDXViewport(QWidget* parent = nullptr);
};
