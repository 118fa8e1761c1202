/*
 * Holds the fixed description of the window's menus, tool bar and buttons as compile-time tables,
 * and hands them out as read-only spans. Each row is one control, and the order of rows is the
 * order a caller walks them in. The six command buttons are taken from the command table and
 * joined with the rest at compile time. Entry looks through the same tables, so a control found by
 * id and one met while walking a span are the same object.
 */
#include "workspace/controls/ControlTable.h"

#include "workspace/controls/CommandTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The texts keep the spellings the window has always shown, misspelt hints included.
using enum Control;

// Designators must follow the order in which TControlEntry declares its fields; a field left out
// takes its default. The & in a caption marks the next letter as its access key.
constexpr TControlEntry kSheetItems[] = {
    {.Id = NewMenu, .Caption = "&Nowy", .Hint = "Nowy, pusty zeszyt", .Shortcut = "Ctrl+N"},
    {.Id = OpenMenu, .Caption = "&Otwórz…", .Hint = "Otwarcie zapisanego zeszytu", .Shortcut = "Ctrl+O"},
    {.Id = SaveMenu, .Caption = "&Zapisz", .Hint = "Zapisanie zeszytu", .Shortcut = "Ctrl+S"},
    {.Id = SaveAsMenu, .Caption = "Zapisz &jako…", .Hint = "Zapisanie zeszytu pod nową nazwą"},
    {.Id = PrintMenu,
        .Caption = "&Drukuj…",
        .Hint = "Drukowanie stron zeszytu",
        .Shortcut = "Ctrl+P",
        .SeparatorBefore = true},
    {.Id = ExportMenu, .Caption = "&Eksportuj kartkę…", .Hint = "Zapisanie stron zeszytu jako obrazków"},
    {.Id = ExportProgramMenu,
        .Caption = "Eksportuj &program…",
        .Hint = "Zapisanie programu strony jako tekstu"},
    {.Id = ExportFilmMenu, .Caption = "Eksportuj &film…", .Hint = "Zapisanie rysowania strony jako filmu"},
    {.Id = MakeChallengeMenu,
        .Caption = "Zrób z&adanie z tej strony…",
        .Hint = "Zapisanie rysunku tej strony jako zadania dla dzieci"},
    {.Id = ExitMenu,
        .Caption = "&Koniec",
        .Hint = "Zakończ działanie programu",
        .Image = Glyph::Exit,
        .SeparatorBefore = true},
};

// The tables are constant, so Enabled gives just the opening state; whoever shows these controls
// must keep the later one.
constexpr TControlEntry kEditItems[] = {
    {.Id = UndoMenu,
        .Caption = "&Cofnij",
        .Hint = "Cofni ostatnią operacje",
        .Shortcut = "Ctrl+Z",
        .Enabled = false},  // until there is something to undo
    {.Id = RedoMenu,
        .Caption = "&Ponów",
        .Hint = "Ponów cofniętą operację",
        .Shortcut = "Ctrl+Y",
        .Enabled = false},  // until something was undone
    {.Id = SetBGMenu, .Caption = "&Umieść tło", .Hint = "Umieszcza nowe tło", .SeparatorBefore = true},
};

// The F11 of BigViewMenu is also written into the hint of BigViewBtn in the tool bar, so a change
// of key has to reach both.
constexpr TControlEntry kOptionsItems[] = {
    {.Id = PenMenu, .Caption = "&Pisak", .Hint = "Zmiana ustawień pisaka"},
    {.Id = PosMenu, .Caption = "Żół&w", .Hint = "Zmiana ustawień żółwia"},
    {.Id = ScreenMenu, .Caption = "&Ekran", .Hint = "Ustawienia ekranu"},
    {.Id = DisplayMenu,
        .Caption = "&Wyświetlanie",
        .Hint = "Ustaienia wyświetlania",
        .Enabled = false,
        .SeparatorBefore = true},
    {.Id = ProgramMenu,
        .Caption = "P&rogram",
        .Hint = "Pokazuje albo chowa program strony",
        .SeparatorBefore = true,
        .Checkable = true},
    {.Id = ReadAloudMenu,
        .Caption = "Czytaj na &głos",
        .Hint = "Czyta na głos podpowiedzi, program i okienka",
        .Checkable = true},
    {.Id = BigViewMenu,
        .Caption = "&Duży widok",
        .Hint = "Żółw na cały ekran, dla całej klasy; Esc wraca do okna",
        .Shortcut = "F11",
        .Image = Glyph::BigView},
};

// The lessons under LessonMenu have no rows here, so Entry finds the submenu but not a single
// lesson.
constexpr TControlEntry kHelpItems[] = {
    {.Id = ContHelpMenu,
        .Caption = "&Wprowadzenie",
        .Hint = "Podstawowe informacjie o programie",
        .Image = Glyph::Help},
    {.Id = TutorMenu,
        .Caption = "&Nauczyciel",
        .Hint = "Wyswietlenie informacji z opisem przykładów",
        .Image = Glyph::Teacher,
        .SeparatorBefore = true},
    {.Id = ChallengesMenu,
        .Caption = "&Zadania…",
        .Hint = "Zadania: narysuj taki sam obrazek",
        .Image = Glyph::Star},
    // A submenu of the teacher's lessons by title; the window lists them under it.
    {.Id = LessonMenu, .Caption = "Ćwicz &lekcję", .Hint = "Lekcja w panelu programu, krok po kroku"},
    {.Id = AboutMenu,
        .Caption = "&O programie",
        .Hint = "Wyświetlenie informacji o programie",
        .SeparatorBefore = true},
};

