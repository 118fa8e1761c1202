// The handlers of the workspace window's controls: the turtle's commands, the pen and the
// sheet, the character and the notebook pages.
#include "MainForm.h"

#include "platform/win/MessageBox.h"
#include "workspace/controls/CommandTable.h"
#include "workspace/notebook/PageTurn.h"
#include "workspace/program/ActionPlayer.h"
#include "workspace/sheet/BackgroundPicture.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripLayout.h"
#include "workspace/sheet/StripPictures.h"
#include "workspace/ui/MainParts.h"

#include <array>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

namespace {

// Each command button's click handler.
struct CommandHandler {
    TCommand Command;
    void (TMainForm::*Click)();
};
// The array takes its length from the command table: more entries than the table has rows do not
// compile, but fewer do and leave a null Click at the end, so a new command needs its line here
// too.
constexpr std::array<CommandHandler, kCommandTable.size()> kCommandHandlers{{
    {TCommand::Forward, &TMainForm::ForwardBtnClick},
    {TCommand::Backward, &TMainForm::BackwardBtnClick},
    {TCommand::Right, &TMainForm::RightBtnClick},
    {TCommand::Left, &TMainForm::LeftBtnClick},
    {TCommand::Circle, &TMainForm::CircleBtnClick},
    {TCommand::Square, &TMainForm::SquareBtnClick},
}};

}  // namespace

// Called once, from the constructor, after Controls.Build has made the widgets. A second call
// would connect every signal again, and one click would then press twice.
void TMainForm::ConnectCommands()
{
    for (const CommandHandler& handler : kCommandHandlers) {
        const TCommandControls controls = Controls.Command(handler.Command);
        connect(controls.Button, &QToolButton::clicked, this, handler.Click);
        // The label is also the connection's context object, so the connection ends with the label
        // and the captured pointer is not used after it is gone.
        connect(controls.Track, &QSlider::valueChanged, controls.Label,
            [label = controls.Label](int value) { label->setText(TWorkspaceTexts::TrackValue(value)); });
    }

    connect(Controls.HomeBtn, &QToolButton::clicked, this, &TMainForm::HomeBtnClick);
    // The toggles are heard through clicked, which setChecked does not emit, so setting a button
    // from the turtle's state cannot press it again.
    connect(Controls.PenBtn, &QToolButton::clicked, this, &TMainForm::PenBtnClick);
    connect(Controls.FillBtn, &QToolButton::clicked, this, &TMainForm::FillBtnClick);
    connect(Controls.ClearBtn, &QToolButton::clicked, this, &TMainForm::ClearBtnClick);
    connect(Controls.ShowBtn, &QToolButton::clicked, this, &TMainForm::ShowBtnClick);
    connect(Controls.NewPageBtn, &QToolButton::clicked, this, &TMainForm::NewPageBtnClick);
    connect(Controls.DelPageBtn, &QToolButton::clicked, this, &TMainForm::DelPageBtnClick);
    connect(Controls.PrevPageBtn, &QToolButton::clicked, this, &TMainForm::PrevPageBtnClick);
    connect(Controls.NextPageBtn, &QToolButton::clicked, this, &TMainForm::NextPageBtnClick);
    // A QLabel has no clicked signal, so presses on the two strips reach the window through
    // eventFilter.
    Controls.ColorImage->installEventFilter(this);
    Controls.WidthImage->installEventFilter(this);
    Controls.ColorImage->setPixmap(QPixmap::fromImage(TStripPictures::ColorStrip()));
    Controls.WidthImage->setPixmap(QPixmap::fromImage(TStripPictures::WidthStrip()));
    connect(Controls.ExitMenu, &QAction::triggered, this, &TMainForm::ExitMenuClick);
    connect(Controls.ToolButton7, &QAction::triggered, this, &TMainForm::ExitMenuClick);
}

// A command presses the value its slider stands at.
void TMainForm::PressCommand(TCommand command)
{
    // The slider is read at the moment of the press: with the Forward slider at 50 the action
    // holds 50, and moving the slider afterwards does not alter it.
    Perform({TAction::KindOf(command), Controls.Command(command).Track->value()});
}

