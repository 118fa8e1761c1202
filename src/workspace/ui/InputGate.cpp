/*
 * Drops input to the main window by filtering the whole application's events while refusing.
 * Refuse installs or removes the filter, and eventFilter drops whatever Refuses picks out:
 * shortcuts by the active window, other input by the control it is meant for. InPanel makes the
 * exception for the program panel, and painting, timers and close events pass.
 */
#include "InputGate.h"

#include "workspace/session/WindowLife.h"
#include "workspace/ui/ProgramPanel.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointerEvent>
#include <QWindow>

TInputGate::TInputGate(QMainWindow& window, const TProgramPanel& panel, const TWindowLife& life)
    : FWindow(window)
    , FPanel(panel)
    , FLife(life)
{
}

TInputGate::~TInputGate()
{
    Refuse(false);
}

void TInputGate::Refuse(bool refuse)
{
    // The filter sits on the application, so it sees input before any control of the window.
    if (refuse == FRefusing)
        return;
    FRefusing = refuse;
    if (refuse)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TInputGate::eventFilter(QObject* watched, QEvent* event)
{
    return FRefusing && Refuses(watched, event);
}

// Null counts as outside the panel, and during a film so does the panel itself.
bool TInputGate::InPanel(const QWidget* widget) const
{
    return !FLife.Films() && widget && (widget == &FPanel || FPanel.isAncestorOf(widget));
}

bool TInputGate::Refuses(const QObject* watched, const QEvent* event) const
{
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        // Decided by the active window alone, so shortcuts are dropped even when the focus is in
        // the panel, while those of an open dialog still work.
        return QApplication::activeWindow() == &FWindow;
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
    // Only this window's own controls.
    if (const auto* widget = qobject_cast<const QWidget*>(watched))
        return widget->window() == &FWindow && !InPanel(widget);
    if (const auto* window = qobject_cast<const QWindow*>(watched)) {
        // The event may be for a nested native window, so climb to the top one before comparing.
        while (window->parent())
            window = window->parent();
        if (window != FWindow.windowHandle())
            return false;
        // The window system hands input to the window first; the panel's share must get through.
        if (event->isPointerEvent()) {
            const auto* pointer = static_cast<const QPointerEvent*>(event);
            // The first point decides for the whole event; one without points, or over no child
            // widget, is dropped.
            return pointer->points().isEmpty()
                || !InPanel(FWindow.childAt(pointer->points().first().position().toPoint()));
        }
        // Keys carry no position, so the focused widget tells whether they are the panel's.
        return !InPanel(QApplication::focusWidget());
    }
    return false;
}
