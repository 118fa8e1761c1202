// The handlers of the workspace window's controls: the turtle's commands, the pen and the
// sheet, the character and the notebook pages.
#include "MainForm.h"

#include "platform/win/MessageBox.h"
#include "workspace/controls/CommandTable.h"
#include "workspace/notebook/PageTurn.h"
#include "workspace/program/ActionPlayer.h"
#include "workspace/sheet/BackgroundPicture.h"
#include "workspace/sheet/IndicatorUpdate.h"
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
    const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    TWorkspaceChange change;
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
        return !FWorkspace.Life().Films() && widget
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
    TWorkspaceChange change;
    const TPressed pressed = FWorkspace.Press(action, change);
    // A failed start-up has no frame loop that would ever end a command.
    if (pressed == TPressed::Refused)
        return;
    if (pressed == TPressed::Line)
        SayLine(action);
    Apply(change);
    // Even a press that changed nothing is one for the lesson; it speaks after the line.
    FollowLesson(action, pressed == TPressed::Line);
}

void TMainForm::Apply(const TWorkspaceChange& change)
{
    if (!change.Rows.Empty())
        UploadSheet();
    if (change.PageShown) {
        ApplyTurtleRecord();
        UpdateStatusBar();
    }
    if (change.WalkBegan)
        BeginMotion();
    FollowLife();
    UpdateProgramViews();
    if (change.WalkEnded && !change.WalkBegan && !FWaitCursor)
        EndMotion();
    if (change.CloseNow) {
        // Through the message queue, as the window system's close would have come.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void TMainForm::FollowLife()
{
    const TWindowLife& life = FWorkspace.Life();
    const bool waits = life.Walks() || life.RunsButtonLine();
    if (waits != FWaitCursor) {
        FWaitCursor = waits;
        if (waits)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    }
    RefuseInput(life.RefusesInput());
    DXAnimation.Play = FWorkspace.Walks();
}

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

void TMainForm::ShowRecord()
{
    Apply(FWorkspace.ShowShown());
}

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
    if (!FFloorTexture)
        return;
    rm::Image& floor = FFloorTexture->image();
    if (FWorkspace.Sheet().CopyRowsTo(floor.row(0), floor.bytesPerLine))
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
    SetPenDown(FWorkspace.Turtle().PenDown);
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
    TSheet laid = FWorkspace.Sheet();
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
    Controls.ShowBtn->setChecked(!FWorkspace.Turtle().Hidden);
}
