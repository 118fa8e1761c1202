/*
 * Makes the pictures for the help documents as images in memory, each paired with a name and the
 * size it is shown at. One table ties button glyphs to names: controlPictures() walks it to render
 * the glyphs, and glyphName() looks in it when text has to refer to one, so both sides agree. Key
 * caps work the same way through keyCapName(), which names the picture and also serves as the test
 * for duplicates. Strips, colours, mouse and notebook are added under fixed names, while
 * drawingPicture() stands apart and crops a finished sheet to its drawing.
 */
#include "Pictures.h"

#include "workspace/controls/KeyTable.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace helpdocs {

namespace {

constexpr int kGlyphSize = 40;
constexpr int kStripScale = 3;

// Each name is both the picture's file name and the word used in step markers, so it must be
// unique and stay fit for a file name. The array size is written out: extra rows do not compile,
// but a removed row with the size left at 32 leaves an empty entry whose name is a null pointer.
const std::array<std::pair<Glyph, const char*>, 32> kGlyphNames{{
    {Glyph::Forward, "naprzod"},
    {Glyph::Backward, "do-tylu"},
    {Glyph::Right, "w-prawo"},
    {Glyph::Left, "w-lewo"},
    {Glyph::Circle, "okrag"},
    {Glyph::Square, "kwadrat"},
    {Glyph::PenDown, "pisak-opuszczony"},
    {Glyph::PenUp, "pisak-podniesiony"},
    {Glyph::Fill, "wypelnij"},
    {Glyph::Shown, "postac-widoczna"},
    {Glyph::Hidden, "postac-ukryta"},
    {Glyph::Clear, "wyczysc"},
    {Glyph::Home, "wroc"},
    {Glyph::Shape, "postac"},
    {Glyph::NewPage, "dodaj-strone"},
    {Glyph::DeletePage, "usun-strone"},
    {Glyph::PreviousPage, "poprzednia-strona"},
    {Glyph::NextPage, "nastepna-strona"},
    {Glyph::Help, "pomoc"},
    {Glyph::Teacher, "nauczyciel"},
    {Glyph::Exit, "koniec"},
    {Glyph::Turtle, "zolw"},
    {Glyph::Program, "program"},
    {Glyph::Play, "odtworz"},
    {Glyph::Step, "krok"},
    {Glyph::Stop, "zatrzymaj"},
    {Glyph::BigView, "duzy-widok"},
    {Glyph::Color, "kolor"},
    {Glyph::Width, "grubosc"},
    {Glyph::Background, "kolor-tla"},
    {Glyph::Picture, "obrazek"},
    {Glyph::Star, "gwiazdka"},
}};

// Fast transformation copies pixels without blending, so at scale 3 each strip pixel becomes a
// sharp 3 by 3 block.
Picture scaled(const char* name, const QImage& image, int scale)
{
    const QSize size = image.size() * scale;
    return {name, image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), size};
}

