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
    // The page's program: the panel's button and its three players.
    Program,
    Play,
    Step,
    Stop,
    // "Duży widok": a screen with its corners pulled outward.
    BigView,
    // Lines of a program made by the strips, the background picture and the dialogs.
    Color,  // a drop of paint, in the tint
    Width,
    Background,  // a sheet in the tint
    Picture,
    // The child's own buttons: "Zrób przycisk", then the pictures a button may wear.
    MakeButton,
    Star,
    Heart,
    House,
    Flower,
    Sun,
    Tree,
};

class TGlyphs {
public:
    // `tint` paints the glyphs that show a colour (Color, Background); the others ignore it,
    // as do those when it is invalid and they keep their own.
    static QPixmap Pixmap(Glyph glyph, int size, const QColor& tint = QColor());
    static QIcon Icon(Glyph glyph, int size);
    // Two pictures in one icon: `off` while the toggle is up, `on` while it is down.
    static QIcon Toggle(Glyph off, Glyph on, int size);
};