void TMainForm::ForwardBtnClick()
{
    PressCommand(TCommand::Forward);
}
void TMainForm::BackwardBtnClick()
{
    PressCommand(TCommand::Backward);
}
void TMainForm::RightBtnClick()
{
    PressCommand(TCommand::Right);
}
void TMainForm::LeftBtnClick()
{
    PressCommand(TCommand::Left);
}
void TMainForm::CircleBtnClick()
{
    PressCommand(TCommand::Circle);
}
void TMainForm::SquareBtnClick()
{
    PressCommand(TCommand::Square);
}

void TMainForm::NewPageBtnClick()
{
    // The clicked signal carries no modifiers, so Shift is read from the application here.
    const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    TWorkspaceChange change;
    // `change` is passed on by reference, so ShowPageTurn sees what AddPage wrote into it,
    // whichever argument is evaluated first. The other page handlers rely on the same.
    ShowPageTurn(FWorkspace.AddPage(shift, change), change);
}

void TMainForm::DelPageBtnClick()
{
    TWorkspaceChange change;
    ShowPageTurn(FWorkspace.DeletePage(change), change);
}

void TMainForm::PrevPageBtnClick()
{
    TWorkspaceChange change;
    ShowPageTurn(FWorkspace.PreviousPage(change), change);
}

void TMainForm::NextPageBtnClick()
{
    TWorkspaceChange change;
    ShowPageTurn(FWorkspace.NextPage(change), change);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == Controls.ColorImage || watched == Controls.WidthImage)) {
        // The point is where the cursor is now, in the strip's own coordinates.
        auto* strip = static_cast<QWidget*>(watched);
        const QPoint at = strip->mapFromGlobal(QCursor::pos());
        if (watched == Controls.ColorImage)
            ColorImageMouseUp(at);
        else if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            WidthImageClick(at);  // a click: the left button only, unlike the colour strip
    }
    // The release is passed on rather than consumed, so the strip still gets its own event.
    return QMainWindow::eventFilter(watched, event);
}

// --- the turtle's commands ----------------------------------------------------------------

void TMainForm::Perform(const TAction& action)
{
    TWorkspaceChange change;
    const TPressed pressed = FWorkspace.Press(action, change);
    // A failed start-up has no frame loop that would ever end a command.
    if (pressed == TPressed::Refused)
        return;
    // Said before Apply, which may pump messages when a walk begins and so run other handlers
    // before it returns.
    if (pressed == TPressed::Line)
        FParts->ReadAloud.SayLine(action);
    Apply(change);
    // Even a press that changed nothing is one for the lesson; it speaks after the line.
    FParts->Lessons.Follow(action, pressed == TPressed::Line);
}

