#pragma once

#include "workspace/controls/CommandTable.h"
#include "workspace/controls/ControlTable.h"
#include "workspace/turtle/CameraNavigator.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// What a key of the workspace window does.
enum class TKeyAction {
    Command,  // presses the command's button, with its slider where it stands
    Larger,  // the chosen command's slider up to its next tick
    Smaller,  // and down to its previous one
    Press,  // presses the row's button: pen, fill, character, clear, "Wróć", pages, program, help
    NextColor,  // the pen's colour: the next one along the strip, after the last the first
    PreviousColor,
    NextBackground,  // the background's colour, as the strip with Shift held
    PreviousBackground,
    Thicker,  // the pen's width, up to the widest
    Thinner,  // down to the thinnest
    Camera,  // turns or pulls the camera
};

// One key as the child meets it. Texts are UTF-8.
struct TKeyEntry {
    const char* Key;  // in Qt's portable key text, e.g. "Shift+Up"
    TKeyAction Action;
    const char* What;  // what it does, as the help's card of keys says it
    std::optional<Control> Button = std::nullopt;  // the button it presses; its hint names the key
    std::optional<TCommand> Command = std::nullopt;  // set only on a command's key
    std::optional<TCameraStep> Camera = std::nullopt;  // set only on a camera's key
};

// The one table of the workspace window's keys: the window makes its shortcuts from it, puts each
// key into its button's hint, and the help draws its card of keys from it. The keys act only in
// the main window and never where a text field takes them; none is one the menus, the big view
// or a dialog uses. Constant data and pure functions; any thread.
class TKeyTable {
public:
    static std::span<const TKeyEntry> Keys();  // in the order of the help's card

    // The key that presses a control; none for a control without a key.
    static const TKeyEntry* KeyOf(Control button);
    // The key caps pressed together, as printed on a keyboard: "Shift", "↑".
    static QStringList Caps(const TKeyEntry& entry);
    // A button's hint with its key: "Naprzód (klawisz: ↑)".
    static QString HintWithKey(const QString& hint, const TKeyEntry& entry);

    // A command's slider one tick further: to the next tick mark above (below) the value, within
    // the slider's range.
    static int Resized(const TCommandEntry& command, int value, bool larger);
    // The colour number one step along the strip of 16, round from the last to the first.
    static int SteppedColor(int number, int step);
    // The pen width one step thicker or thinner, within 1 to 8.
    static int SteppedWidth(int width, int step);
};
