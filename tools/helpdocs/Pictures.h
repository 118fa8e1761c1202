#pragma once

#include "workspace/glyphs/Glyphs.h"

#include <QImage>
#include <QString>

#include <vector>

namespace helpdocs {

// A picture of a help document: its file name in the document's picture folder (without
// extension), what it shows, and the size the pages show it at.
struct Picture {
    QString name;
    QImage image;
    QSize shown;
};

// The pictures of the workspace's controls, drawn by the same code the window uses: every button
// glyph, the two strips, the numbered colours and the mouse for the camera. Needs a
// QGuiApplication (the glyphs are pixmaps with text).
std::vector<Picture> controlPictures();

// The part of a sheet's picture that holds the drawing, as a square of `side` pixels, smoothly
// scaled: the whole sheet at a small size would leave the drawing too small and its lines too thin
// to see. The sheet's background is the colour of its top left pixel.
Picture drawingPicture(const QString& name, const QImage& sheet, int side);

// A key cap for each key the key table names, as printed on a keyboard ("Shift", "↑", "K").
std::vector<Picture> keyPictures();

// The name under which a key cap is among the key pictures.
QString keyCapName(const QString& cap);

// The name under which a button's glyph is among the control pictures.
QString glyphName(Glyph glyph);

}  // namespace helpdocs
