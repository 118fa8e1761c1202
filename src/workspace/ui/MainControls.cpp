/*
 * Creates the controls of the workspace window at fixed places and keeps a pointer to each for the
 * rest of the program. Build must run first: it goes through the control and command tables, makes
 * a widget or action per row and stores it in the matching member, then lets BuildMenu do the same
 * for the menus. MenuOf and ActionOf turn a table id into the member to fill, and Command gives
 * back one command's controls. ShowPen later brings the pen indicators and the two toggles in line
 * with the turtle.
 */
#include "MainControls.h"

#include "platform/win/TrackBar.h"
#include "scene3d/DXViewport.h"
#include "workspace/controls/CommandTable.h"
#include "workspace/controls/ControlTable.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/sheet/IndicatorUpdate.h"
#include "workspace/sheet/PenSettings.h"
#include "workspace/texts/WorkspaceTexts.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace {

constexpr int kButton = 25;
constexpr int kGlyph = 21;

// A button beside the sheet, as the table gives it; a toggle starts down (pen down, character
// shown), as the program starts.
QToolButton* speedButton(QWidget* parent, int left, int top, Control id)
{
    const TControlEntry& entry = TControlTable::Entry(id);
    auto* button = new QToolButton(parent);
    button->setGeometry(left, top, kButton, kButton);
    button->setToolTip(QString::fromUtf8(entry.Hint));
    button->setStatusTip(button->toolTip());
    // A second image is what makes an entry a toggle: it gives the icon its other state and makes
    // the button checkable. The first image is needed by every entry used here, since it is read
    // without a test.
    button->setIcon(entry.ImageOn ? TGlyphs::Toggle(*entry.Image, *entry.ImageOn, kGlyph)
                                  : TGlyphs::Icon(*entry.Image, kGlyph));
    button->setIconSize(QSize(kGlyph, kGlyph));
    button->setAutoRaise(false);
    // A click leaves the keyboard's focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCheckable(entry.ImageOn.has_value());
    button->setChecked(entry.ImageOn.has_value());
    return button;
}