// The sixteen colours with the numbers a child types in the pen and screen settings.
Picture numberedColors()
{
    constexpr int cellWidth = 44, cellHeight = 34;
    // The extra pixel in each direction closes the grid: cells are one pixel smaller than their
    // pitch, and the black fill shows through between them as lines.
    QImage image(8 * cellWidth + 1, 2 * cellHeight + 1, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    QFont font;
    font.setBold(true);
    font.setPixelSize(16);
    p.setFont(font);
    for (int number = 0; number < TSheetPalette::kColorCount; ++number) {
        // Eight colours to a row. Number 9 falls in column 1 of row 1, so its cell starts at x =
        // 45, y = 35.
        const QRect cell(
            number % 8 * cellWidth + 1, number / 8 * cellHeight + 1, cellWidth - 1, cellHeight - 1);
        const QColor color = QColor::fromRgb(TSheetPalette::ColorOfNumber(number));
        p.fillRect(cell, color);
        // The digit is black on light cells and white on dark ones, so that it can be read on each
        // colour.
        p.setPen(color.lightness() > 120 ? Qt::black : Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::number(number));
    }
    return {"kolory-numery", image, image.size()};
}

// A mouse seen from above with one button pressed, and an arrow for what dragging with it does.
Picture mouse(const char* name, bool leftButton)
{
    QImage image(150, 130, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(50, 50, 60), pressed(240, 150, 30), body(235, 235, 240);
    p.setPen(QPen(ink, 2.5));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(15, 10, 70, 110), 32, 32);
    // The two buttons are mirror images about x = 50, and both lie over the body's rounded top, so
    // they are drawn after it.
    QPainterPath leftKey, rightKey;
    leftKey.moveTo(50, 12);
    leftKey.cubicTo(30, 12, 17, 25, 17, 45);
    leftKey.lineTo(50, 45);
    leftKey.closeSubpath();
    rightKey.moveTo(50, 12);
    rightKey.cubicTo(70, 12, 83, 25, 83, 45);
    rightKey.lineTo(50, 45);
    rightKey.closeSubpath();
    p.setBrush(leftButton ? pressed : body);
    p.drawPath(leftKey);
    p.setBrush(leftButton ? body : pressed);
    p.drawPath(rightKey);

    p.setPen(QPen(QColor(40, 110, 220), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (leftButton) {
        // Turning: a circle of arrow around, clockwise, with its head where it ends.
        const QPointF centre(117.5, 62.5);
        // Degrees as Qt counts them: from three o'clock, with positive spans going anticlockwise.
        // Starting at 210 and going -290 ends at -80, just right of the bottom. drawArc takes
        // sixteenths of a degree, hence the factor 16 below.
        const double radius = 21.0, start = 210.0, span = -290.0;
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), int(start * 16),
            int(span * 16));
        const double end = qDegreesToRadians(start + span);
        // The sine is negated because y grows downwards in the image. For the end at -80 degrees
        // this gives a tip about 3.6 pixels right of the centre and 20.7 below it.
        const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
        const QPointF ahead(std::sin(end), std::cos(end));  // the way a clockwise arc goes on
        // The direction of travel turned by a quarter, which gives the two back corners of the
        // arrow head.
        const QPointF side(-ahead.y(), ahead.x());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 220));
        p.drawPolygon(QPolygonF({tip + ahead * 9, tip + side * 8, tip - side * 8}));
    } else {
        // Pulling: an arrow towards and away.
        p.drawLine(QPointF(117, 25), QPointF(117, 105));
        for (double tip : {25.0, 105.0}) {
            // The barbs start 12 pixels inside the shaft at either end: at 37 for the upper tip
            // and at 93 for the lower, so the heads point apart.
            const double back = tip < 60 ? tip + 12 : tip - 12;
            p.drawLine(QPointF(117, tip), QPointF(107, back));
            p.drawLine(QPointF(117, tip), QPointF(127, back));
        }
    }
    return {name, image, image.size()};
}

// A key cap seen from above: a light top on a darker rim, the key's name in bold. Drawn at twice
// the size it is shown at, so that it prints sharp.
Picture keyCap(const QString& cap)
{
    constexpr int kScale = 2, kHeight = 34;
    QFont font("DejaVu Sans");
    font.setBold(true);
    // A single character, such as a letter or an arrow, gets a larger font than a word like
    // "Shift".
    font.setPixelSize(cap.size() == 1 ? 17 * kScale : 12 * kScale);
    const int text = QFontMetrics(font).horizontalAdvance(cap);
    // The text is measured in the doubled image, so it is halved before the margin is added. A
    // word 60 pixels wide gives a cap shown 46 wide and drawn 92 wide. The lower limit keeps short
    // caps square.
    const QSize shown(std::max(kHeight, text / kScale + 16), kHeight);
    QImage image(shown * kScale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(image.rect()).adjusted(kScale, kScale, -kScale, -kScale);
    p.setPen(QPen(QColor(60, 60, 70), 1.5 * kScale));
    p.setBrush(QColor(200, 203, 210));
    p.drawRoundedRect(outer, 6 * kScale, 6 * kScale);
    // The margin is wider at the bottom (12 image pixels against 4 at the top), which leaves the
    // rim visible there like the front of a key.
    const QRectF top = outer.adjusted(3 * kScale, 2 * kScale, -3 * kScale, -6 * kScale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 252));
    p.drawRoundedRect(top, 4 * kScale, 4 * kScale);
    p.setPen(QColor(30, 30, 40));
    p.setFont(font);
    p.drawText(top, Qt::AlignCenter, cap);
    return {keyCapName(cap), image, shown};
}

