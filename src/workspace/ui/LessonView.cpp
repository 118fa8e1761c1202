/*
 * Draws a lesson as its TLessonFollow stands, which it only reads. TLessonPart calls Show when a
 * lesson starts and again after a press it follows. The rows and their pictures are made only when
 * the lesson differs from the last one shown; texts, colours and the message are set anew at every
 * call. A click on the end button just goes out as EndClicked, and the view stays as it was until
 * its owner acts.
 */
#include "workspace/ui/LessonView.h"

#include "workspace/lessons/LessonFollow.h"
#include "workspace/lessons/Lessons.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/PixelFont.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kGlyph = 24;
constexpr int kLinePixels = 14;
constexpr int kTitlePixels = 15;
constexpr int kMessagePixels = 15;

const QColor kWaitingInk(150, 150, 155);
const QColor kDoneInk(20, 110, 40);
const QColor kDoneBack(214, 240, 214);
const QColor kWrongInk(170, 20, 20);
const QColor kWrongBack(255, 214, 210);
const QColor kPraiseInk(20, 110, 40);

constexpr const char* kChangedNothingHint
    = "Ten krok niczego nie zmienił, więc w programie strony nie ma po nim linii";

}  // namespace

TLessonView::TLessonView(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);

    Title = new QLabel(this);
    Title->setFont(PixelFont(kTitlePixels, true));
    Title->setWordWrap(true);

    Lines = new QListWidget(this);
    Lines->setIconSize(QSize(kGlyph, kGlyph));
    Lines->setFont(PixelFont(kLinePixels));
    Lines->setSelectionMode(QAbstractItemView::NoSelection);
    Lines->setFocusPolicy(Qt::NoFocus);
    Lines->setSpacing(1);
    Lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lines->setToolTip(QString::fromUtf8("Naciskaj po kolei to, co mówią linie lekcji"));
    Lines->setStatusTip(Lines->toolTip());

    Message = new QLabel(this);
    Message->setFont(PixelFont(kMessagePixels, true));
    Message->setWordWrap(true);
    // Room for two lines is kept even while the message is empty, so the list above does not
    // change its height when a sentence of one or two lines comes or goes.
    Message->setMinimumHeight(2 * QFontMetrics(Message->font()).height());

    EndBtn = new QPushButton(QString::fromUtf8("Zakończ lekcję"), this);
    EndBtn->setFont(PixelFont(kLinePixels));
    EndBtn->setToolTip(QString::fromUtf8("Lekcja się kończy, a panel znowu pokazuje program strony"));
    EndBtn->setStatusTip(EndBtn->toolTip());
    EndBtn->setFocusPolicy(Qt::NoFocus);
    connect(EndBtn, &QPushButton::clicked, this, &TLessonView::EndClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(Title);
    layout->addWidget(Lines, 1);
    layout->addWidget(Message);
    layout->addWidget(EndBtn);
}

void TLessonView::Show(const TLessonFollow& follow)
{
    const int count = static_cast<int>(follow.Lines().size());
    // Lessons are told apart by address, so follow.Lesson() must refer to an element of
    // lessons::all(). The same address gives the number: the third element lies at offset 2 and
    // becomes 3. Starting the same lesson again lays out nothing; the loop below resets its marks.
    if (FShown != &follow.Lesson()) {
        FShown = &follow.Lesson();
        const auto& all = lessons::all();
        const auto number
            = std::find_if(all.begin(), all.end(), [&](const lessons::Lesson& l) { return &l == FShown; })
            - all.begin() + 1;
        Title->setText(
            QString::fromUtf8("Lekcja %1: %2").arg(number).arg(QString::fromUtf8(follow.Lesson().title)));
        Lines->clear();
        for (int line = 0; line < count; ++line) {
            const TAction action = lessons::actionOf(follow.Lines()[static_cast<size_t>(line)]);
            Lines->addItem(new QListWidgetItem(TProgramTexts::LinePicture(action, kGlyph), QString()));
        }
    }
    for (int line = 0; line < count; ++line) {
        QListWidgetItem* item = Lines->item(line);
        item->setText(follow.LineText(line));
        item->setToolTip(follow.ChangedNothing(line) ? QString::fromUtf8(kChangedNothingHint) : QString());
        const bool done = line < follow.Done();
        const bool wrong = follow.WrongAt() == line;
        item->setForeground(done ? kDoneInk : wrong ? kWrongInk : kWaitingInk);
        item->setBackground(done ? kDoneBack : wrong ? kWrongBack : QColor(Qt::transparent));
        QFont font = Lines->font();
        font.setBold(line == follow.Done());
        item->setFont(font);
    }
    // Once the whole lesson is done, Done() equals count and no item has that index, so the last
    // line is kept in view instead. A lesson without lines scrolls nowhere.
    if (follow.Done() < count)
        Lines->scrollToItem(Lines->item(follow.Done()));
    else if (count > 0)
        Lines->scrollToItem(Lines->item(count - 1));

    if (follow.Finished()) {
        Message->setText(TLessonFollow::Praise());
        Message->setStyleSheet(QString("color: %1").arg(kPraiseInk.name()));
    } else if (follow.WrongAt()) {
        Message->setText(follow.WaitsFor());
        Message->setStyleSheet(QString("color: %1").arg(kWrongInk.name()));
    } else {
        Message->clear();
    }
}
