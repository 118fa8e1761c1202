#include "workspace/controls/KeyTable.h"

#include <algorithm>

namespace {

using enum TKeyAction;

// The arrows walk and turn, as the command buttons' pictures point; Shift turns the camera the
// same ways and Ctrl pulls it, as the left and right mouse buttons do. Letters are the first of
// the Polish word the child sees; F1 is the help, as in most programs. Tab, Space and Enter stay
// Qt's own (moving the focus and pressing the focused button), Esc and F11 the big view's, Ctrl
// with letters the menus'.
constexpr TKeyEntry kKeys[] = {
    {"Up", Command, "Naprzód", Control::ForwardBtn, TCommand::Forward},
    {"Down", Command, "Do tyłu", Control::BackwardBtn, TCommand::Backward},
    {"Right", Command, "W prawo", Control::RightBtn, TCommand::Right},
    {"Left", Command, "W lewo", Control::LeftBtn, TCommand::Left},
    {"O", Command, "Okrąg", Control::CircleBtn, TCommand::Circle},
    {"K", Command, "Kwadrat", Control::SquareBtn, TCommand::Square},
    {"+", Larger, "Więcej: suwak ostatniego polecenia o kreskę w prawo"},
    {"-", Smaller, "Mniej: suwak ostatniego polecenia o kreskę w lewo"},
    {"P", Press, "Podnosi albo opuszcza pisak", Control::PenBtn},
    {"B", NextColor, "Następny kolor pisaka"},
    {"Shift+B", PreviousColor, "Poprzedni kolor pisaka"},
    {"G", Thicker, "Grubszy pisak"},
    {"Shift+G", Thinner, "Cieńszy pisak"},
    {"T", NextBackground, "Następny kolor tła (kartka się czyści)"},
    {"Shift+T", PreviousBackground, "Poprzedni kolor tła (kartka się czyści)"},
    {"W", Press, "Wypełnia farbą", Control::FillBtn},
    {"U", Press, "Ukrywa albo pokazuje żółwia", Control::ShowBtn},
    {"Del", Press, "Czyści kartkę", Control::ClearBtn},
    {"Home", Press, "Żółw wraca na środek", Control::HomeBtn},
    {"PgUp", Press, "Poprzednia strona", Control::PrevPageBtn},
    {"PgDown", Press, "Następna strona", Control::NextPageBtn},
    {"F1", Press, "Otwiera pomoc (Esc ją zamyka)", Control::HelpBtn},
    {"F5", Press, "Odtwarza cały program strony", Control::PlayBtn},
    {"F6", Press, "Następny krok programu", Control::StepBtn},
    {"Shift+Left", Camera, "Kamera w lewo", std::nullopt, std::nullopt, TCameraStep::TurnLeft},
    {"Shift+Right", Camera, "Kamera w prawo", std::nullopt, std::nullopt, TCameraStep::TurnRight},
    {"Shift+Up", Camera, "Kamera w górę", std::nullopt, std::nullopt, TCameraStep::TurnUp},
    {"Shift+Down", Camera, "Kamera w dół", std::nullopt, std::nullopt, TCameraStep::TurnDown},
    {"Ctrl+Up", Camera, "Kamera bliżej", std::nullopt, std::nullopt, TCameraStep::PullIn},
    {"Ctrl+Down", Camera, "Kamera dalej", std::nullopt, std::nullopt, TCameraStep::PullOut},
};

// Key names as the caps show them; any other is printed as Qt names it.
constexpr struct {
    const char* Key;
    const char* Cap;
} kCaps[] = {
    {"Up", "↑"},
    {"Down", "↓"},
    {"Left", "←"},
    {"Right", "→"},
    {"-", "−"},
    {"PgDown", "PgDn"},
};

}  // namespace

std::span<const TKeyEntry> TKeyTable::Keys()
{
    return kKeys;
}

const TKeyEntry* TKeyTable::KeyOf(Control button)
{
    const auto* key = std::ranges::find(kKeys, std::optional(button), &TKeyEntry::Button);
    return key == std::end(kKeys) ? nullptr : key;
}

QStringList TKeyTable::Caps(const TKeyEntry& entry)
{
    // "+" alone is a key, not a join.
    const QString key = QString::fromLatin1(entry.Key);
    QStringList parts = key == "+" ? QStringList{key} : key.split('+');
    for (QString& part : parts)
        for (const auto& cap : kCaps)
            if (part == QLatin1String(cap.Key))
                part = QString::fromUtf8(cap.Cap);
    return parts;
}

QString TKeyTable::HintWithKey(const QString& hint, const TKeyEntry& entry)
{
    return QString("%1 (klawisz: %2)").arg(hint, Caps(entry).join('+'));
}

int TKeyTable::Resized(const TCommandEntry& command, int value, bool larger)
{
    const int tick = command.Tick;
    const int below = value - (value % tick + tick) % tick;
    const int next = larger ? below + tick : (below == value ? value - tick : below);
    return std::clamp(next, 0, command.Maximum);
}

int TKeyTable::SteppedColor(int number, int step)
{
    constexpr int kColors = 16;
    return ((number + step) % kColors + kColors) % kColors;
}

int TKeyTable::SteppedWidth(int width, int step)
{
    constexpr int kWidest = 8;
    return std::clamp(width + step, 1, kWidest);
}