// Makes a command's slider, running from 0 to the command's maximum. The range is set before the
// value, because a slider starts with a maximum of 99 and would cut a larger starting position
// down to it.
QSlider* trackBar(QWidget* parent, int left, int top, const TCommandEntry& command)
{
    auto* slider = new win::TrackBar(parent);
    slider->setGeometry(left, top, 157, 41);
    slider->setRange(0, command.Maximum);
    slider->setValue(command.Position);
    slider->setTickInterval(command.Tick);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

// The alignment passed in is only the horizontal one; the text is centred vertically in every
// label.
QLabel* label(
    QWidget* parent, const QRect& geometry, const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// An empty label for a pixmap set later. A pixmap smaller than the label stays in its top left
// corner.
QLabel* picture(QWidget* parent, const QRect& geometry)
{
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The members holding each command's controls, in the table's order.
struct TCommandMembers {
    // Pointers to members rather than to widgets, so the table can be constant and serve before
    // any widget exists; each is applied to a TMainControls when needed.
    QToolButton* TMainControls::*Button;
    QSlider* TMainControls::*Track;
    QLabel* TMainControls::*Label;
};

// Indexed by the number of the TCommand, so the rows must stand in the order of that enum. A row
// out of place still compiles and ties a command to another one's controls.
constexpr TCommandMembers kCommandMembers[] = {
    {&TMainControls::ForwardBtn, &TMainControls::ForwardTrack, &TMainControls::ForwardLabel},
    {&TMainControls::BackwardBtn, &TMainControls::BackwardTrack, &TMainControls::BackwardLabel},
    {&TMainControls::RightBtn, &TMainControls::RightTrack, &TMainControls::RightLabel},
    {&TMainControls::LeftBtn, &TMainControls::LeftTrack, &TMainControls::LeftLabel},
    {&TMainControls::CircleBtn, &TMainControls::CircleTrack, &TMainControls::CircleLabel},
    {&TMainControls::SquareBtn, &TMainControls::SquareTrack, &TMainControls::SquareLabel},
};
// Checks the count alone: a command added to the table without a row here stops the build, but the
// order is not compared.
static_assert(std::size(kCommandMembers) == kCommandTable.size());

}  // namespace

// The members are read at the time of the call, so the controls are there to be had only after
// Build.
TCommandControls TMainControls::Command(TCommand command) const
{
    const TCommandMembers& members = kCommandMembers[static_cast<size_t>(command)];
    return {this->*members.Button, this->*members.Track, this->*members.Label};
}

// Fills every control member, the menus last. Widgets made later lie above their earlier siblings,
// so the order of creation matters where places overlap.
void TMainControls::Build(QWidget* client, QMenuBar* menu)
{
    MainToolBar = new QToolBar(client);
    MainToolBar->setGeometry(0, 0, 625, 40);
    MainToolBar->setIconSize(QSize(24, 24));
    MainToolBar->setMovable(false);
    MainToolBar->setContentsMargins(4, 1, 4, 1);
    // Each action is stored through ActionOf, which throws for an id it does not know, so a new
    // toolbar row needs a member and a case there too.
    for (const TControlEntry& entry : TControlTable::ToolBar()) {
        if (entry.SeparatorBefore)
            MainToolBar->addSeparator();
        QAction* action = MainToolBar->addAction(TGlyphs::Icon(*entry.Image, 24), QString());
        action->setToolTip(QString::fromUtf8(entry.Hint));
        action->setStatusTip(action->toolTip());
        action->setCheckable(entry.Checkable);
        *ActionOf(entry.Id) = action;
    }

    DXViewport = new TDXViewport(client);
    DXViewport->setGeometry(kViewGeometry);

    // One row each, down the left of the sheet, in the table's order.
    for (const TCommandEntry& row : kCommandTable) {
        const TCommandMembers& members = kCommandMembers[static_cast<size_t>(row.Command)];
        // Rows are 36 pixels apart: command 0 stands at 48 and command 5 at 48 + 36 * 5 = 228. The
        // last slider, 41 high, ends at 269, just above the colour strip at 272.
        const int top = 48 + 36 * static_cast<int>(row.Command);
        this->*members.Button = speedButton(client, 8, top, row.Button);
        // The slider reaches from 36 to 193 and the value's label starts at 184, so the label is
        // made after it and lies on top where they overlap.
        this->*members.Track = trackBar(client, 36, top, row);
        this->*members.Label = label(
            client, QRect(184, top + 8, 25, 13), TWorkspaceTexts::TrackValue(row.Position), Qt::AlignRight);
    }

    // The wide pictures are the strips to choose from, and the small ones beside them show the
    // present choice. The labels say "?" until ShowPen first fills them.
    ColorImage = picture(client, QRect(16, 272, 130, 26));
    SelColorImage = picture(client, QRect(160, 272, 18, 14));
    SelColorLabel = label(client, QRect(184, 272, 25, 13), QString("?"));
    SelBGColorImage = picture(client, QRect(160, 286, 18, 14));
    SelBGColorLabel = label(client, QRect(184, 286, 25, 13), QString("?"));
    WidthImage = picture(client, QRect(16, 304, 130, 26));
    SelWidthImage = picture(client, QRect(160, 304, 18, 26));
    SelWidthLabel = label(client, QRect(184, 312, 25, 13), QString("?"));
    for (QLabel* strip : {ColorImage, WidthImage})
        strip->setCursor(Qt::PointingHandCursor);

    // Two rows, at 344 and 376. The 25-pixel buttons stand 32 apart, which leaves gaps of 7,
    // except after the first one, where the step of 40 leaves 15.
    PenBtn = speedButton(client, 8, 344, Control::PenBtn);
    FillBtn = speedButton(client, 48, 344, Control::FillBtn);
    ShowBtn = speedButton(client, 80, 344, Control::ShowBtn);
    ClearBtn = speedButton(client, 112, 344, Control::ClearBtn);
    HomeBtn = speedButton(client, 144, 344, Control::HomeBtn);
    ShapeBtn = speedButton(client, 8, 376, Control::ShapeBtn);
    NewPageBtn = speedButton(client, 48, 376, Control::NewPageBtn);
    DelPageBtn = speedButton(client, 80, 376, Control::DelPageBtn);
    PrevPageBtn = speedButton(client, 112, 376, Control::PrevPageBtn);
    NextPageBtn = speedButton(client, 144, 376, Control::NextPageBtn);

    Label1 = label(client, QRect(224, 360, 400, 13),
        QString::fromUtf8("Lewy przycisk myszy w polu żółwia obraca kamerę."));
    Label2 = label(client, QRect(224, 376, 400, 13),
        QString::fromUtf8("Prawy przycisk myszy w polu żółwia odsuwa kamerę."));

    ProgramPanel = new TProgramPanel(client);
    // The left edge is the client's width at this moment, so the panel lies just outside the area
    // the other controls use.
    ProgramPanel->setGeometry(client->width(), 0, TProgramPanel::kWidth, client->height());
    ProgramPanel->hide();
    // Under the panel, which gives it the room its buttons need (TProgramPart::PlaceOwnButtonsRow).
    OwnButtonsRow = new TOwnButtonsRow(client);
    OwnButtonsRow->hide();

    MainStatusBar = new QStatusBar(client);
    MainStatusBar->setGeometry(0, 407, 625, 19);
    MainStatusBar->setSizeGripEnabled(false);
    // The widths add up to 570 of the bar's 625 pixels; the rest is left for the spacing. They go
    // with the texts below by index, so both arrays must keep the same order.
    const int widths[5] = {320, 50, 70, 70, 60};
    const TStatusPanels initial = TWorkspaceTexts::InitialPanels();
    const QString texts[5] = {"", initial.Page, initial.X, initial.Y, initial.Heading};
    for (int i = 0; i < 5; ++i) {
        // Made without a parent: addWidget gives the label to the status bar, which then owns it.
        StatusPanels[i] = new QLabel(texts[i]);
        StatusPanels[i]->setFixedWidth(widths[i]);
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        MainStatusBar->addWidget(StatusPanels[i]);
    }

    BuildMenu(menu);
}

// Makes a menu for each entry of the table and an action for each of its items, in the table's
// order. Both are stored in their members as soon as they are made, so the rest of the program
// reaches them by name and not by position.
void TMainControls::BuildMenu(QMenuBar* menu)
{
    // The hints are status tips: the window shows them in the status bar's first panel.
    for (const TMenuEntry& entry : TControlTable::Menus()) {
        QMenu* sub = menu->addMenu(QString::fromUtf8(entry.Menu.Caption));
        sub->menuAction()->setStatusTip(QString::fromUtf8(entry.Menu.Hint));
        *MenuOf(entry.Menu.Id) = sub;
        for (const TControlEntry& item : entry.Items) {
            if (item.SeparatorBefore)
                sub->addSeparator();
            QAction* action = sub->addAction(QString::fromUtf8(item.Caption));
            action->setStatusTip(QString::fromUtf8(item.Hint));
            action->setEnabled(item.Enabled);
            action->setCheckable(item.Checkable);
            // An empty string means no shortcut, so the first character is tested; the pointer
            // itself must not be null. PortableText reads key names such as Ctrl in the same way
            // whatever the language of the system.
            if (*item.Shortcut)
                action->setShortcut(
                    QKeySequence(QString::fromLatin1(item.Shortcut), QKeySequence::PortableText));
            if (item.Image)
                action->setIcon(TGlyphs::Icon(*item.Image, 16));
            *ActionOf(item.Id) = action;
        }
    }
}

// Gives the address of the member, not its value, so that the caller can store the new menu in it.
// An id without a case throws while the window is being built, instead of leaving a pointer that
// was never set.
QMenu** TMainControls::MenuOf(Control id)
{
    switch (id) {
    case Control::SheetMenu:
        return &SheetMenu;
    case Control::EditMenu:
        return &EditMenu;
    case Control::OptionsMenu:
        return &OptionsMenu;
    case Control::HelpMenu:
        return &HelpMenu;
    default:
        throw std::logic_error("the table names a menu the window has no place for");
    }
}

// The same for actions, shared by the toolbar and the menus. A command found in both has two ids
// and two members, such as ProgramBtn and ProgramMenu, because each place makes its own action;
// one id used twice would leave only the later action in the member.
QAction** TMainControls::ActionOf(Control id)
{
    switch (id) {
    case Control::HelpBtn:
        return &HelpBtn;
    case Control::TutorBtn:
        return &TutorBtn;
    case Control::ProgramBtn:
        return &ProgramBtn;
    case Control::BigViewBtn:
        return &BigViewBtn;
    case Control::ChallengesBtn:
        return &ChallengesBtn;
    // The one id here whose member has a different name.
    case Control::ExitBtn:
        return &ToolButton7;
    case Control::NewMenu:
        return &NewMenu;
    case Control::OpenMenu:
        return &OpenMenu;
    case Control::SaveMenu:
        return &SaveMenu;
    case Control::SaveAsMenu:
        return &SaveAsMenu;
    case Control::PrintMenu:
        return &PrintMenu;
    case Control::ExportMenu:
        return &ExportMenu;
    case Control::ExportProgramMenu:
        return &ExportProgramMenu;
    case Control::ExportFilmMenu:
        return &ExportFilmMenu;
    case Control::MakeChallengeMenu:
        return &MakeChallengeMenu;
    case Control::ExitMenu:
        return &ExitMenu;
    case Control::UndoMenu:
        return &UndoMenu;
    case Control::RedoMenu:
        return &RedoMenu;
    case Control::SetBGMenu:
        return &SetBGMenu;
    case Control::PenMenu:
        return &PenMenu;
    case Control::PosMenu:
        return &PosMenu;
    case Control::ScreenMenu:
        return &ScreenMenu;
    case Control::DisplayMenu:
        return &DisplayMenu;
    case Control::ProgramMenu:
        return &ProgramMenu;
    case Control::ReadAloudMenu:
        return &ReadAloudMenu;
    case Control::BigViewMenu:
        return &BigViewMenu;
    case Control::ContHelpMenu:
        return &ContHelpMenu;
    case Control::TutorMenu:
        return &TutorMenu;
    case Control::ChallengesMenu:
        return &ChallengesMenu;
    // TLessonPart's constructor hangs the list of lessons on this action, so Build must have run
    // before that part is made.
    case Control::LessonMenu:
        return &LessonMenu;
    case Control::AboutMenu:
        return &AboutMenu;
    default:
        throw std::logic_error("the table names a menu item the window has no place for");
    }
}

// Copies the turtle's pen state to the controls and changes nothing in the turtle. Only the
// indicators that TPenSettings returns are redrawn.
void TMainControls::ShowPen(const TurtleState& turtle) const
{
    using Which = TIndicatorUpdate::TIndicator;
    for (const TIndicatorUpdate& indicator : TPenSettings::Indicators(turtle)) {
        // The colour pair is the starting choice, so an indicator that is neither the background
        // nor the pen width lands there; a new kind of indicator needs its own branch.
        QLabel* picture = SelColorImage;
        QLabel* label = SelColorLabel;
        if (indicator.Indicator == Which::Background) {
            picture = SelBGColorImage;
            label = SelBGColorLabel;
        } else if (indicator.Indicator == Which::PenWidth) {
            picture = SelWidthImage;
            label = SelWidthLabel;
        }
        picture->setPixmap(QPixmap::fromImage(indicator.Picture));
        label->setText(indicator.Label);
    }
    // Setting the state from code sends toggled but not clicked, so a handler of clicks does not
    // take this for a press. Both buttons must be toggles in the table, since setChecked does
    // nothing on a button that is not checkable.
    PenBtn->setChecked(turtle.PenDown);
    // The button is down while the character is shown, the reverse of Hidden.
    ShowBtn->setChecked(!turtle.Hidden);
}
