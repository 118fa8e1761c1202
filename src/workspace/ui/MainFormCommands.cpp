// The handlers of the workspace window's controls: the turtle's commands, the pen and the
// sheet, the character and the notebook pages.
#include "MainForm.h"

#include "platform/win/MessageBox.h"
#include "workspace/controls/CommandTable.h"
#include "workspace/program/ActionPlayer.h"
#include "workspace/program/ButtonRun.h"
#include "workspace/sheet/BackgroundPicture.h"
#include "workspace/sheet/IndicatorUpdate.h"
#include "workspace/sheet/PageAction.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripLayout.h"
#include "workspace/sheet/StripPictures.h"
#include "workspace/ui/ProgramPanel.h"

#include <array>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>
#include <QWindow>

namespace {

// Each command button's click handler.
struct CommandHandler {
    TCommand Command;
    void (TMainForm::*Click)();
};
constexpr std::array<CommandHandler, kCommandTable.size()> kCommandHandlers{{
    {TCommand::Forward, &TMainForm::ForwardBtnClick},
    {TCommand::Backward, &TMainForm::BackwardBtnClick},
    {TCommand::Right, &TMainForm::RightBtnClick},
    {TCommand::Left, &TMainForm::LeftBtnClick},
    {TCommand::Circle, &TMainForm::CircleBtnClick},
    {TCommand::Square, &TMainForm::SquareBtnClick},
}};

}  // namespace

void TMainForm::ConnectCommands()
{
    for (const CommandHandler& handler : kCommandHandlers) {
        const TCommandControls controls = Controls.Command(handler.Command);
        connect(controls.Button, &QToolButton::clicked, this, handler.Click);
        connect(controls.Track, &QSlider::valueChanged, controls.Label,
            [label = controls.Label](int value) { label->setText(TWorkspaceTexts::TrackValue(value)); });
    }

    connect(Controls.HomeBtn, &QToolButton::clicked, this, &TMainForm::HomeBtnClick);
    connect(Controls.PenBtn, &QToolButton::clicked, this, &TMainForm::PenBtnClick);
    connect(Controls.FillBtn, &QToolButton::clicked, this, &TMainForm::FillBtnClick);
    connect(Controls.ClearBtn, &QToolButton::clicked, this, &TMainForm::ClearBtnClick);
    connect(Controls.ShowBtn, &QToolButton::clicked, this, &TMainForm::ShowBtnClick);
    connect(Controls.NewPageBtn, &QToolButton::clicked, this, &TMainForm::NewPageBtnClick);
    connect(Controls.DelPageBtn, &QToolButton::clicked, this, &TMainForm::DelPageBtnClick);
    connect(Controls.PrevPageBtn, &QToolButton::clicked, this, &TMainForm::PrevPageBtnClick);
    connect(Controls.NextPageBtn, &QToolButton::clicked, this, &TMainForm::NextPageBtnClick);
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
    if (FLife.HasWorkspace()) {
        const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
        ApplyPageAction(FProgram.AddPage(shift, [this](TurtleState& state) { ResetTurtle(state); }));
    }
}

void TMainForm::DelPageBtnClick()
{
    if (FLife.HasWorkspace())
        ApplyPageAction(FProgram.DeletePage());
}

void TMainForm::PrevPageBtnClick()
{
    if (FLife.HasWorkspace())
        ApplyPageAction(FNotebook.PreviousPage());
}

