/*
 * Builds a title line with the make button above a four-column grid of the child's buttons, and
 * turns clicks into signals carrying a button's index. ShowButtons keeps a copy of the list it
 * drew; that copy decides whether a later call rebuilds the grid and, through SetCanMake, whether
 * there is room for another button. Nothing here changes the list itself: a rename or removal
 * shows only once ShowButtons is called with the changed one.
 */
#include "workspace/ui/OwnButtonsRow.h"

#include "workspace/glyphs/Glyphs.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/PixelFont.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kGlyph = 24;
constexpr int kColumns = 4;
constexpr int kTitlePixels = 15;

}  // namespace

TOwnButtonsRow::TOwnButtonsRow(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    Title = new QLabel(QString::fromUtf8("Moje przyciski"), this);
    Title->setFont(PixelFont(kTitlePixels, true));

    MakeBtn = new QToolButton(this);
    MakeBtn->setText(QString::fromUtf8("Zrób przycisk"));
    MakeBtn->setIcon(TGlyphs::Icon(Glyph::MakeButton, 20));
    MakeBtn->setIconSize(QSize(20, 20));
    MakeBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    MakeBtn->setToolTip(QString::fromUtf8("Zaznacz linie programu i zrób z nich swój przycisk"));
    MakeBtn->setStatusTip(MakeBtn->toolTip());
    // Nothing is selected yet; SetCanMake turns it on.
    MakeBtn->setEnabled(false);
    connect(MakeBtn, &QToolButton::clicked, this, &TOwnButtonsRow::MakeClicked);

    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->addWidget(Title, 1);
    head->addWidget(MakeBtn);

    FGrid = new QGridLayout;
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setSpacing(3);
    FGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(6, 2, 8, 4);
    content->setSpacing(3);
    content->addLayout(head);
    content->addLayout(FGrid);
    // The stretch takes the spare height, so the title and the grid stay together at the top.
    content->addStretch();
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addWidget(separator);
    whole->addLayout(content, 1);
}

void TOwnButtonsRow::ShowButtons(const std::vector<TOwnButton>& buttons)
{
    // An empty list on the first call equals the empty FShown, so it returns here and the make
    // button keeps its state.
    if (buttons == FShown && Buttons.size() == buttons.size())
        return;
    FShown = buttons;
    // Deleting a button also takes it out of FGrid, which leaves the cells free for the new ones.
    for (QToolButton* button : Buttons)
        delete button;
    Buttons.clear();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const TOwnButton& own = buttons[static_cast<size_t>(i)];
        auto* button = new QToolButton(this);
        const QString name = QString::fromStdString(own.Name);
        button->setText(name);
        button->setIcon(TGlyphs::Icon(TProgramTexts::ButtonGlyph(own.Picture), kGlyph));
        button->setIconSize(QSize(kGlyph, kGlyph));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFixedSize(58, 46);
        button->setToolTip(
            QString::fromUtf8("Mój przycisk %1. Prawy przycisk myszy: zmień nazwę albo usuń").arg(name));
        button->setStatusTip(button->toolTip());
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // The index is captured by value and stays right because a changed list replaces all the
        // buttons and their connections.
        connect(button, &QToolButton::clicked, this, [this, i] { emit ButtonClicked(i); });
        connect(button, &QToolButton::customContextMenuRequested, this,
            [this, i, button](QPoint at) { OfferMenu(i, button->mapToGlobal(at)); });
        // Filled row by row: button 5 goes to row 1, column 1.
        FGrid->addWidget(button, i / kColumns, i % kColumns);
        // At once rather than once the layout gets to it, so that NeededHeight counts it.
        button->show();
        Buttons.push_back(button);
    }
    // The count may have crossed the limit either way, so the last wish is weighed again against
    // the new FShown.
    SetCanMake(FCanMake);
}

int TOwnButtonsRow::NeededHeight() const
{
    return layout()->sizeHint().height();
}

void TOwnButtonsRow::SetCanMake(bool canMake)
{
    // The wish is kept even when the row is full, so that a removal can enable the button without
    // the selection changing.
    FCanMake = canMake;
    MakeBtn->setEnabled(canMake && static_cast<int>(FShown.size()) < TOwnButtons::kMaxButtons);
}

void TOwnButtonsRow::OfferMenu(int index, QPoint at)
{
    QMenu menu(this);
    QAction* rename = menu.addAction(QString::fromUtf8("Zmień nazwę"));
    QAction* remove = menu.addAction(QString::fromUtf8("Usuń"));
    // Blocks until the menu closes; dismissing it gives null, which matches neither action, so no
    // signal goes out.
    QAction* chosen = menu.exec(at);
    if (chosen == rename)
        emit RenameClicked(index);
    else if (chosen == remove)
        emit RemoveClicked(index);
}
