/*
 * Keeps the Polish help texts for the window's controls as short HTML fragments and hands them out
 * by control id. The outer function asks the private switch for a text, turns a missing one into
 * an exception and decodes the others from UTF-8. IntroDocument.cpp puts the results into its
 * tables of buttons, menu items and toolbar entries while it builds the pages, so a listed control
 * without words stops that document before any of it is written. Nothing is stored between calls.
 */
#include "ControlWords.h"

#include <stdexcept>

namespace helpdocs {

namespace {

// Looks up the text for one control. The pointer leads to a string literal, so it stays valid for
// the whole run and must not be freed. The text goes into the page as it stands, without escaping,
// so a plain ampersand or less-than sign in a new sentence has to be written as an HTML entity. A
// link names a page file and often an anchor, and both must match what the pages really use.
const char* words(Control id)
{
    // There is no default label, so a compiler with switch warnings turned on can name an
    // enumerator that has no case. A default with some general sentence would hide the gap and
    // keep controlWords from throwing.
    switch (id) {
    case Control::HelpBtn:
        return "Otwiera tę pomoc.";
    case Control::TutorBtn:
        return "Otwiera lekcje dla nauczyciela.";
    case Control::ExitBtn:
        return "Zamyka program, tak jak <b>Zeszyt → Koniec</b>.";
    case Control::ProgramBtn:
        // The pieces with a link are raw literals because of the quotes around the address. The
        // compiler joins neighbouring literals with nothing between them, so the space before the
        // next piece must stand inside one of them.
        return "Pokazuje po prawej stronie okna program strony. Kliknij jeszcze raz, a program się schowa. "
               R"(<a href="program.html">Więcej…</a>)";

    case Control::BigViewBtn:
        return "Pokazuje żółwia na całym ekranie, duże i wyraźne dla całej klasy, z programem strony "
               "po prawej. Klawisz <b>Esc</b> albo <b>F11</b> wraca do okna.";

    case Control::ForwardBtn:
        // The slider ranges, 0 to 100 here and 0 to 90 for the turns, are plain text. Nothing in
        // this function reads a slider's limits, so a changed limit needs a changed sentence.
        return "Żółw idzie przed siebie. Suwak: od 0 do 100.";
    case Control::BackwardBtn:
        return "Żółw cofa się i nie odwraca się. Suwak: od 0 do 100.";
    case Control::RightBtn:
        return "Żółw obraca się w prawo, w miejscu. Suwak: od 0 do 90 stopni. 90 to ćwierć obrotu.";
    case Control::LeftBtn:
        return "Żółw obraca się w lewo, w miejscu. Suwak: od 0 do 90 stopni.";
    case Control::CircleBtn:
        return "Żółw rysuje okrąg dookoła siebie. Sam stoi w środku. Suwak mówi, jak daleko od żółwia "
               "jest okrąg: od 0 do 100.";
    case Control::SquareBtn:
        return "Żółw rysuje kwadrat: idzie naprzód i skręca w prawo, cztery razy. Suwak mówi, jak długi "
               "jest bok: od 0 do 100. Na koniec żółw stoi tam, gdzie zaczął.";

    case Control::PenBtn:
        return "Gdy przycisk jest wciśnięty, pisak jest opuszczony i żółw rysuje. Kliknij, a pisak się "
               "podniesie: żółw chodzi i nic nie rysuje. Kliknij jeszcze raz, a znów będzie rysował. "
               "Uwaga: okrąg żółw rysuje zawsze.";
    case Control::FillBtn:
        return "Żółw wylewa farbę w kolorze pisaka. Farba zalewa miejsce, na którym stoi żółw, aż do linii. "
               "Gdy figura nie jest zamknięta, farba zaleje całą kartkę.";
    case Control::ShowBtn:
        return "Pokazuje albo chowa żółwia. Kliknij, a żółw zniknie. Wtedy lepiej widać rysunek. Żółw dalej "
               "słucha poleceń. Kliknij jeszcze raz, a znów go zobaczysz.";
    case Control::ClearBtn:
        return "Cała kartka dostaje kolor tła. Rysunek znika. Żółw zostaje tam, gdzie stał.";
    case Control::HomeBtn:
        return "Żółw wraca na środek kartki i patrzy tak jak na początku. Po drodze nic nie rysuje.";
    case Control::ShapeBtn:
        return R"(Otwiera okienko <a href="okna.html#postac">Postać</a>. Tam wybierasz, kto chodzi po kartce.)";

    case Control::NewPageBtn:
        return "Nowa, czysta strona za tą, którą widzisz. Z klawiszem <b>Shift</b>: przed nią. "
               "Żółw staje na środku nowej strony.";
    case Control::DelPageBtn:
        return "Usuwa stronę, którą widzisz, razem z jej rysunkiem. <b>Cofnij</b> przywraca ją z powrotem.";
    case Control::PrevPageBtn:
        return "Pokazuje stronę przed tą.";
    case Control::NextPageBtn:
        return "Pokazuje stronę za tą.";

    case Control::SheetMenu:
        return "Wszystko o zeszycie: nowy, otwieranie, zapisywanie, drukowanie, obrazki.";
    case Control::NewMenu:
        return "Zaczyna nowy, pusty zeszyt z jedną czystą stroną.";
    case Control::OpenMenu:
        // Two pages have an anchor called otworz: okna.html describes the dialog and zeszyt.html
        // the act of opening. This link leads to the dialog.
        return R"(Otwiera zeszyt, który już zapisałeś. <a href="okna.html#otworz">Więcej…</a>)";
    case Control::SaveMenu:
        return "Zapisuje zeszyt. Gdy zeszyt nie ma jeszcze nazwy, program najpierw o nią zapyta "
               R"(w okienku <a href="okna.html#nazwa">Nazwa zeszytu</a>.)";
    case Control::SaveAsMenu:
        return R"(Zapisuje zeszyt pod nową nazwą. <a href="okna.html#nazwa">Więcej…</a>)";
    case Control::PrintMenu:
        return R"(Drukuje strony zeszytu na drukarce albo do pliku PDF. <a href="zeszyt.html#drukuj">Więcej…</a>)";
    case Control::ExportMenu:
        return "Zapisuje strony jako obrazki: wszystkie do folderu albo tylko tę stronę do jednego pliku. "
               R"(<a href="zeszyt.html#obrazki">Więcej…</a>)";
    case Control::ExportProgramMenu:
        return "Zapisuje program strony, którą widzisz, jako plik tekstowy <b>.txt</b>: linia po linii, "
               R"(z numerami. <a href="program.html#papier">Więcej…</a>)";
    case Control::ExportFilmMenu:
        return "Zapisuje rysowanie strony, którą widzisz, jako film <b>.avi</b>: żółw jeszcze raz idzie "
               R"(linia po linii. <a href="program.html#film">Więcej…</a>)";
    case Control::ExitMenu:
        return R"(Zamyka program. Gdy rysunki były zmienione, program zapyta, czy je zachować. <a href="zeszyt.html#koniec">Więcej…</a>)";

    case Control::EditMenu:
        return "Cofanie, ponawianie i tło.";
    case Control::UndoMenu:
        return "Cofa ostatnią zmianę. Możesz cofać wiele razy, krok po kroku. Gdy nie ma czego cofać albo "
               R"(żółw jeszcze idzie, jest szare. <a href="zeszyt.html#cofnij">Więcej…</a>)";
    case Control::RedoMenu:
        return "Przywraca to, co cofnąłeś: krok po kroku, tyle razy, ile cofałeś. Gdy po cofnięciu dasz "
               R"(żółwiowi nowe polecenie, nie ma już czego ponawiać. <a href="program.html#wstecz">Więcej…</a>)";
    case Control::SetBGMenu:
        return R"(Kładzie obrazek z pliku na kartkę. <a href="okna.html#tlo">Więcej…</a>)";

    case Control::OptionsMenu:
        return "Okienka z ustawieniami.";
    case Control::PenMenu:
        return R"(Okienko <a href="okna.html#pisak">Ustawienia pisaka</a>.)";
    case Control::PosMenu:
        return R"(Okienko <a href="okna.html#zolw">Ustawienia żółwia</a>.)";
    case Control::ScreenMenu:
        return R"(Okienko <a href="okna.html#ekran">Ustawienia ekranu</a>.)";
    case Control::DisplayMenu:
        // An item that does nothing needs words too: if the menu table lists it, menus() asks for
        // its text and a null here would end in an exception.
        return "Jest szare, nic nie robi.";
    case Control::ProgramMenu:
        return "Pokazuje albo chowa program strony, tak jak przycisk na pasku narzędzi. Gdy program jest "
               R"(widoczny, przy tym poleceniu jest znaczek. <a href="program.html">Więcej…</a>)";
    case Control::ReadAloudMenu:
        return "Komputer czyta na głos: podpowiedź przycisku, na którym stoi myszka, każdą nową linię "
               "programu i każde okienko z wiadomością. Gdy czytanie jest włączone, przy tym poleceniu "
               "jest znaczek. Gdy jest szare, komputer nie umie mówić po polsku.";
    case Control::BigViewMenu:
        return "Żółw na cały ekran, tak jak przycisk na pasku narzędzi; klawisz <b>F11</b>. "
               "<b>Esc</b> albo <b>F11</b> wraca do okna takiego, jakie było.";

    case Control::HelpMenu:
        return "Pomoc i lekcje.";
    case Control::ContHelpMenu:
        return "Ta pomoc.";
    case Control::TutorMenu:
        return "Lekcje dla nauczyciela.";
    case Control::LessonMenu:
        return "Wybierz lekcję, a panel programu pokaże jej kroki. Rób je po kolei: zrobiony krok robi się "
               "zielony. Gdy naciśniesz coś innego, program powie, na co czeka lekcja.";
    case Control::AboutMenu:
        return R"(Okienko <a href="okna.html#oprogramie">O programie</a>.)";

    case Control::PlayBtn:
        return "Kartka znów jest taka jak na początku strony, a żółw robi cały program jeszcze raz, linia "
               "po linii. Linia, którą właśnie robi, jest podświetlona.";
    case Control::StepBtn:
        return "Żółw robi tylko jedną, następną linię programu i czeka. Kliknij znowu, a zrobi kolejną.";
    case Control::StopBtn:
        return "Żółw przestaje odtwarzać program. Kartka zostaje taka, jaka jest.";

    // One text serves both the button and the menu item, which works because it does not say where
    // the control sits. The big view and the program panel have separate texts for their two
    // controls, since those point at the toolbar.
    case Control::ChallengesBtn:
    case Control::ChallengesMenu:
        return "Lista zadań. Każde zadanie to obrazek do narysowania: jego linie widać blado na "
               "kartce. Narysuj taki sam obrazek, a program powie, czy się udało, a jeśli nie, co "
               R"(jest inne. <a href="zadania.html">Więcej…</a>)";
    case Control::MakeChallengeMenu:
        return "Dla nauczyciela: zapisuje rysunek tej strony jako zadanie w pliku, który dzieci "
               R"(otworzą z listy zadań. <a href="zadania.html#nauczyciel">Więcej…</a>)";
    }
    // Reached when no case matched. Null is the sign for missing words; an empty string would pass
    // the test in controlWords and leave a blank place in the help.
    return nullptr;
}

}  // namespace

// The exception is a logic_error because missing words are a gap in the program's own texts, not a
// failure of the disk. A handler for std::runtime_error, the type the document writer throws, does
// not catch it.
QString controlWords(Control id)
{
    const char* text = words(id);
    if (!text)
        throw std::logic_error("the help has no words for a control of the window");
    // The literals hold Polish letters and arrows. Read as Latin-1, a letter such as ż, two bytes
    // in UTF-8, would come out as two wrong characters.
    return QString::fromUtf8(text);
}

}  // namespace helpdocs