void TMainForm::NextPageBtnClick()
{
    if (FLife.HasWorkspace())
        ApplyPageAction(FNotebook.NextPage());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (FRefusingInput && RefusesInput(watched, event))
        return true;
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
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::RefuseInput(bool refuse)
{
    // The filter sits on the application, so it sees input before any control of the window.
    if (refuse == FRefusingInput)
        return;
    FRefusingInput = refuse;
    if (refuse)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TMainForm::RefusesInput(const QObject* watched, const QEvent* event) const
{
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return QApplication::activeWindow() == this;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    default:
        return false;
    }
    // Only this window's own controls; a message box or dialog shown meanwhile takes input, and
    // so does the program panel, whose "Zatrzymaj" stops a program playing, except while a film
    // plays the program again.
    const auto inPanel = [this](const QWidget* widget) {
        return !FLife.Films() && widget
            && (widget == Controls.ProgramPanel || Controls.ProgramPanel->isAncestorOf(widget));
    };
    if (const auto* widget = qobject_cast<const QWidget*>(watched))
        return widget->window() == this && !inPanel(widget);
    if (const auto* window = qobject_cast<const QWindow*>(watched)) {
        while (window->parent())
            window = window->parent();
        if (window != windowHandle())
            return false;
        // The window system hands input to the window first; the panel's share must get through.
        if (event->isPointerEvent()) {
            const auto* pointer = static_cast<const QPointerEvent*>(event);
            return pointer->points().isEmpty()
                || !inPanel(childAt(pointer->points().first().position().toPoint()));
        }
        return !inPanel(QApplication::focusWidget());
    }
    return false;
}

// --- the turtle's commands ----------------------------------------------------------------

void TMainForm::Perform(const TAction& action)
{
    // A failed start-up has no frame loop that would ever end a command.
    if (!FLife.TakesPresses())
        return;
    const bool madeLine = PerformOnPage(action);
    // Even a press that changed nothing is one for the lesson; it speaks after the line.
    FollowLesson(action, madeLine);
}

bool TMainForm::PerformOnPage(const TAction& action)
{
    if (!TActionPlayer::Changes(action, FTurtle, FSheet))
        return false;
    FProgram.Append(action);
    SayLine(action);
    if (const auto command = TAction::CommandOf(action.Kind)) {
        // The line shows at once; the page shows the command's end once the turtle got there.
        Walk(*command, action.Value, TWindowLife::TWalk::Pressed);
    } else if (action.Kind == TActionKind::OwnButton) {
        RunOwnButton(action);
    } else {
        ShowRecord();
    }
    return true;
}

void TMainForm::Walk(TCommand command, int32_t value, TWindowLife::TWalk walk)
{
    FLife.BeginWalk(walk);
    BeginMotion();
    FMotionEngine.Start(command, value);
    FReveal.Begin(FSheet, FTurtle, FMotionEngine.Path());
    FFlow.TakeChanges();
    UpdateProgramViews();
}

void TMainForm::BeginMotion()
{
    setCursor(Qt::WaitCursor);
    QApplication::processEvents();
    RefuseInput(true);
    DXAnimation.Play = true;
}

void TMainForm::Reveal(double key)
{
    if (FReveal.RevealUpTo(key, FSheet.AllPixels()))
        UploadSheet();
}

void TMainForm::EndMotion()
{
    const bool closeNow = FLife.EndWalk();
    DXAnimation.Play = false;
    // Between an own button's lines the page is the run's, not yet the record's, and input
    // waits until its last line is done.
    if (FLife.RunsButtonLine()) {
        ShowButtonPage();
        return;
    }
    RefuseInput(false);
    unsetCursor();
    if (FButtonRun && !closeNow && (FLife.PlaysNextLine() || FLife.TakesPresses())) {
        // A button's line played again: "Odtwórz" goes on with its next line in the next frame,
        // and "Krok" (or "Zatrzymaj" meanwhile) walks the rest of the button now.
        if (FLife.TakesPresses())
            PlayNextButtonLine();
        else
            ShowButtonPage();
        return;
    }
    FButtonRun.reset();
    ShowRecord();
    QApplication::processEvents();
    if (closeNow) {
        // Through the message queue, as the window system's close would have come.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void TMainForm::HomeBtnClick()
{
    Perform({TActionKind::Home});
}

void TMainForm::ShowRecord()
{
    // Before any pump, which may already hold the child's Ctrl+Z for this change; and first, so
    // that a replay that stopped puts its page back before it shows.
    FFlow.TakeChanges();
    FProgram.ShowShown();
    UploadSheet();
    ApplyTurtleRecord();
    UpdateStatusBar();
    UpdateProgramViews();
}

void TMainForm::ResetTurtle(TurtleState& state)
{
    state = TurtleState{};
    if (&state != &FTurtle)
        return;
    ShowIndicator(FPen.SetPenColor(FTurtle.ColorIndex));
    ShowIndicator(FPen.SetPenWidth(FTurtle.PenWidth));
    ShowIndicator(FPen.SetBackgroundColor(FTurtle.BackgroundIndex));
}

// --- the sheet and its pen ----------------------------------------------------------------

void TMainForm::UploadSheet()
{
    if (!FFloorTexture)
        return;
    rm::Image& floor = FFloorTexture->image();
    if (FSheet.CopyRowsTo(floor.row(0), floor.bytesPerLine))
        FFloorTexture->changed(true, false);
}

void TMainForm::FillSheet(int colorIndex)
{
    if (!FFloorTexture)
        return;
    rm::Image& floor = FFloorTexture->image();
    if (TSheet::FillRows(floor.row(0), floor.bytesPerLine, colorIndex))
        FFloorTexture->changed(true, false);
}

void TMainForm::ShowIndicator(const std::optional<TIndicatorUpdate>& update)
{
    if (!update)
        return;
    using Which = TIndicatorUpdate::TIndicator;
    QLabel* picture = Controls.SelColorImage;
    QLabel* label = Controls.SelColorLabel;
    if (update->Indicator == Which::Background) {
        picture = Controls.SelBGColorImage;
        label = Controls.SelBGColorLabel;
    } else if (update->Indicator == Which::PenWidth) {
        picture = Controls.SelWidthImage;
        label = Controls.SelWidthLabel;
    }
    picture->setPixmap(QPixmap::fromImage(update->Picture));
    label->setText(update->Label);
}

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
    Perform({TActionKind::Pen, Controls.PenBtn->isChecked() ? 1 : 0});
    // A refused press leaves the button as the turtle's pen is.
    SetPenDown(FTurtle.PenDown);
}

void TMainForm::SetPenDown(bool down)
{
    Controls.PenBtn->setChecked(down);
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
    TSheet laid = FSheet;
    if (const auto laidOut = TBackgroundPicture::LoadBackgroundPicture(fileName, FloorPalette(), laid);
        !laidOut) {
        win::messageBox(laidOut.refusal().message.toStdString(), TNotebook::kMessageTitle,
            win::mbOk | win::mbIconExclamation);
        return false;
    }
    // The picture as it lies on the sheet goes into the program, so replaying needs no file.
    const auto pixels = laid.AllPixels();
    TAction action{TActionKind::Picture};
    action.Picture = std::make_shared<const std::vector<uint8_t>>(pixels.begin(), pixels.end());
    Perform(action);
    return true;
}

std::vector<QRgb> TMainForm::FloorPalette() const
{
    std::vector<QRgb> palette;
    if (FFloorTexture)
        for (const rm::PaletteEntry& entry : FFloorTexture->image().palette)
            palette.push_back(qRgb(entry.red, entry.green, entry.blue));
    return palette;
}

// --- the character and the notebook -------------------------------------------------------

void TMainForm::ShowBtnClick()
{
    Perform({TActionKind::Shown, Controls.ShowBtn->isChecked() ? 1 : 0});
    Controls.ShowBtn->setChecked(!FTurtle.Hidden);
}

void TMainForm::ApplyPageAction(const TPageAction& action)
{
    if (!action.Message.isEmpty()) {
        win::messageBox(
            action.Message.toStdString(), TNotebook::kMessageTitle, win::mbOk | win::mbIconExclamation);
        return;
    }
    if (action.PageShown) {
        // Another page, another program: nothing of the last page's goes on playing, and the
        // page shows its whole record, its own pen, indicators and character too.
        FLife.StopPlaying();
        ShowRecord();
    }
}
