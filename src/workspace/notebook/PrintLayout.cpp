#include "workspace/notebook/PrintLayout.h"

#include "workspace/program/ProgramTexts.h"

#include <QFontMetrics>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

// The sizes of a program's table in the device's units, from the font it is printed in: a
// line's number, glyph and words side by side, the words of the longest line but never wider
// than the column allows, so that a picture always keeps most of the paper.
struct TTable {
    int Number;
    int Glyph;
    int Gap;
    int Indent;  // an own button's lines under it
    int Words;
    int Row;
    int Heading;

    int Column() const { return Number + Glyph + Words + 3 * Gap; }
};

// A row of the table: a numbered line of the program, or a line an own button runs, under it.
struct TRow {
    const TAction* Line;
    size_t Number;  // 1-based; 0 for a button's line
};

std::vector<TRow> Rows(std::span<const TAction> program)
{
    std::vector<TRow> rows;
    rows.reserve(program.size());
    for (size_t i = 0; i < program.size(); ++i) {
        rows.push_back({&program[i], i + 1});
        for (const TAction& line : TProgramTexts::ButtonLines(program[i]))
            rows.push_back({&line, 0});
    }
    return rows;
}

constexpr double kMostOfThePaper = 0.4;  // the widest a column gets, of the paper's width
const QColor kRule(200, 200, 205);

TTable Measure(const QFontMetrics& metrics, QRect paper, std::span<const TRow> rows, size_t lines)
{
    TTable table{};
    table.Gap = std::max(1, metrics.height() / 2);
    table.Number = metrics.horizontalAdvance(QString("%1.").arg(lines));
    table.Glyph = metrics.height() * 4 / 3;
    table.Indent = table.Glyph * 2 / 3;
    table.Row = table.Glyph + metrics.height() / 3;
    table.Heading = table.Row;
    int words = 0;
    for (const TRow& row : rows)
        words = std::max(words,
            metrics.horizontalAdvance(TProgramTexts::Line(*row.Line)) + (row.Number ? 0 : table.Indent));
    const int room
        = static_cast<int>(paper.width() * kMostOfThePaper) - table.Number - table.Glyph - 3 * table.Gap;
    table.Words = std::max(1, std::min(words, room));
    return table;
}

// The lines' glyphs, drawn once per glyph and colour: a PDF then keeps each picture once.
class TLinePictures {
public:
    explicit TLinePictures(int size)
        : FSize(size)
    {
    }

    const QPixmap& Of(const TAction& action)
    {
        const QColor tint = TProgramTexts::LineTint(action);
        const QString key = QString("%1/%2")
                                .arg(static_cast<int>(TProgramTexts::LineGlyph(action)))
                                .arg(tint.isValid() ? tint.rgba() : 0u);
        auto found = FPictures.find(key);
        if (found == FPictures.end())
            found = FPictures.insert(key, TProgramTexts::LinePicture(action, FSize));
        return *found;
    }

private:
    int FSize;
    QHash<QString, QPixmap> FPictures;
};

// Rows from `first` on, under a heading, top to bottom in columns from the area's left; at
// least one row, in at least one column. Returns how many it drew.
size_t DrawColumns(QPainter& painter, const TTable& table, QRect area, const QString& heading,
    std::span<const TRow> program, size_t first)
{
    QFont bold = painter.font();
    bold.setBold(true);
    const QFont plain = painter.font();
    painter.save();
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), area.top(), area.width(), table.Heading),
        Qt::AlignLeft | Qt::AlignVCenter, heading);
    painter.setFont(plain);
    const QFontMetrics metrics(plain, painter.device());
    TLinePictures pictures(table.Glyph);
    const int rows = std::max(1, (area.height() - table.Heading) / table.Row);
    const int columns = std::max(1, (area.width() + table.Gap) / (table.Column() + table.Gap));
    size_t line = first;
    for (int column = 0; column < columns && line < program.size(); ++column) {
        const int left = area.left() + column * (table.Column() + table.Gap);
        for (int row = 0; row < rows && line < program.size(); ++row, ++line) {
            const int top = area.top() + table.Heading + row * table.Row;
            painter.setPen(kRule);
            painter.drawLine(left, top, left + table.Column() - 1, top);
            painter.setPen(Qt::black);
            const TRow& printed = program[line];
            if (printed.Number)
                painter.drawText(QRect(left, top, table.Number, table.Row), Qt::AlignRight | Qt::AlignVCenter,
                    QString("%1.").arg(printed.Number));
            const int indent = printed.Number ? 0 : table.Indent;
            const int glyphLeft = left + table.Number + table.Gap + indent;
            painter.drawPixmap(glyphLeft, top + (table.Row - table.Glyph) / 2, pictures.Of(*printed.Line));
            const int wordsLeft = glyphLeft + table.Glyph + table.Gap;
            const int room = table.Words + table.Gap - indent;
            painter.drawText(QRect(wordsLeft, top, room, table.Row), Qt::AlignLeft | Qt::AlignVCenter,
                metrics.elidedText(TProgramTexts::Line(*printed.Line), Qt::ElideRight, room));
        }
    }
    painter.restore();
    return line - first;
}

}  // namespace

