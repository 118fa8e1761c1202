/*
 * Lays out the panel of a running challenge and turns a verdict into text, colour and the state of
 * the find button. Show fills in the title, goal and picture once per challenge; ShowVerdict then
 * changes only the message and the button after each check. The two buttons decide nothing here:
 * their clicks leave as the view's own signals. StarsText is also the star line of the challenge
 * list.
 */
#include "workspace/ui/ChallengeView.h"

#include "workspace/challenges/ChallengeRun.h"
#include "workspace/ui/PixelFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPicture = 72;
constexpr int kTextPixels = 13;
constexpr int kTitlePixels = 15;

const QColor kPraiseInk(20, 110, 40);
const QColor kDifferenceInk(170, 20, 20);

// The hint serves as both tool tip and status tip, and the caption as the accessible name. Strong
// focus lets the button be reached by Tab as well as by a click.
QPushButton* PanelButton(const char* caption, const char* hint, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setFont(PixelFont(kTextPixels));
    button->setToolTip(QString::fromUtf8(hint));
    button->setStatusTip(button->toolTip());
    button->setAccessibleName(button->text());
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

TChallengeView::TChallengeView(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);

    Title = new QLabel(this);
    Title->setFont(PixelFont(kTitlePixels, true));
    Title->setWordWrap(true);
    Picture = new QLabel(this);
    Picture->setFixedSize(kPicture, kPicture);
    // The pixmap is stretched to the fixed 72 x 72 label without keeping its proportions, so the
    // picture handed to Show should be square.
    Picture->setScaledContents(true);
    Goal = new QLabel(this);
    Goal->setFont(PixelFont(kTextPixels));
    Goal->setWordWrap(true);
    Message = new QLabel(this);
    Message->setFont(PixelFont(kTextPixels, true));
    Message->setWordWrap(true);
    // Room for two lines is held even while the message is empty, so the page's lines below do not
    // jump when a short sentence comes or goes.
    Message->setMinimumHeight(2 * QFontMetrics(Message->font()).height());

    FindBtn = PanelButton("Znajdź różnicę",
        "Żółw rysuje program od początku i staje tam, gdzie pierwszy raz zszedł z obrazka", this);
    EndBtn = PanelButton("Zakończ zadanie", "Zadanie się kończy; rysunek zostaje na stronie", this);
    connect(FindBtn, &QPushButton::clicked, this, &TChallengeView::FindClicked);
    connect(EndBtn, &QPushButton::clicked, this, &TChallengeView::EndClicked);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(Picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(Title);
    texts->addWidget(Goal);
    // The stretch of 1 gives all spare width to the texts; the picture keeps its size.
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(FindBtn);
    buttons->addWidget(EndBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(Message);
    layout->addLayout(buttons);
}

void TChallengeView::Show(const TChallenge& challenge, const QImage& picture)
{
    Title->setText(challenge.Title);
    Goal->setText(challenge.Goal);
    Picture->setPixmap(QPixmap::fromImage(picture));
    // The last challenge's verdict must not stand under the new title; the message stays empty
    // until the next ShowVerdict.
    Message->clear();
}

QString TChallengeView::StarsText(int stars)
{
    constexpr int kMost = 3;
    // Two stars give ★★☆ and none gives ☆☆☆. The max keeps the count of empty stars from going
    // negative if more than three are ever passed.
    return QString(stars, QChar(0x2605)) + QString(std::max(0, kMost - stars), QChar(0x2606));
}

QString TChallengeView::Praise(int stars)
{
    return QString::fromUtf8("Brawo! Taki sam obrazek! %1").arg(StarsText(stars));
}

void TChallengeView::ShowVerdict(const TChallengeVerdict& verdict)
{
    // The label's own palette is taken and one colour changed, so its other colours stay as they
    // were.
    QPalette palette = Message->palette();
    palette.setColor(QPalette::WindowText, verdict.Passed ? kPraiseInk : kDifferenceInk);
    Message->setPalette(palette);
    if (verdict.Passed)
        Message->setText(Praise(verdict.Stars));
    else
        Message->setText(verdict.Difference ? verdict.Difference->Sentence : QString());
    // There is something to replay only when the check failed and named a difference; a failed
    // verdict without one shows an empty message and a disabled button.
    FindBtn->setEnabled(!verdict.Passed && verdict.Difference.has_value());
}
