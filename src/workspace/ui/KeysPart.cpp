/*
 * Connects the key table to the window, all in the constructor. It first arranges the focus:
 * buttons join the Tab chain, sliders and lists get a filter that keeps their moving keys, and a
 * mark follows the focused control. Then each table entry becomes a shortcut whose handler clicks
 * a button, moves a slider, or acts on the view or camera. The handlers hold the controls,
 * workspace, view, camera and table entries by reference, so these must outlive this object.
 */
#include "KeysPart.h"

#include "workspace/controls/CommandTable.h"
#include "workspace/controls/KeyTable.h"
#include "workspace/desk/Workspace.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/turtle/CameraNavigator.h"
#include "workspace/ui/FocusMark.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/WorkspaceView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QShortcut>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// A focused slider or list keeps the keys it moves by, a list also Shift with ↑ and ↓, which
// select lines; everywhere else they are the key table's.
class TMovingKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Qt offers a key to the focused widget as ShortcutOverride before it tries the shortcuts.
    // Accepting it here makes the key arrive as a normal key press instead, so the slider or list
    // moves and no shortcut fires.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad arrows carry this modifier; without masking it they would count as held with a
        // modifier and go to the key table.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        // Shift must be the only modifier. Shift with an arrow on a slider fails this test and the
        // next one, so it stays with the key table.
        const bool selects = qobject_cast<QAbstractItemView*>(watched) && held == Qt::ShiftModifier
            && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
        if (selects) {
            event->accept();
            return true;
        }
        if (held)
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            event->accept();
            return true;
        default:
            return false;
        }
    }
};

// Command buttons are found through the command table, the rest by the switch. Null means that the
// control has no button known here.
QToolButton* ButtonOf(const TMainControls& controls, Control id)
{
    for (const TCommandEntry& row : kCommandTable)
        if (row.Button == id)
            return controls.Command(row.Command).Button;
    switch (id) {
    case Control::PenBtn:
        return controls.PenBtn;
    case Control::FillBtn:
        return controls.FillBtn;
    case Control::ShowBtn:
        return controls.ShowBtn;
    case Control::ClearBtn:
        return controls.ClearBtn;
    case Control::HomeBtn:
        return controls.HomeBtn;
    case Control::PrevPageBtn:
        return controls.PrevPageBtn;
    case Control::NextPageBtn:
        return controls.NextPageBtn;
    case Control::PlayBtn:
        return controls.ProgramPanel->PlayBtn;
    case Control::StepBtn:
        return controls.ProgramPanel->StepBtn;
    case Control::HelpBtn:
        // Help is an action rather than a button, so the tool bar is asked for the widget it made
        // for it.
        return qobject_cast<QToolButton*>(controls.MainToolBar->widgetForAction(controls.HelpBtn));
    default:
        return nullptr;
    }
}

}  // namespace