// A notebook with a back arrow over it: saving, opening and undoing in a list of contents.
Picture notebook()
{
    QImage image(kGlyphSize, kGlyphSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 60), 1.5));
    p.setBrush(QColor(255, 253, 245));
    // Painted from back to front: the page behind, the green cover, then the rings over the
    // cover's left edge, and the white arrow last.
    p.drawRect(QRectF(9.5, 5.5, 26, 31));
    p.setBrush(QColor(46, 125, 50));
    p.drawRect(QRectF(6.5, 3.5, 26, 31));
    p.setBrush(QColor(255, 253, 245));
    for (int ring = 0; ring < 4; ++ring)
        p.drawEllipse(QPointF(6.5, 8.5 + 7.5 * ring), 2.5, 2.5);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(12, 12, 15, 14), -90 * 16, 240 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(10, 19), QPointF(18, 15), QPointF(17, 23)}));
    return {"zeszyt", image, image.size()};
}

}  // namespace

// Gives an empty name for a glyph that the table does not hold.
QString glyphName(Glyph glyph)
{
    for (const auto& [g, name] : kGlyphNames)
        if (g == glyph)
            return name;
    return {};
}

// Symbols get a word in place of a character that is awkward in a file name; other caps are just
// lowercased, so "Shift" becomes "klawisz-shift". The minus in the table is the typographic sign,
// and an ASCII hyphen would not match it.
QString keyCapName(const QString& cap)
{
    static const std::array<std::pair<const char*, const char*>, 6> kNames{{
        {"↑", "gora"},
        {"↓", "dol"},
        {"←", "lewo"},
        {"→", "prawo"},
        {"+", "plus"},
        {"−", "minus"},
    }};
    for (const auto& [shown, name] : kNames)
        if (cap == QString::fromUtf8(shown))
            return QString("klawisz-") + name;
    return "klawisz-" + cap.toLower();
}

std::vector<Picture> keyPictures()
{
    std::vector<Picture> pictures;
    // Keys can share a cap, so a cap is drawn only if no earlier picture has its name. Comparing
    // names and not caps also merges caps that differ only in letter case.
    for (const TKeyEntry& key : TKeyTable::Keys())
        for (const QString& cap : TKeyTable::Caps(key))
            if (std::ranges::none_of(pictures, [&](const Picture& p) { return p.name == keyCapName(cap); }))
                pictures.push_back(keyCap(cap));
    return pictures;
}

Picture drawingPicture(const QString& name, const QImage& sheet, int side)
{
    const QImage rgb = sheet.convertToFormat(QImage::Format_RGB32);
    const QRgb background = rgb.pixel(0, 0);
    // Grows to the bounding box of the pixels that differ from the background. It starts null, and
    // uniting a null rectangle with another gives the other one.
    QRect drawn;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    // The square holds the longer side of the drawing plus 16 pixels, but never less than side / 2
    // + 16, so a tiny drawing is not blown up. For side 96, a drawing of 100 by 60 gives a cut of
    // 116, and a single dot gives 64, enlarged 1.5 times.
    const int cut = std::min(rgb.width(), std::max({drawn.width(), drawn.height(), side / 2}) + 16);
    QRect square(0, 0, cut, cut);
    square.moveCenter(drawn.center());
    // Pushes the square back inside the sheet when the drawing lies near an edge. The cut is
    // limited by the width alone, so the height must not be less than the cut. A blank sheet ends
    // up with its top left corner.
    square.moveTo(
        std::clamp(square.left(), 0, rgb.width() - cut), std::clamp(square.top(), 0, rgb.height() - cut));
    const QSize size(side, side);
    return {name, rgb.copy(square).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation), size};
}

std::vector<Picture> controlPictures()
{
    std::vector<Picture> pictures;
    for (const auto& [glyph, name] : kGlyphNames)
        pictures.push_back({name, TGlyphs::Pixmap(glyph, kGlyphSize).toImage(), {kGlyphSize, kGlyphSize}});
    pictures.push_back(scaled("pasek-kolorow", TStripPictures::ColorStrip(), kStripScale));
    pictures.push_back(scaled("pasek-grubosci", TStripPictures::WidthStrip(), kStripScale));
    pictures.push_back(numberedColors());
    pictures.push_back(notebook());
    pictures.push_back(mouse("mysz-lewy", true));
    pictures.push_back(mouse("mysz-prawy", false));
    // The camera's sign in a list of contents, as small as a button.
    const QImage small
        = pictures.back().image.scaled(kGlyphSize, kGlyphSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pictures.push_back({"mysz-mala", small, small.size()});
    return pictures;
}

}  // namespace helpdocs
