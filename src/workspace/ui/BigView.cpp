#include "BigView.h"

#include "workspace/program/ProgramOutline.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/FittedText.h"
#include "workspace/ui/PixelFont.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace {

const QColor kPaper(255, 255, 250);
const QColor kInk(30, 30, 40);
const QColor kGreyInk(160, 160, 165);
const QColor kRunning(255, 236, 140);
const QColor kFiguresBack(40, 44, 52);
const QColor kFiguresInk(255, 255, 255);

}  // namespace

TBigView::TBigView(QWidget* parent)
    : QWidget(parent)
    , Lines(new QListWidget(this))
    , Page(new QLabel(this))
    , X(new QLabel(this))
    , Y(new QLabel(this))
    , Heading(new QLabel(this))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFiguresBack);
    setPalette(palette);

    // Shown, never chosen: the keyboard stays with the window's controls.
    Lines->setFocusPolicy(Qt::NoFocus);
    Lines->setSelectionMode(QAbstractItemView::NoSelection);
    Lines->setFrameShape(QFrame::NoFrame);
    Lines->setWordWrap(true);
    Lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette paper = Lines->palette();
    paper.setColor(QPalette::Base, kPaper);
    paper.setColor(QPalette::Text, kInk);
    Lines->setPalette(paper);
    for (QLabel* figure : {Page, X, Y, Heading}) {
        figure->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPalette ink = figure->palette();
        ink.setColor(QPalette::WindowText, kFiguresInk);
        figure->setPalette(ink);
    }
    ShowFigures(TWorkspaceTexts::InitialPanels());
}

void TBigView::Place(const TBigViewLayout& layout)
{
    Lines->setGeometry(layout.Lines);
    Lines->setFont(PixelFont(layout.LinePixels));
    FGlyphPixels = layout.LinePixels * 4 / 3;
    Lines->setIconSize(QSize(FGlyphPixels, FGlyphPixels));
    Lines->setSpacing(layout.LinePixels / 6);
    // Four figures share the row under the view, the page's a little wider for its word.
    const QRect row = layout.Figures.adjusted(layout.FigurePixels / 2, 0, 0, 0);
    const int unit = row.width() / 9;
    const int widths[4] = {3 * unit, 2 * unit, 2 * unit, row.width() - 7 * unit};
    int left = row.left();
    QLabel* figures[4] = {Page, X, Y, Heading};
    for (int i = 0; i < 4; ++i) {
        figures[i]->setGeometry(left, row.top(), widths[i], row.height());
        left += widths[i];
    }
    FFigurePixels = layout.FigurePixels;
    FitFigures();
}

void TBigView::ShowLines(std::span<const TAction> actions, int cursor, int running)
{
    // A program is a lesson's few dozen lines and changes once per press: made anew each time.
    // Repeats stay closed, one row each, as the back of the room reads them best.
    Lines->setUpdatesEnabled(false);
    Lines->clear();
    const int shown = running >= 0 ? running : cursor - 1;
    QListWidgetItem* kept = nullptr;
    for (const TOutlineNode& node : TProgramOutline::Outline(actions, cursor)) {
        auto* line = new QListWidgetItem(
            QIcon(TProgramTexts::LinePicture(actions[static_cast<size_t>(node.First)], FGlyphPixels)),
            QString("%1. %2").arg(node.First + 1).arg(TProgramOutline::Words(node, actions)), Lines);
        line->setForeground(node.First < cursor ? kInk : kGreyInk);
        const bool holds = shown >= node.First && shown < node.End();
        if (holds && running >= 0)
            line->setBackground(kRunning);
        kept = holds ? line : kept;
    }
    if (kept)
        Lines->scrollToItem(kept, QAbstractItemView::PositionAtCenter);
    Lines->setUpdatesEnabled(true);
}

void TBigView::ShowFigures(const TStatusPanels& panels)
{
    Page->setText(QString::fromUtf8("Strona ") + panels.Page);
    X->setText(panels.X);
    Y->setText(panels.Y);
    Heading->setText(panels.Heading);
    FitFigures();
}

void TBigView::FitFigures()
{
    // A figure longer than its room (the heading after a few whole turns, "K = 360.0") is set
    // smaller rather than cut off by the program's column.
    for (QLabel* figure : {Page, X, Y, Heading})
        FitLabelText(figure, PixelFont(FFigurePixels, true));
}
