// The workspace window from the keyboard alone: a shortcut for each row of the key table, each
// doing what a click on its control does; each key in its button's hint; and a frame around the
// control that has the keyboard's focus, so a child always sees where Space will press.
#include "MainForm.h"

#include "workspace/controls/CommandTable.h"
#include "workspace/controls/KeyTable.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/ui/FocusMark.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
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
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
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
        return qobject_cast<QToolButton*>(controls.MainToolBar->widgetForAction(controls.HelpBtn));
    default:
        return nullptr;
    }
}

}  // namespace

void TMainForm::ConnectKeys()
{
    // The buttons beside the sheet join the sliders in the focus chain: Tab reaches each, Space
    // presses it. The walk starts at "Naprzód".
    for (QToolButton* button : FClient->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(Qt::StrongFocus);
    auto* moving = new TMovingKeys(this);
    for (QWidget* widget : FClient->findChildren<QWidget*>())
        if (qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QAbstractItemView*>(widget))
            widget->installEventFilter(moving);
    new TFocusMark(FClient);
    Controls.ForwardBtn->setFocus();

    // The command the size keys change: the one whose button or slider has the focus, else the
    // one given last, by key or by click.
    auto last = std::make_shared<TCommand>(TCommand::Forward);
    for (const TCommandEntry& row : kCommandTable)
        connect(Controls.Command(row.Command).Button, &QToolButton::clicked, this,
            [last, command = row.Command] { *last = command; });
    const auto chosen = [this, last] {
        const QWidget* focused = QApplication::focusWidget();
        for (const TCommandEntry& row : kCommandTable) {
            const TCommandControls controls = Controls.Command(row.Command);
            if (focused == controls.Button || focused == controls.Track)
                return row.Command;
        }
        return *last;
    };

    for (const TKeyEntry& key : TKeyTable::Keys()) {
        QToolButton* button = key.Button ? ButtonOf(Controls, *key.Button) : nullptr;
        if (button) {
            // The plain hint stays the button's name, which reading aloud says.
            if (button->accessibleName().isEmpty())
                button->setAccessibleName(button->toolTip());
            button->setToolTip(TKeyTable::HintWithKey(button->toolTip(), key));
            button->setStatusTip(button->toolTip());
        }
        auto* shortcut
            = new QShortcut(QKeySequence(QString::fromLatin1(key.Key), QKeySequence::PortableText), this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);  // a held key is one press, as a held mouse button is
        connect(shortcut, &QShortcut::activated, this, [this, &key, button, chosen] {
            const auto stepped = [this](TActionKind kind, int index, int step) {
                const int number = TKeyTable::SteppedColor(TSheetPalette::ColorIndexToNumber(index), step);
                Perform({kind, TSheetPalette::ColorNumberToIndex(number)});
            };
            switch (key.Action) {
            case TKeyAction::Command:
                // The focus goes with the press, so the frame shows the command the size keys change.
                button->setFocus();
                button->click();
                break;
            case TKeyAction::Larger:
            case TKeyAction::Smaller: {
                const TCommandEntry& command = CommandEntry(chosen());
                QSlider* track = Controls.Command(command.Command).Track;
                track->setValue(
                    TKeyTable::Resized(command, track->value(), key.Action == TKeyAction::Larger));
                break;
            }
            case TKeyAction::Press:
                button->click();
                break;
            case TKeyAction::NextColor:
            case TKeyAction::PreviousColor:
                stepped(TActionKind::PenColor, FWorkspace.Turtle().ColorIndex,
                    key.Action == TKeyAction::NextColor ? 1 : -1);
                break;
            case TKeyAction::NextBackground:
            case TKeyAction::PreviousBackground:
                stepped(TActionKind::Background, FWorkspace.Turtle().BackgroundIndex,
                    key.Action == TKeyAction::NextBackground ? 1 : -1);
                break;
            case TKeyAction::Thicker:
            case TKeyAction::Thinner:
                Perform({TActionKind::PenWidth,
                    TKeyTable::SteppedWidth(
                        FWorkspace.Turtle().PenWidth, key.Action == TKeyAction::Thicker ? 1 : -1)});
                break;
            case TKeyAction::Camera:
                if (FWorkspace.Life().HasWorkspace())
                    FCamera.StepCamera(*key.Camera);
                break;
            }
        });
    }
}