// Runs after a press, after a page turn and once in every frame, so the costly steps depend on
// what `change` reports, while the gate, the animation and the program's views are brought up to
// date each time.
void TMainForm::Apply(const TWorkspaceChange& change)
{
    // The rows only decide whether to upload; UploadSheet hands over the whole sheet.
    if (!change.Rows.Empty())
        UploadSheet();
    if (change.PageShown) {
        ApplyTurtleRecord();
        UpdateStatusBar();
    }
    if (change.WalkBegan)
        BeginMotion();
    // Read after BeginMotion, as the messages pumped there may have changed the window's life.
    const TWindowLife& life = FWorkspace.Life();
    const bool waits = life.Walks() || life.RunsButtonLine();
    // The cursor is touched only when the state flips. After BeginMotion FWaitCursor is already
    // true, so a walk still under way does not set it twice.
    if (waits != FWaitCursor) {
        FWaitCursor = waits;
        if (waits)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    }
    FParts->InputGate.Refuse(life.RefusesInput());
    DXAnimation.Play = FWorkspace.Walks();
    UpdateProgramViews();
    // Messages are pumped only when the walking is really over. If one walk ends and the next
    // begins in the same change, or a button's line is still running, this is skipped.
    if (change.WalkEnded && !change.WalkBegan && !FWaitCursor)
        EndMotion();
    if (change.CloseNow) {
        // Through the message queue, as the window system's close would have come.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

// The cursor and its flag are set before the pump, so handlers that run inside it already find the
// waiting state.
void TMainForm::BeginMotion()
{
    setCursor(Qt::WaitCursor);
    FWaitCursor = true;
    QApplication::processEvents();
}

void TMainForm::EndMotion()
{
    QApplication::processEvents();
}

void TMainForm::HomeBtnClick()
{
    Perform({TActionKind::Home});
}

// A turn that carries a message is only reported, and its change is not applied.
void TMainForm::ShowPageTurn(const TPageTurn& turn, const TWorkspaceChange& change)
{
    if (!turn.Message.isEmpty()) {
        win::messageBox(
            turn.Message.toStdString(), TNotebook::kMessageTitle, win::mbOk | win::mbIconExclamation);
        return;
    }
    Apply(change);
}

// --- the sheet and its pen ----------------------------------------------------------------

void TMainForm::UploadSheet()
{
    // FParts is made late in the constructor; until then there is no overlay to lay over the
    // sheet.
    Floor.Upload(FWorkspace.Sheet(), FParts ? FParts->Challenges.Overlay() : nullptr);
}

// A point that lies on no colour presses nothing. The colour's number on the strip is not its
// palette index, so it is converted before it goes into the action.
void TMainForm::ColorImageMouseUp(QPoint at)
{
    const auto number = TStripLayout::ColorNumberAt(at);
    if (!number)
        return;
    const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    const int index = TSheetPalette::ColorNumberToIndex(*number);
    Perform({shift ? TActionKind::Background : TActionKind::PenColor, index});
}

void TMainForm::WidthImageClick(QPoint at)
{
    if (const auto width = TStripLayout::WidthAt(at))
        Perform({TActionKind::PenWidth, *width});
}

void TMainForm::PenBtnClick()
{
    // A checkable button flips before clicked is emitted, so isChecked is already the state asked
    // for: with the pen up, a click checks the button and presses 1.
    Perform({TActionKind::Pen, Controls.PenBtn->isChecked() ? 1 : 0});
    // A refused press leaves the button as the turtle's pen is.
    Controls.PenBtn->setChecked(FWorkspace.Turtle().PenDown);
}

void TMainForm::ClearBtnClick()
{
    Perform({TActionKind::Clear});
}

void TMainForm::FillBtnClick()
{
    Perform({TActionKind::Fill});
}

bool TMainForm::LoadBackgroundPicture(const QString& fileName)
{
    // A picture that cannot be read leaves the drawing as it was and says which file it was.
    TSheet laid = FWorkspace.Sheet();
    // The picture is laid on the copy, so a refusal drops only that and the workspace's sheet is
    // untouched.
    if (const auto laidOut = TBackgroundPicture::LoadBackgroundPicture(fileName, Floor.Palette(), laid);
        !laidOut) {
        win::messageBox(laidOut.refusal().message.toStdString(), TNotebook::kMessageTitle,
            win::mbOk | win::mbIconExclamation);
        return false;
    }
    // The picture as it lies on the sheet goes into the program, so replaying needs no file.
    const auto pixels = laid.AllPixels();
    TAction action{TActionKind::Picture};
    // The pixels are shared and const, so copies of the action point to one buffer instead of each
    // holding the whole sheet.
    action.Picture = std::make_shared<const std::vector<uint8_t>>(pixels.begin(), pixels.end());
    Perform(action);
    // True means that the picture was read and handed to Perform.
    return true;
}

void TMainForm::ApplyTurtleRecord()
{
    Controls.ShowPen(FWorkspace.Turtle());
    // Comparing with the character on the floor avoids loading the same one again at each page
    // shown.
    if (FWorkspace.Turtle().Character != FShownCharacter)
        ChangeCharacter(FWorkspace.Turtle().Character);
}

// --- the character -------------------------------------------------------------------------

void TMainForm::ShowBtnClick()
{
    Perform({TActionKind::Shown, Controls.ShowBtn->isChecked() ? 1 : 0});
    // The button says shown and the turtle stores hidden, hence the negation: a checked button
    // presses 1, and a turtle with Hidden false keeps it checked. If the press was refused, this
    // puts the button back.
    Controls.ShowBtn->setChecked(!FWorkspace.Turtle().Hidden);
}
