/*
 * Paints button pictures with QPainter and hands them out as pixmaps and icons. Icon and Toggle
 * both go through Pixmap, which prepares a transparent, scaled canvas and calls draw; draw picks
 * the picture by glyph and passes the child's own button pictures on to ownButtonPicture. The
 * helpers share nothing but the painter, so the pen, brush and transform one of them leaves behind
 * are what the next call starts with. Later shapes cover earlier ones, which makes the order of
 * the calls part of each picture.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// Drawn on a 24-unit square and scaled, so every size shares one drawing.
constexpr double kUnit = 24.0;

// Plain RGB values, which need no running application, so they can be built at program start. Many
// outlines are derived from them with darker(), so changing a colour here changes its edge as
// well.
const QColor kGreen(46, 160, 67);
const QColor kDarkGreen(24, 100, 40);
const QColor kBlue(40, 110, 220);
const QColor kRed(220, 50, 50);
const QColor kOrange(240, 150, 30);
const QColor kYellow(250, 210, 40);
const QColor kPaper(255, 255, 250);
const QColor kInk(50, 50, 60);

// The width is in drawing units, not pixels, because the pen is scaled with the painter: the
// default 1.4 comes out about 1.9 pixels wide in a 32-pixel glyph.
QPen outline(const QColor& c, double width = 1.4)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Up and down share one outline and differ only in the heights of tip and tail. The y axis grows
// downward, so the upward arrow has its tip at 2 and its tail at 22; the head's base stays at 12
// either way.
void arrow(QPainter& p, const QColor& c, bool up)
{
    QPainterPath path;
    const double tip = up ? 2 : 22, base = up ? 12 : 12, tail = up ? 22 : 2;
    path.moveTo(12, tip);
    path.lineTo(22, base);
    path.lineTo(16, base);
    path.lineTo(16, tail);
    path.lineTo(8, tail);
    path.lineTo(8, base);
    path.lineTo(2, base);
    path.closeSubpath();
    p.setPen(outline(c.darker(150)));
    p.setBrush(c);
    p.drawPath(path);
}

// Both directions use the same arc and head, mirrored by the start angle, the sign of the span and
// `dir`.
void turnArrow(QPainter& p, bool clockwise)
{
    p.setPen(QPen(kBlue, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // QPainter counts arc angles in sixteenths of a degree, from three o'clock, positive being
    // counterclockwise. Clockwise starts at 0 and runs -270 degrees through the bottom and the
    // left; the other way starts at 180 and runs +270 through the bottom and the right. Both end
    // at twelve o'clock.
    const QRectF arc(4, 5, 16, 16);
    // A three-quarter turn that ends at the top in an arrow head pointing the way it turns.
    p.drawArc(arc, clockwise ? 0 : 180 * 16, clockwise ? -270 * 16 : 270 * 16);
    QPainterPath head;
    // The top of the arc's rectangle: its middle is 4 + 16 / 2 = 12 and its upper edge is 5.
    // Moving the arc means moving this point too, or the head comes off the line.
    const double x = 12, y = 5;
    const double dir = clockwise ? 1 : -1;
    head.moveTo(x + dir * 5, y);
    head.lineTo(x - dir * 1, y - 4.5);
    head.lineTo(x - dir * 1, y + 4.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPath(head);
}

// The upper right corner is cut from (15, 2) to (20, 7), and the two lines drawn last turn the cut
// into a folded corner. The pen and brush stay changed for the caller.
void page(QPainter& p, const QColor& paper = kPaper)
{
    QPainterPath sheet;
    sheet.moveTo(5, 2);
    sheet.lineTo(15, 2);
    sheet.lineTo(20, 7);
    sheet.lineTo(20, 22);
    sheet.lineTo(5, 22);
    sheet.closeSubpath();
    p.setPen(outline(kInk, 1.2));
    p.setBrush(paper);
    p.drawPath(sheet);
    p.drawLine(QPointF(15, 2), QPointF(15, 7));
    p.drawLine(QPointF(15, 7), QPointF(20, 7));
}

// Leaves a thick white pen on the painter on purpose: the page glyphs draw their plus, cross or
// chevron straight after this call without setting a pen. Setting another pen at the end here
// would change all four signs.
void badge(QPainter& p, const QColor& c)
{
    p.setPen(outline(Qt::white, 1));
    p.setBrush(c);
    p.drawEllipse(QPointF(16.5, 16.5), 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// One pencil for both states: touching a red line when down, and raised five units above a dotted
// line when up.
void pencil(QPainter& p, bool down)
{
    const double lift = down ? 0 : -5;
    // The line goes first so that the pencil's point lies over its beginning.
    if (down) {
        p.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 21), QPointF(12, 21));
    }
    // Only the pencil is lifted. The restore takes back the shift, so the dotted line below is
    // drawn at y 21, the same height as the red one.
    p.save();
    p.translate(0, lift);
    QPainterPath body;
    body.moveTo(4, 20);
    body.lineTo(6, 14);
    body.lineTo(17, 3);
    body.lineTo(21, 7);
    body.lineTo(10, 18);
    body.closeSubpath();
    p.setPen(outline(kInk, 1));
    p.setBrush(kYellow);
    p.drawPath(body);
    // The same three lower corners as the body, painted over it as bare wood; the two paths must
    // be changed together.
    QPainterPath tip;
    tip.moveTo(4, 20);
    tip.lineTo(6, 14);
    tip.lineTo(10, 18);
    tip.closeSubpath();
    p.setBrush(QColor(240, 200, 160));
    p.drawPath(tip);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(4.8, 19.2), 1.3, 1.3);
    p.restore();
    if (!down) {
        p.setPen(QPen(kInk, 1.2, Qt::DotLine));
        p.drawLine(QPointF(3, 21), QPointF(14, 21));
    }
}

// A hidden turtle keeps its shape but turns grey and is crossed out in red, so the two states
// differ by more than colour.
void turtle(QPainter& p, bool visible)
{
    const QColor shell = visible ? kGreen : QColor(190, 190, 190);
    const QColor skin = visible ? QColor(120, 200, 90) : QColor(215, 215, 215);
    p.setPen(outline(visible ? kDarkGreen : QColor(150, 150, 150), 1));
    p.setBrush(skin);
    // Legs and head come before the shell, which covers their inner parts: the head reaches down
    // to 6.8 while the shell begins at 5.
    for (const QPointF& leg : {QPointF(6, 8), QPointF(18, 8), QPointF(6, 18), QPointF(18, 18)})
        p.drawEllipse(leg, 2.6, 2.6);
    p.drawEllipse(QPointF(12, 3.8), 3, 3);
    p.setBrush(shell);
    p.drawEllipse(QPointF(12, 13.5), 7.5, 8.5);
    p.setPen(outline(visible ? kDarkGreen : QColor(150, 150, 150), 0.9));
    p.drawLine(QPointF(12, 5.5), QPointF(12, 21.5));
    p.drawLine(QPointF(4.7, 13.5), QPointF(19.3, 13.5));
    if (!visible) {
        p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(21, 21));
    }
}

// A player's triangle pointing right, its left edge at `left`.
void playTriangle(QPainter& p, const QColor& c, double left, double width)
{
    QPainterPath path;
    path.moveTo(left, 4);
    path.lineTo(left + width, 12);
    path.lineTo(left, 20);
    path.closeSubpath();
    p.setPen(outline(c.darker(150)));
    p.setBrush(c);
    p.drawPath(path);
}

// Drawn as two mirrored halves around x = 12, starting and ending at the point on top.
void drop(QPainter& p, const QColor& c)
{
    QPainterPath path;
    path.moveTo(12, 2);
    path.cubicTo(16, 9, 20, 13, 20, 16);
    path.cubicTo(20, 20.5, 16.5, 22.5, 12, 22.5);
    path.cubicTo(7.5, 22.5, 4, 20.5, 4, 16);
    path.cubicTo(4, 13, 8, 9, 12, 2);
    p.setPen(outline(kInk, 1.2));
    p.setBrush(c);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    // Half-transparent white, so the highlight is a lighter shade of whichever colour the drop
    // has.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(8.8, 16), 1.6, 2.4);
}

// Walks round the centre through `points` * 2 corners, outer and inner in turn. Five points give
// ten corners 36 degrees apart; with fewer than one the path stays empty.
QPainterPath star(QPointF centre, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        // Starting at minus a quarter turn puts the first corner straight above the centre, since
        // y grows downward: centre (12, 13) with radius 10.5 gives (12, 2.5).
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF at = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// Draws the pictures that draw() forwards here. A glyph without a case falls to the default and
// leaves the canvas untouched, so a new one needs its label in both switches.
void ownButtonPicture(QPainter& p, Glyph glyph)
{
    switch (glyph) {
    case Glyph::Star:
        p.setPen(outline(kOrange.darker(140)));
        p.setBrush(kYellow);
        p.drawPath(star(QPointF(12, 13), 10.5, 4.5, 5));
        break;
    case Glyph::Heart: {
        QPainterPath heart;
        heart.moveTo(12, 21);
        heart.cubicTo(2, 14, 1, 8, 4, 5);
        heart.cubicTo(7, 2, 11, 3.5, 12, 7);
        heart.cubicTo(13, 3.5, 17, 2, 20, 5);
        heart.cubicTo(23, 8, 22, 14, 12, 21);
        p.setPen(outline(kRed.darker(150)));
        p.setBrush(kRed);
        p.drawPath(heart);
        break;
    }
    case Glyph::House: {
        p.setPen(outline(kInk, 1.2));
        p.setBrush(kYellow);
        p.drawRect(QRectF(5, 11, 14, 10));
        QPainterPath roof;
        roof.moveTo(2.5, 12);
        roof.lineTo(12, 3);
        roof.lineTo(21.5, 12);
        roof.closeSubpath();
        // The roof reaches down to 12, one unit below the top of the wall, and hides that edge. It
        // keeps the wall's ink pen.
        p.setBrush(kRed);
        p.drawPath(roof);
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(10, 15, 4, 6));
        break;
    }
    case Glyph::Flower:
        // Back to front: stem, petals, then the middle.
        p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 13), QPointF(12, 22.5));
        p.setPen(outline(QColor(200, 60, 140), 1));
        p.setBrush(QColor(245, 120, 190));
        for (int i = 0; i < 5; ++i) {
            // Petals stand 72 degrees apart, the first pointing up. At distance 5 with radius 3.4
            // they leave a hole of radius 1.6, which the yellow middle of 2.6 covers.
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            p.drawEllipse(QPointF(12 + 5 * std::cos(a), 9 + 5 * std::sin(a)), 3.4, 3.4);
        }
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(12, 9), 2.6, 2.6);
        break;
    case Glyph::Sun:
        p.setPen(QPen(kOrange, 1.8, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            // Rays run from radius 7.5 to 10.5, clear of the disc's 5.5 and, with their round
            // ends, still inside the square.
            p.drawLine(QPointF(12 + 7.5 * std::cos(a), 12 + 7.5 * std::sin(a)),
                QPointF(12 + 10.5 * std::cos(a), 12 + 10.5 * std::sin(a)));
        }
        p.setPen(outline(kOrange.darker(130)));
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(12, 12), 5.5, 5.5);
        break;
    case Glyph::Tree:
        p.setPen(outline(QColor(100, 60, 30), 1));
        p.setBrush(QColor(150, 90, 40));
        // The trunk starts at 15 and the crown drawn over it reaches down to 17, so no gap shows
        // between them.
        p.drawRect(QRectF(10, 15, 4, 7.5));
        p.setPen(outline(kDarkGreen));
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(12, 9.5), 8, 7.5);
        break;
    default:
        break;
    }
}

// Each case sets the pen and brush it needs and need not put them back, because Pixmap makes a new
// painter for every picture. Only Color and Background read `tint`. There is no default, so a
// compiler that checks switches over enums can point out a glyph with no case.
void draw(QPainter& p, Glyph glyph, const QColor& tint)
{
    switch (glyph) {
    case Glyph::Forward:
        arrow(p, kGreen, true);
        break;
    case Glyph::Backward:
        arrow(p, kOrange, false);
        break;
    case Glyph::Right:
        turnArrow(p, true);
        break;
    case Glyph::Left:
        turnArrow(p, false);
        break;
    case Glyph::Circle:
        p.setPen(QPen(kRed, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        break;
    case Glyph::Square:
        // Square caps and mitred joins keep the corners sharp, unlike the round ones of outline().
        p.setPen(QPen(kBlue, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 4, 16, 16));
        break;
    case Glyph::PenDown:
        pencil(p, true);
        break;
    case Glyph::PenUp:
        pencil(p, false);
        break;
    case Glyph::Fill: {
        // A tipped bucket pouring paint.
        p.save();
        // Moving the origin to the bucket's middle first makes the rotation turn it in place; the
        // rectangles are therefore given around (0, 0).
        p.translate(10, 12);
        p.rotate(-30);
        p.setPen(outline(kInk, 1.2));
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(-6, -6, 12, 12));
        p.setBrush(kBlue);
        p.drawRect(QRectF(-6, -6, 12, 3));
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        // This path hides the drop() function inside these braces.
        QPainterPath drop;
        drop.moveTo(18, 9);
        drop.cubicTo(22, 15, 22, 19, 19, 20);
        drop.cubicTo(16, 19, 16, 15, 18, 9);
        p.drawPath(drop);
        break;
    }
    case Glyph::Shown:
        turtle(p, true);
        break;
    case Glyph::Hidden:
        turtle(p, false);
        break;
    case Glyph::Clear: {
        // An eraser wiping a scribble.
        p.setPen(QPen(kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath scribble;
        scribble.moveTo(2, 20);
        scribble.cubicTo(6, 14, 8, 22, 12, 17);
        p.drawPath(scribble);
        p.save();
        p.translate(15, 10);
        p.rotate(-35);
        p.setPen(outline(kInk, 1));
        p.setBrush(QColor(250, 140, 170));
        p.drawRoundedRect(QRectF(-7, -4, 14, 8), 1.5, 1.5);
        // Covers the left 6 of the eraser's 14 units as its second colour, in the same rotated
        // coordinates.
        p.setBrush(QColor(80, 130, 220));
        p.drawRoundedRect(QRectF(-7, -4, 6, 8), 1.5, 1.5);
        p.restore();
        break;
    }
    case Glyph::Home: {
        QPainterPath roof;
        roof.moveTo(2, 12);
        roof.lineTo(12, 3);
        roof.lineTo(22, 12);
        roof.closeSubpath();
        p.setPen(outline(kInk, 1.2));
        p.setBrush(kRed);
        p.drawPath(roof);
        p.setBrush(kYellow);
        p.drawRect(QRectF(5, 12, 14, 10));
        p.setBrush(QColor(140, 90, 50));
        p.drawRect(QRectF(10, 15, 4, 7));
        break;
    }
    case Glyph::Shape: {
        // Three friends: the characters to choose from.
        const QColor colours[] = {kGreen, kYellow, QColor(110, 200, 120)};
        // The third circle overlaps the other two and is drawn last, so it stands in front.
        const QPointF centres[] = {QPointF(6, 14), QPointF(18, 14), QPointF(12, 9)};
        for (int i = 0; i < 3; ++i) {
            p.setPen(outline(kInk, 1));
            p.setBrush(colours[i]);
            p.drawEllipse(centres[i], 5.5, 5.5);
            p.setBrush(Qt::white);
            p.drawEllipse(centres[i] + QPointF(-1.8, -1), 1.5, 1.5);
            p.drawEllipse(centres[i] + QPointF(1.8, -1), 1.5, 1.5);
        }
        break;
    }
    case Glyph::NewPage:
        page(p);
        badge(p, kGreen);
        // Drawn with the white pen that badge() left, as are the signs of the next three glyphs.
        p.drawLine(QPointF(16.5, 13), QPointF(16.5, 20));
        p.drawLine(QPointF(13, 16.5), QPointF(20, 16.5));
        break;
    case Glyph::DeletePage:
        page(p);
        badge(p, kRed);
        p.drawLine(QPointF(14, 14), QPointF(19, 19));
        p.drawLine(QPointF(19, 14), QPointF(14, 19));
        break;
    case Glyph::PreviousPage:
        page(p);
        badge(p, kBlue);
        p.drawLine(QPointF(18.5, 13.5), QPointF(14.5, 16.5));
        p.drawLine(QPointF(14.5, 16.5), QPointF(18.5, 19.5));
        break;
    case Glyph::NextPage:
        page(p);
        badge(p, kBlue);
        p.drawLine(QPointF(14.5, 13.5), QPointF(18.5, 16.5));
        p.drawLine(QPointF(18.5, 16.5), QPointF(14.5, 19.5));
        break;
    case Glyph::Help: {
        p.setPen(outline(kDarkGreen.darker(120), 1));
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        QFont font;
        font.setBold(true);
        // A pixel size is scaled with the painter like everything else: 15 of 24 units is 20
        // pixels in a 32-pixel glyph.
        font.setPixelSize(15);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, "?");
        break;
    }
    case Glyph::Teacher: {
        // An open book.
        p.setPen(outline(kInk, 1.1));
        p.setBrush(kPaper);
        QPainterPath left, right;
        left.moveTo(12, 6);
        left.cubicTo(8, 4, 4, 4, 2, 5);
        left.lineTo(2, 20);
        left.cubicTo(4, 19, 8, 19, 12, 21);
        left.closeSubpath();
        right.moveTo(12, 6);
        right.cubicTo(16, 4, 20, 4, 22, 5);
        right.lineTo(22, 20);
        right.cubicTo(20, 19, 16, 19, 12, 21);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        p.setPen(QPen(kBlue, 1));
        // Each pair of lines drops half a unit towards the spine, following the curve of the
        // pages.
        for (double y : {9.0, 12.0, 15.0}) {
            p.drawLine(QPointF(4, y), QPointF(10, y + 0.5));
            p.drawLine(QPointF(14, y + 0.5), QPointF(20, y));
        }
        break;
    }
    case Glyph::Exit: {
        // A door with an arrow walking out.
        p.setPen(outline(kInk, 1.2));
        p.setBrush(QColor(170, 110, 60));
        p.drawRect(QRectF(3, 2, 11, 20));
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(11.5, 12), 1.2, 1.2);
        p.setPen(QPen(kRed, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(13, 12), QPointF(21, 12));
        p.drawLine(QPointF(18, 8.5), QPointF(21.5, 12));
        p.drawLine(QPointF(18, 15.5), QPointF(21.5, 12));
        break;
    }
    case Glyph::Turtle:
        turtle(p, true);
        break;
    case Glyph::Program: {
        // A list of steps: the commands' colours before lines of words.
        p.setPen(outline(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(3, 2, 18, 20), 2, 2);
        const QColor marks[] = {kGreen, kBlue, kRed};
        for (int i = 0; i < 3; ++i) {
            // Rows at 7, 12 and 17. The pen is switched twice in each pass, as the mark has no
            // outline and the line needs one.
            const double y = 7 + i * 5;
            p.setPen(Qt::NoPen);
            p.setBrush(marks[i]);
            p.drawRect(QRectF(6, y - 1.5, 3, 3));
            p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(11, y), QPointF(i == 1 ? 16 : 18, y));
        }
        break;
    }
    case Glyph::BigView: {
        // A screen showing the green floor, its four corners pulled outward to the edges.
        p.setPen(outline(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(5, 6, 14, 12), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawRect(QRectF(7, 12, 10, 4.5));
        p.setPen(QPen(kBlue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        for (const QPointF corner :
            {QPointF(1.5, 2.5), QPointF(22.5, 2.5), QPointF(1.5, 21.5), QPointF(22.5, 21.5)}) {
            // Signs that point from the corner to the middle. For (22.5, 2.5) they are -1 and 1:
            // the shaft runs in to (19, 6), and the head's arms end at (18.5, 2.5) and (22.5,
            // 6.5).
            const double dx = corner.x() < 12 ? 1 : -1, dy = corner.y() < 12 ? 1 : -1;
            p.drawLine(corner, corner + QPointF(dx * 3.5, dy * 3.5));
            p.drawPolyline(QList<QPointF>{corner + QPointF(dx * 4, 0), corner, corner + QPointF(0, dy * 4)});
        }
        break;
    }
    case Glyph::Play:
        playTriangle(p, kGreen, 6, 14);
        break;
    case Glyph::Step:
        playTriangle(p, kBlue, 4, 12);
        p.setPen(outline(kBlue.darker(150)));
        p.setBrush(kBlue);
        p.drawRect(QRectF(17, 4, 3.5, 16));
        break;
    case Glyph::Stop:
        p.setPen(outline(kRed.darker(150)));
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(5, 5, 14, 14), 2, 2);
        break;
    case Glyph::Color:
        // An invalid tint, which is what Icon and Toggle pass by leaving it out, falls back to
        // blue.
        drop(p, tint.isValid() ? tint : kBlue);
        break;
    case Glyph::Width:
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The corner radius is half the height in the first two bars, which gives them fully round
        // ends.
        p.drawRoundedRect(QRectF(3, 4, 18, 1.5), 0.75, 0.75);
        p.drawRoundedRect(QRectF(3, 9, 18, 3), 1.5, 1.5);
        p.drawRoundedRect(QRectF(3, 15, 18, 5.5), 2, 2);
        break;
    case Glyph::Background:
        page(p, tint.isValid() ? tint : kPaper);
        break;
    case Glyph::Picture:
        // A framed landscape: sky, sun and a hill.
        p.setPen(outline(kInk, 1.2));
        p.setBrush(QColor(150, 200, 250));
        p.drawRect(QRectF(2, 4, 20, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(16.5, 8.5), 2.5, 2.5);
        {
            QPainterPath hill;
            // The frame's line is 1.2 wide around the edge at 2, so its inner side is at 2.6; the
            // hill's limits of 2.6, 19.4 and 21.4 meet that side without painting over the frame.
            hill.moveTo(2.6, 19.4);
            hill.cubicTo(6, 10, 12, 10, 21.4, 17);
            hill.lineTo(21.4, 19.4);
            hill.closeSubpath();
            p.setBrush(kGreen);
            p.drawPath(hill);
        }
        break;
    case Glyph::MakeButton:
        // A button being made: a rounded key with a green plus on it.
        p.setPen(outline(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(2, 5, 20, 14), 4, 4);
        p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 8.5), QPointF(12, 15.5));
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        break;
    case Glyph::Star:
    case Glyph::Heart:
    case Glyph::House:
    case Glyph::Flower:
    case Glyph::Sun:
    case Glyph::Tree:
        ownButtonPicture(p, glyph);
        break;
    }
}

}  // namespace

// Works for a positive size; zero would give a null pixmap, on which nothing can be painted. Like
// any QPixmap it needs the GUI application to exist.
QPixmap TGlyphs::Pixmap(Glyph glyph, int size, const QColor& tint)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it is cleared before drawing; what the glyph does
    // not cover stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // kUnit is a double, so the division keeps its fraction: 32 pixels give a scale of 1.33, not
    // 1.
    p.scale(size / kUnit, size / kUnit);
    draw(p, glyph, tint);
    return pixmap;
}

// The icon holds this one size, and QIcon does not enlarge pixmaps, so ask for the largest size
// that will be shown.
QIcon TGlyphs::Icon(Glyph glyph, int size)
{
    return QIcon(Pixmap(glyph, size));
}

// Qt picks the picture from the checked state of the button or action, so that must be checkable
// for `on` to appear.
QIcon TGlyphs::Toggle(Glyph off, Glyph on, int size)
{
    QIcon icon;
    icon.addPixmap(Pixmap(off, size), QIcon::Normal, QIcon::Off);
    icon.addPixmap(Pixmap(on, size), QIcon::Normal, QIcon::On);
    return icon;
}
