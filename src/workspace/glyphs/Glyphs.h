#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures on the workspace's buttons, drawn in code so that a child who cannot read yet
// recognises each command by its shape and colour.
enum class Glyph {
    Forward,
    Backward,
    Right,
    Left,
    Circle,
    Square,
    PenDown,
    PenUp,
    Fill,
    Shown,
    Hidden,
    Clear,
    Home,
    Shape,
    NewPage,
    DeletePage,
    PreviousPage,
    NextPage,
    Help,
    Teacher,
    Exit,
    Turtle,
};

class TGlyphs {
public:
    static QPixmap Pixmap(Glyph glyph, int size);
    static QIcon Icon(Glyph glyph, int size);
    // Two pictures in one icon: `off` while the toggle is up, `on` while it is down.
    static QIcon Toggle(Glyph off, Glyph on, int size);
};