TKeysPart::TKeysPart(QMainWindow& window, TMainComponents& components, const TWorkspace& workspace,
    TWorkspaceView& view, TCameraNavigator& camera)
{
    const TMainControls& controls = components.Controls;
    QWidget* client = components.Client;
    // The buttons beside the sheet join the sliders in the focus chain: Tab reaches each, Space
    // presses it. The walk starts at "Naprzód".
    for (QToolButton* button : client->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(Qt::StrongFocus);
    // One filter, owned by the window, serves them all. The search goes through all levels, unlike
    // the one for buttons, which takes direct children only.
    auto* moving = new TMovingKeys(&window);
    for (QWidget* widget : client->findChildren<QWidget*>())
        if (qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QAbstractItemView*>(widget))
            widget->installEventFilter(moving);
    // The client owns the mark, which connects itself to the focus changes.
    new TFocusMark(client);
    controls.ForwardBtn->setFocus();

    // The command the size keys change: the one whose button or slider has the focus, else the
    // one given last, by key or by click.
    auto last = std::make_shared<TCommand>(TCommand::Forward);
    // The remembered command is shared because the handlers live on after the constructor. Key
    // presses are recorded here too, since they go through the button's click.
    for (const TCommandEntry& row : kCommandTable)
        connect(controls.Command(row.Command).Button, &QToolButton::clicked, this,
            [last, command = row.Command] { *last = command; });
    // Worked out at each key press. With the focus on one command's slider, that command is
    // resized even if another was clicked last.
    const auto chosen = [&controls, last] {
        const QWidget* focused = QApplication::focusWidget();
        for (const TCommandEntry& row : kCommandTable) {
            const TCommandControls command = controls.Command(row.Command);
            if (focused == command.Button || focused == command.Track)
                return row.Command;
        }
        return *last;
    };

    for (const TKeyEntry& key : TKeyTable::Keys()) {
        // Entries without a button skip the hints. The Command and Press actions use the button
        // untested, so their entries must name one that ButtonOf finds.
        QToolButton* button = key.Button ? ButtonOf(controls, *key.Button) : nullptr;
        if (button) {
            // The plain hint stays the button's name, which reading aloud says.
            if (button->accessibleName().isEmpty())
                button->setAccessibleName(button->toolTip());
            // A second key for the same button starts from the hint the first one left, while the
            // accessible name, already set, stays plain.
            button->setToolTip(TKeyTable::HintWithKey(button->toolTip(), key));
            button->setStatusTip(button->toolTip());
        }
        auto* shortcut
            = new QShortcut(QKeySequence(QString::fromLatin1(key.Key), QKeySequence::PortableText), &window);
        // Works wherever the focus is within the window, as long as the window is active.
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);  // a held key is one press, as a held mouse button is
        connect(shortcut, &QShortcut::activated, this,
            [&controls, &workspace, &view, &camera, &key, button, chosen] {
                // The turtle holds a palette index, but the step is taken in colour numbers, so
                // the index is converted, stepped and converted back.
                const auto stepped = [&view](TActionKind kind, int index, int step) {
                    const int number
                        = TKeyTable::SteppedColor(TSheetPalette::ColorIndexToNumber(index), step);
                    view.Perform({kind, TSheetPalette::ColorNumberToIndex(number)});
                };
                switch (key.Action) {
                case TKeyAction::Command:
                    // The focus goes with the press, so the frame shows the command the size keys change.
                    button->setFocus();
                    // Does nothing on a disabled button; otherwise clicked also records the
                    // command as the last one given.
                    button->click();
                    break;
                case TKeyAction::Larger:
                case TKeyAction::Smaller: {
                    const TCommandEntry& command = CommandEntry(chosen());
                    QSlider* track = controls.Command(command.Command).Track;
                    // The slider limits the value to its own range.
                    track->setValue(
                        TKeyTable::Resized(command, track->value(), key.Action == TKeyAction::Larger));
                    break;
                }
                case TKeyAction::Press:
                    // Unlike a command key, this leaves the focus where it was.
                    button->click();
                    break;
                case TKeyAction::NextColor:
                case TKeyAction::PreviousColor:
                    stepped(TActionKind::PenColor, workspace.Turtle().ColorIndex,
                        key.Action == TKeyAction::NextColor ? 1 : -1);
                    break;
                case TKeyAction::NextBackground:
                case TKeyAction::PreviousBackground:
                    stepped(TActionKind::Background, workspace.Turtle().BackgroundIndex,
                        key.Action == TKeyAction::NextBackground ? 1 : -1);
                    break;
                case TKeyAction::Thicker:
                case TKeyAction::Thinner:
                    // The width is read from the turtle at each press, so a change made by other
                    // means is the starting point for the next step.
                    view.Perform({TActionKind::PenWidth,
                        TKeyTable::SteppedWidth(
                            workspace.Turtle().PenWidth, key.Action == TKeyAction::Thicker ? 1 : -1)});
                    break;
                case TKeyAction::Camera:
                    // Without a workspace the key does nothing. An entry with this action must
                    // carry a camera step, since it is dereferenced untested.
                    if (workspace.Life().HasWorkspace())
                        camera.StepCamera(*key.Camera);
                    break;
                }
            });
    }
}