TPrintLayout::TPlacement TPrintLayout::Place(QRect paper, QSize picture, int captionHeight)
{
    const int scale = std::max(1,
        std::min(paper.width() / std::max(1, picture.width()),
            (paper.height() - captionHeight) / std::max(1, picture.height())));
    const QSize size = picture * scale;
    const QRect placed(QPoint(paper.left() + (paper.width() - size.width()) / 2, paper.top()), size);
    return {placed, QRect(paper.left(), placed.bottom() + 1, paper.width(), captionHeight)};
}

QString TPrintLayout::Caption(const QString& notebookName, int number)
{
    const QString page = QString::fromUtf8("strona %1").arg(number);
    return notebookName.isEmpty() ? page : QString::fromUtf8("Zeszyt %1, ").arg(notebookName) + page;
}

size_t TPrintLayout::DrawPage(QPainter& painter, QRect paper, const QImage& picture, const QString& caption,
    std::span<const TAction> program)
{
    const QFontMetrics metrics(painter.font(), painter.device());
    const int captionHeight = metrics.height() * 2;
    TPlacement place = Place(paper, picture.size(), captionHeight);
    std::optional<TTable> table;
    const std::vector<TRow> rows = Rows(program);
    if (!program.empty()) {
        // The picture at the left edge, its whole factor in the room the table leaves.
        table = Measure(metrics, paper, rows, program.size());
        const QRect room = paper.adjusted(0, 0, -(table->Column() + 2 * table->Gap), 0);
        place = Place(room, picture.size(), captionHeight);
        place.Picture.moveLeft(paper.left());
        place.Caption = QRect(paper.left(), place.Caption.top(), place.Picture.width(), captionHeight);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A PDF would otherwise keep the picture as a JPEG, whose blocks smear the pixels' edges.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(place.Picture, picture);
    painter.setPen(Qt::black);
    painter.drawText(place.Caption, Qt::AlignCenter, caption);
    if (!table)
        return 0;
    const int left = place.Picture.right() + 1 + 2 * table->Gap;
    return DrawColumns(painter, *table, QRect(left, paper.top(), paper.right() + 1 - left, paper.height()),
        QString::fromUtf8("Program"), rows, 0);
}

size_t TPrintLayout::DrawProgramSheet(
    QPainter& painter, QRect paper, const QString& caption, std::span<const TAction> program, size_t first)
{
    const std::vector<TRow> rows = Rows(program);
    const TTable table = Measure(QFontMetrics(painter.font(), painter.device()), paper, rows, program.size());
    return DrawColumns(
        painter, table, paper, QString::fromUtf8("%1 – program, ciąg dalszy").arg(caption), rows, first);
}

size_t TPrintLayout::RowCount(std::span<const TAction> program)
{
    return Rows(program).size();
}

bool TPrintLayout::Print(QPagedPaintDevice& device, const QString& notebookName,
    const std::vector<TPagePicture>& pages, std::span<const std::vector<TAction>> programs)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect paper(0, 0, device.width(), device.height());
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        const QString caption = Caption(notebookName, pages[i].Number);
        const std::span<const TAction> program
            = i < programs.size() ? std::span(programs[i]) : std::span<const TAction>();
        const size_t rows = RowCount(program);
        size_t printed = DrawPage(painter, paper, pages[i].Picture, caption, program);
        while (printed < rows) {
            if (!device.newPage())
                return false;
            printed += DrawProgramSheet(painter, paper, caption, program, printed);
        }
    }
    return painter.end();
}