constexpr TMenuEntry kMenus[] = {
    {{.Id = SheetMenu,
         .Caption = "&Zeszyt",
         .Hint = "Tworzenie, otweiranie, zahpisywanie, drukowanie zeszytu"},
        kSheetItems},
    {{.Id = EditMenu, .Caption = "&Edycja", .Hint = "Edycja"}, kEditItems},
    {{.Id = OptionsMenu, .Caption = "&Opcje", .Hint = "Opcje programu"}, kOptionsItems},
    {{.Id = HelpMenu, .Caption = "Pomo&c", .Hint = "Pomoc i opis lekcji"}, kHelpItems},
};

// These rows have ids of their own even where a menu item offers the same thing, as ProgramBtn and
// ProgramMenu do, so looking up one never gives the other's hint or picture.
constexpr TControlEntry kToolBar[] = {
    {.Id = HelpBtn, .Hint = "Co to jest?", .Image = Glyph::Help},
    {.Id = TutorBtn, .Hint = "Nauczyciel", .Image = Glyph::Teacher},
    {.Id = ProgramBtn,
        .Hint = "Program",
        .Image = Glyph::Program,
        .SeparatorBefore = true,
        .Checkable = true},
    {.Id = BigViewBtn, .Hint = "Duży widok (F11)", .Image = Glyph::BigView},
    {.Id = ChallengesBtn, .Hint = "Zadania", .Image = Glyph::Star},
    {.Id = ExitBtn, .Hint = "Koniec", .Image = Glyph::Exit, .SeparatorBefore = true},
};

// Below the six commands' buttons, which the command table gives.
constexpr TControlEntry kOtherButtons[] = {
    {.Id = PenBtn, .Hint = "Podnies/Opuśc", .Image = Glyph::PenUp, .ImageOn = Glyph::PenDown},
    {.Id = FillBtn, .Hint = "Wypełnij", .Image = Glyph::Fill},
    {.Id = ShowBtn, .Hint = "Postać", .Image = Glyph::Hidden, .ImageOn = Glyph::Shown},
    {.Id = ClearBtn, .Hint = "Wyczyść", .Image = Glyph::Clear},
    {.Id = HomeBtn, .Hint = "Wróć", .Image = Glyph::Home},
    {.Id = ShapeBtn, .Hint = "Postać", .Image = Glyph::Shape},
    {.Id = NewPageBtn, .Hint = "Dodaj stronę", .Image = Glyph::NewPage},
    {.Id = DelPageBtn, .Hint = "Usuń stronę", .Image = Glyph::DeletePage},
    {.Id = PrevPageBtn, .Hint = "Poprzednia strona", .Image = Glyph::PreviousPage},
    {.Id = NextPageBtn, .Hint = "Następna strona", .Image = Glyph::NextPage},
};

// With 6 commands and 10 other buttons the array has 16 places: ForwardBtn at 0, SquareBtn at 5,
// PenBtn at 6 and NextPageBtn at 15. The size is computed from both tables, so a row added to
// either makes its own room.
constexpr auto kButtons = [] {
    std::array<TControlEntry, kCommandTable.size() + std::size(kOtherButtons)> buttons{};
    auto at = buttons.begin();
    for (const TCommandEntry& command : kCommandTable)
        *at++ = {.Id = command.Button, .Hint = command.Word, .Image = command.Image};
    std::ranges::copy(kOtherButtons, at);
    return buttons;
}();

constexpr TControlEntry kProgramButtons[] = {
    {.Id = PlayBtn,
        .Caption = "Odtwórz",
        .Hint = "Żółw jeszcze raz robi cały program strony",
        .Image = Glyph::Play},
    {.Id = StepBtn, .Caption = "Krok", .Hint = "Żółw robi następną linię programu", .Image = Glyph::Step},
    {.Id = StopBtn, .Caption = "Zatrzymaj", .Hint = "Zatrzymuje odtwarzanie", .Image = Glyph::Stop},
};

}  // namespace

// The spans given out here and below view tables of static storage, so they and references to
// their rows stay good until the program ends.
std::span<const TMenuEntry> TControlTable::Menus()
{
    return kMenus;
}

std::span<const TControlEntry> TControlTable::ToolBar()
{
    return kToolBar;
}

std::span<const TControlEntry> TControlTable::Buttons()
{
    return kButtons;
}

std::span<const TControlEntry> TControlTable::ProgramButtons()
{
    return kProgramButtons;
}

// Goes through the rows one by one and returns the first match, buttons before menus: SaveMenu is
// missed in three tables, then found as the third item of the first menu. An id standing in two
// rows would hide the second one.
const TControlEntry& TControlTable::Entry(Control id)
{
    for (std::span<const TControlEntry> part : {ToolBar(), Buttons(), ProgramButtons()})
        for (const TControlEntry& entry : part)
            if (entry.Id == id)
                return entry;
    for (const TMenuEntry& menu : Menus()) {
        if (menu.Menu.Id == id)
            return menu.Menu;
        for (const TControlEntry& item : menu.Items)
            if (item.Id == id)
                return item;
    }
    // Reached when a Control has no row in any table, so a new one needs its row before anything
    // looks it up.
    throw std::out_of_range("no control of that name in the table");
}

QString TControlTable::PlainCaption(const TControlEntry& entry)
{
    // Takes out every &, so "Zapisz &jako…" gives "Zapisz jako…"; a doubled && would vanish as
    // well.
    return QString::fromUtf8(entry.Caption).remove('&');
}
