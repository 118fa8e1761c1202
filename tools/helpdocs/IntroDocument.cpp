/*
 * Builds the child's help document in memory, joining fixed Polish texts with tables made from the
 * program's own control, menu, command and key tables. Texts refer to pictures by markers in
 * double braces, which stay unresolved until DocumentWriter::write expands them. Pictures and
 * pages may therefore be added in either order, but a marker without a picture makes the later
 * write throw. The order in which pages are added is the reading order, with the contents page
 * first. The helpers return pieces of HTML, and houseProgram also adds pictures to the document it
 * is given.
 */
#include "IntroDocument.h"

#include "ChallengePages.h"
#include "ControlWords.h"
#include "LessonRunner.h"

#include "workspace/controls/CommandTable.h"
#include "workspace/controls/ControlTable.h"
#include "workspace/controls/KeyTable.h"
#include "workspace/notebook/NotebookDocument.h"
#include "workspace/notebook/NotebookName.h"
#include "workspace/program/ProgramTexts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace helpdocs {

using lessons::Button;
using lessons::Press;

namespace {

// The introduction's text is large: its readers are children who read a little.
constexpr int kFontPoints = 15;

// Gives the marker that DocumentWriter later replaces with an image tag, or an empty string for a
// control without a glyph, which leaves its picture cell blank. The result of glyphName has to be
// the name under which the picture was added, and may hold just lower-case letters a to z, digits
// and hyphens, or the writer does not see a marker at all.
QString pictureMarker(std::optional<Glyph> glyph)
{
    return glyph ? "{{" + glyphName(*glyph) + "}}" : QString();
}

// One row of a table of controls: the pictures in the first column, the name and what it does
// beside them.
QString row(const QString& pictures, const QString& name, const QString& text)
{
    // The three strings go in through one arg call, which fills the places in a single pass. With
    // chained calls, a percent sign followed by a digit inside a name or text would be taken for a
    // place to fill. The strings are not escaped here, so the texts can carry their own links and
    // bold words.
    return QString(R"(<tr><td valign="top" width="110">%1</td><td valign="top"><b>%2</b><br>%3</td></tr>)")
        .arg(pictures, name, text);
}

QString table(const QString& rows)
{
    return R"(<table cellpadding="8" cellspacing="0">)" + rows + "</table>";
}

// Buttons as the window shows them: a toggle's picture while down first, then while up; the
// name is the caption the button shows, else the hint the child reads when pointing at it.
QString buttons(std::span<const Control> ids)
{
    // The rows follow the order of the ids given. controlWords throws for a control it has no
    // words for, so one missing text ends the building of the whole document instead of leaving
    // out a row.
    QString rows;
    for (Control id : ids) {
        const TControlEntry& entry = TControlTable::Entry(id);
        // ImageOn is set for toggles, which get two markers side by side; other controls get the
        // marker of their one picture, or an empty cell when they have none.
        const QString pictures = entry.ImageOn
            ? pictureMarker(entry.ImageOn) + " " + pictureMarker(entry.Image)
            : pictureMarker(entry.Image);
        const QString hint = QString::fromUtf8(entry.Hint);
        // This looks at the first character, so the caption may be empty but must not be a null
        // pointer. With a caption, the hint is added below in small print; without one, the hint
        // is already the name of the row and is not repeated.
        if (*entry.Caption)
            rows += row(pictures, TControlTable::PlainCaption(entry),
                controlWords(id)
                    + QString(R"(<br><span class="small">Gdy wskażesz go myszą: „%1”</span>)")
                          .arg(hint.toHtmlEscaped()));
        else
            rows += row(pictures, hint, controlWords(id));
    }
    return table(rows);
}

// Lets a page list its controls in braces, which would not convert to a span by themselves. The
// span points into the list's array, which lives until the call is over, and the returned string
// keeps no reference to it. The span argument also selects the other overload, so this one does
// not call itself.
QString buttons(std::initializer_list<Control> ids)
{
    return buttons(std::span(ids.begin(), ids.size()));
}

// The six commands' buttons, in the command table's order.
std::array<Control, kCommandTable.size()> commandButtons()
{
    // The array takes its length from the command table at compile time, so the copy below fills
    // it exactly and cannot run past its end. A command added to the table thus appears on the
    // page by itself, but the sentences that speak of six commands are plain text in kContents,
    // kCommands and kNotebook and have to be changed by hand.
    std::array<Control, kCommandTable.size()> ids{};
    std::ranges::transform(kCommandTable, ids.begin(), &TCommandEntry::Button);
    return ids;
}

// A caption with its access key underlined, as the menu shows it while Alt is held.
QString underlinedCaption(const TControlEntry& entry)
{
    const QString caption = QString::fromUtf8(entry.Caption);
    const qsizetype amp = caption.indexOf('&');
    // Without an ampersand, or with one as the last character, there is no letter to underline and
    // the caption is shown whole. The second test also covers a caption that is nothing but an
    // ampersand.
    if (amp < 0 || amp + 1 >= caption.size())
        return caption.toHtmlEscaped();
    // The three parts are escaped one by one so that the underline tags between them stay tags.
    // For "Zapisz &jako" the ampersand is at 7: the left part is "Zapisz ", the underlined letter
    // "j" and the rest, from 9, "ako". Only the first ampersand is taken as the access key mark.
    return caption.left(amp).toHtmlEscaped() + "<u>" + caption.mid(amp + 1, 1).toHtmlEscaped() + "</u>"
        + caption.mid(amp + 2).toHtmlEscaped();
}

QString keys(const char* shortcut)
{
    // Shortcuts are decoded as Latin-1, unlike captions and hints, which are UTF-8. A shortcut
    // with a Polish letter or an arrow would come out wrong here. The text is not escaped either.
    return QString(R"(<span class="key">&nbsp;%1&nbsp;</span>)").arg(QString::fromLatin1(shortcut));
}

// Every menu and item of the window's menu bar, in the window's order, with its keys, what it
// does and the hint the status bar shows for it.
QString menus()
{
    // Needs words in ControlWords.cpp for the menus themselves as well as for their items and the
    // toolbar entries, since controlWords is asked for all three kinds. The h2 tags written here
    // must stay without attributes, because DocumentWriter swaps exactly that form for its sized
    // paragraphs.
    QString html;
    for (const TMenuEntry& menu : TControlTable::Menus()) {
        html += QString("<h2>%1</h2><p>%2</p>").arg(underlinedCaption(menu.Menu), controlWords(menu.Menu.Id));
        // Started afresh for each menu, so every heading is followed by a table with its own
        // items.
        QString rows;
        for (const TControlEntry& item : menu.Items) {
            QString name = underlinedCaption(item);
            // An empty shortcut means the item has no keys, and the grey key box is left out; the
            // pointer itself must not be null.
            if (*item.Shortcut)
                name += " &nbsp; " + keys(item.Shortcut);
            rows += row(pictureMarker(item.Image), name,
                controlWords(item.Id)
                    + QString(R"(<br><span class="small">Na dole okna: „%1”</span>)")
                          .arg(QString::fromUtf8(item.Hint).toHtmlEscaped()));
        }
        html += table(rows);
    }
    QString tools;
    // The toolbar rows take their name from the hint, not from a caption, so the hint is not
    // printed a second time in small letters as it is for the menu items.
    for (const TControlEntry& entry : TControlTable::ToolBar())
        tools += row(pictureMarker(entry.Image), QString::fromUtf8(entry.Hint), controlWords(entry.Id));
    return html + "<h2>Pasek narzędzi</h2><p>Pod menu są przyciski:</p>" + table(tools);
}

// A picture drawn by the real turtle from a few presses, so the examples always match it.
Picture example(const char* name, std::initializer_list<Press> presses)
{
    // Each example gets a new runner, so its drawing does not depend on the examples made before
    // it. The presses are carried out in the order given, and the picture is taken after the last
    // one.
    LessonRunner runner;
    for (const Press& press : presses)
        runner.press(press);
    // The displayed size equals the size of the image, so the drawing is shown without scaling.
    // The name must match a marker in the texts, such as przyklad-kwadrat in kCommandsAfter.
    return {name, runner.picture(), runner.picture().size()};
}

// A house: a square, and a red roof drawn from its top left corner.
const std::initializer_list<Press> kHouse{{Button::Square, 60}, {Button::Forward, 60}, {Button::Color, 1},
    {Button::Right, 30}, {Button::Forward, 60}, {Button::Right, 90}, {Button::Right, 30},
    {Button::Forward, 60}, {Button::PenUp}, {Button::Home}};

// The house's program as the panel shows it: number, glyph and words per line. Its glyphs are
// the pictures "linia-1", "linia-2"...
QString houseProgram(DocumentWriter& doc)
{
    // Does two things that belong together: adds one picture per press to the document and returns
    // the table whose markers name those pictures. kHouse has ten presses, so the names run from
    // linia-1 to linia-10. The same presses draw the picture przyklad-domek, so the listed program
    // and the drawing beside it cannot drift apart.
    QString rows;
    int number = 0;
    // The roof works out because the sides are all 60. From the top left corner, a turn of 30 and
    // a line of 60 lead to the tip, 30 to the right. A further 90 + 30 = 120 degrees points the
    // turtle down again, and the second line of 60 ends another 30 to the right, on the top right
    // corner. The turn of 120 takes two presses, as the slider for turning ends at 90.
    for (const Press& press : kHouse) {
        const TAction action = lessons::actionOf(press);
        // The number goes up here, before its other use in the row below, so the first line is 1
        // and its picture linia-1.
        const QString name = QString("linia-%1").arg(++number);
        doc.addPicture({name, TProgramTexts::LinePicture(action, 32).toImage(), {32, 32}});
        // The second place stands inside double braces, so filling it with linia-1 produces a
        // finished marker for the writer to expand. The words of the line are escaped, because
        // they are plain text and not HTML.
        rows += QString(R"(<tr><td align="right">%1.</td><td>{{%2}}</td><td>%3</td></tr>)")
                    .arg(number)
                    .arg(name, TProgramTexts::Line(action).toHtmlEscaped());
    }
    return R"(<table cellpadding="2" cellspacing="0">)" + rows + "</table>";
}

// The links repeat by hand the file names given to addPage and the anchors inside the pages. A
// wrong picture marker makes the write throw, but DocumentWriter does not look at links, so a
// renamed page or anchor has to be followed up here and in the other texts. This text does not
// pass through arg, so a percent sign in it has no special meaning.
const char* const kContents = R"(
<table cellpadding="6"><tr><td>{{zolw}}</td><td>
<p>Cześć! To jest pomoc do programu <b>Oze 3D</b>.</p>
<p>Żółw chodzi po podłodze i rysuje. Ty mówisz mu, co ma robić. Do tego służą przyciski.</p>
</td></tr></table>
<p>Kliknij to, o czym chcesz przeczytać:</p>
<table cellpadding="6">
<tr><td>{{naprzod}}</td><td><a href="polecenia.html">Polecenia dla żółwia</a><br><span class="small">sześć przycisków i ich suwaki</span></td></tr>
<tr><td>{{pisak-opuszczony}}</td><td><a href="kolory.html">Kolory i grubość</a><br><span class="small">pasek kolorów, kolor tła, pasek grubości</span></td></tr>
<tr><td>{{wyczysc}}</td><td><a href="przyciski.html">Przyciski pod paskami</a><br><span class="small">pisak, farba, chowanie żółwia, czyszczenie, powrót, postać</span></td></tr>
<tr><td>{{dodaj-strone}}</td><td><a href="strony.html">Strony zeszytu</a><br><span class="small">dodawanie, usuwanie, przewracanie stron</span></td></tr>
<tr><td>{{zeszyt}}</td><td><a href="zeszyt.html">Zapisywanie i cofanie</a><br><span class="small">
<a href="zeszyt.html#zapisz">zapisywanie</a>, <a href="zeszyt.html#otworz">otwieranie</a>,
<a href="zeszyt.html#cofnij">cofanie</a>, <a href="zeszyt.html#odzyskaj">odzyskiwanie rysunków</a>,
<a href="zeszyt.html#drukuj">drukowanie</a>, <a href="zeszyt.html#obrazki">strony jako obrazki</a></span></td></tr>
<tr><td>{{program}}</td><td><a href="program.html">Program strony</a><br><span class="small">
każde kliknięcie to linia programu: odtwarzanie, krok po kroku, powrót w czasie, moje przyciski</span></td></tr>
<tr><td>{{gwiazdka}}</td><td><a href="zadania.html">Zadania</a><br><span class="small">
narysuj taki sam obrazek: <a href="zadania.html#blady">blady obrazek</a>,
<a href="zadania.html#zdania">co mówi program</a>, <a href="zadania.html#gwiazdki">gwiazdki</a>,
<a href="zadania.html#znajdz">znajdź różnicę</a></span></td></tr>
<tr><td>{{mysz-mala}}</td><td><a href="kamera.html">Kamera</a><br><span class="small">jak obejrzeć żółwia z każdej strony</span></td></tr>
<tr><td>{{klawisz-gora}}</td><td><a href="klawiatura.html">Klawiatura</a><br><span class="small">żółw bez myszy: klawisze wszystkich przycisków, do wydrukowania</span></td></tr>
<tr><td>{{pomoc}}</td><td><a href="menu.html">Menu i pasek narzędzi</a><br><span class="small">co jest na górze okna, i klawisze</span></td></tr>
<tr><td>{{postac}}</td><td><a href="okna.html">Okienka</a><br><span class="small">
<a href="okna.html#pisak">Ustawienia pisaka</a>, <a href="okna.html#zolw">Ustawienia żółwia</a>,
<a href="okna.html#ekran">Ustawienia ekranu</a>, <a href="okna.html#postac">Postać</a>,
<a href="okna.html#tlo">Umieść tło</a>, <a href="okna.html#otworz">Otwórz zeszyt</a>,
<a href="okna.html#nazwa">Nazwa zeszytu</a>, <a href="okna.html#oprogramie">O programie</a></span></td></tr>
</table>
<p class="small">Dla nauczyciela: lekcje krok po kroku są w menu <b>Pomoc → Nauczyciel</b>. Każdą lekcję
można ćwiczyć w programie: menu <b>Pomoc → Ćwicz lekcję</b>. Tam jest też, jak zrobić
<a href="zadania.html#nauczyciel">zadanie</a> dla dzieci.</p>
)";

// Stands before the table of command buttons. The number six is written out, while the table below
// it follows kCommandTable.
const char* const kCommands = R"(
<p>Po lewej stronie okna jest sześć przycisków. Każdy daje żółwiowi jedno polecenie.</p>
<p>Obok każdego przycisku jest <b>suwak</b>. Suwak mówi: ile. Jak daleko ma iść żółw albo jak bardzo ma się
obrócić. Liczba obok suwaka pokazuje, ile jest teraz ustawione.</p>
)";

// The captions Kwadrat 50 and Okrąg 50 repeat the numbers of the presses in introDocument that
// draw the two examples. Change one and the other has to follow, or the caption names a different
// size from the one drawn.
const char* const kCommandsAfter = R"(
<p>Gdy żółw idzie, okno czeka. Następne polecenie dasz, gdy żółw skończy.</p>
<p>Jeśli żółw dojdzie do brzegu kartki, zatrzyma się.</p>
<p>Polecenie zrobiło nie to, co chciałeś? Klawisze <span class="key">&nbsp;Ctrl+Z&nbsp;</span> je cofają.
<a href="zeszyt.html#cofnij">Więcej…</a></p>
<h2>Tak rysuje żółw</h2>
<table cellpadding="6"><tr>
<td align="center">{{przyklad-kwadrat}}<br>Kwadrat 50</td>
<td align="center">{{przyklad-okrag}}<br>Okrąg 50</td>
</tr></table>
)";

// The thickness range from 1 to 8 is stated here and again in kDialogs, both times as plain text,
// so the two must be kept equal. The picture kolory-numery is also used on both pages; it is added
// to the document once and written to one file.
const char* const kColors = R"(
<h2>Kolor pisaka</h2>
<p>{{pasek-kolorow}}</p>
<p>To jest <b>pasek kolorów</b>. Kliknij kolor, a żółw będzie nim rysował. Obok paska widać kolor pisaka
i jego numer.</p>
<h2>Kolor tła</h2>
<p>Przytrzymaj klawisz <b>Shift</b> i kliknij kolor. Cała kartka dostanie ten kolor.
<b>Uwaga: rysunek wtedy zniknie!</b> Jeśli to była pomyłka, <span class="key">&nbsp;Ctrl+Z&nbsp;</span>
przywróci rysunek. Pod kolorem pisaka widać kolor tła i jego numer.</p>
<h2>Numery kolorów</h2>
<p>Każdy kolor ma numer. Numer wpisujesz w okienkach <a href="okna.html#pisak">Ustawienia pisaka</a>
i <a href="okna.html#ekran">Ustawienia ekranu</a>.</p>
<p>{{kolory-numery}}</p>
<h2>Grubość</h2>
<p>{{pasek-grubosci}}</p>
<p>To jest <b>pasek grubości</b>. Kliknij kreskę. Tak gruba będzie linia żółwia.
Najcieńsza ma numer 1, najgrubsza 8.</p>
)";

// The limit of 8 pages is plain text. It does not come from a constant, as the longest notebook
// name in kNotebook does, so a new limit has to be entered here by hand.
const char* const kPages = R"(
<p>Twoje rysunki są w <b>zeszycie</b>. Zeszyt ma najwyżej 8 stron. Na dole okna widać, którą stronę
oglądasz i ile jest stron, na przykład <b>2 / 3</b>.</p>
<p>Każda strona pamięta swój rysunek i swojego żółwia: gdzie stoi, dokąd patrzy, jaki ma pisak i jaką
ma postać.</p>
)";

const char* const kPagesAfter = R"(
<p>Jak zapisać cały zeszyt i otworzyć go jutro, przeczytasz w części
<a href="zeszyt.html">Zapisywanie i cofanie</a>.</p>
)";

// %1: the name rule, %2: the longest name, %3: the question before closing, %4: the recovery question.
const char* const kNotebook = R"(
<p>Rysunki są w <b>zeszycie</b>. Zeszyt możesz zapisać, a potem otworzyć, wydrukować albo zapisać jako
obrazki. Wszystko to jest w menu <b>Zeszyt</b>.</p>

<a name="zapisz"></a><h2>Zapisywanie</h2>
<p><b>Zeszyt → Zapisz</b> (klawisze <span class="key">&nbsp;Ctrl+S&nbsp;</span>) zapisuje cały zeszyt:
wszystkie strony, ich rysunki i żółwia z każdej strony. Za pierwszym razem program zapyta o nazwę
w okienku <a href="okna.html#nazwa">Nazwa zeszytu</a>. Potem <b>Zapisz</b> zapisuje pod tą samą nazwą
i już nie pyta.</p>
<p><b>Zeszyt → Zapisz jako…</b> zawsze pyta o nazwę. Gdy zeszyt o tej nazwie już jest, program zapyta,
czy go zastąpić.</p>
<table class="box" width="100%" cellpadding="8"><tr><td><b>Jaka może być nazwa?</b> %1<br>
Najwyżej %2 liter albo cyfr, także polskich: ą, ć, ę, ł, ń, ó, ś, ź, ż. Bez spacji i kropek.
Na przykład: <b>Ala</b>, <b>domek2</b>, <b>Żółw</b>. Wielkie i małe litery to ta sama nazwa:
<b>ALA</b> i <b>ala</b> to jeden zeszyt.</td></tr></table>

<a name="otworz"></a><h2>Otwieranie</h2>
<p><b>Zeszyt → Otwórz…</b> (<span class="key">&nbsp;Ctrl+O&nbsp;</span>) pokazuje okienko
<a href="okna.html#otworz">Otwórz zeszyt</a> z listą zapisanych zeszytów. Otwarty zeszyt zastępuje
to, co było na ekranie.</p>
<p><b>Zeszyt → Nowy</b> (<span class="key">&nbsp;Ctrl+N&nbsp;</span>) zaczyna nowy, pusty zeszyt
z jedną stroną.</p>

<a name="cofnij"></a><h2>Cofanie</h2>
<p>Coś poszło nie tak? <b>Edycja → Cofnij</b> albo klawisze <span class="key">&nbsp;Ctrl+Z&nbsp;</span>
cofają ostatnią zmianę. Naciśnij jeszcze raz, a cofniesz zmianę przed nią – krok po kroku.
<b>Edycja → Ponów</b> (<span class="key">&nbsp;Ctrl+Y&nbsp;</span>) przywraca to, co cofnąłeś.
W <a href="program.html#wstecz">programie strony</a> widać, co cofasz.</p>
<p>Cofnąć można wszystko, co zmienia zeszyt:</p>
<ul>
<li>każde z sześciu poleceń żółwia,</li>
<li>kliknięcie koloru, koloru tła (z klawiszem Shift) i grubości,</li>
<li>przyciski pisaka, chowania żółwia, <b>Wróć</b>, <b>Wypełnij</b> i <b>Wyczyść</b>,</li>
<li>wybór postaci i tło z obrazka,</li>
<li>zmiany w okienkach pisaka, żółwia i ekranu,</li>
<li>dodanie strony i usunięcie strony – usunięta strona wraca razem ze swoim rysunkiem.</li>
</ul>
<p>Przewracanie stron i obracanie kamery niczego nie zmieniają, więc ich się nie cofa.
Gdy żółw jeszcze idzie, <b>Cofnij</b> jest szare: poczekaj, aż skończy. Po otwarciu zeszytu
i po nowym zeszycie nie ma czego cofać.</p>

<a name="koniec"></a><h2>Zamykanie programu</h2>
<p>Gdy coś zmieniłeś w zeszycie i go nie zapisałeś, program przed zamknięciem zapyta:
<i>„%3”</i></p>
<p><b>Tak</b> – zapisuje zeszyt i zamyka program. <b>Nie</b> – zamyka bez zapisywania.
<b>Anuluj</b> – nie zamyka, rysujesz dalej. To samo pytanie zobaczysz przed <b>Nowy</b> i <b>Otwórz…</b>.</p>

<a name="odzyskaj"></a><h2>Gdy program nagle się zamknął</h2>
<p>Program co chwilę chowa kopię zmienionych rysunków. Jeśli zamknął się, zanim zapisałeś zeszyt
(na przykład zgasł komputer), przy następnym uruchomieniu zapyta: <i>„%4”</i></p>
<p><b>Tak</b> – rysunki wracają na ekran. Zapisz je potem w zeszycie.
<b>Nie</b> – kopia znika i zaczynasz od czystej kartki.</p>

<a name="drukuj"></a><h2>Drukowanie</h2>
<p><b>Zeszyt → Drukuj…</b> (<span class="key">&nbsp;Ctrl+P&nbsp;</span>) otwiera okienko drukowania.
Wybierz drukarkę – albo drukowanie do pliku <b>PDF</b> i nazwę tego pliku. Możesz wydrukować wszystkie
strony albo tylko tę, którą widzisz. Każda strona zeszytu to jedna kartka papieru: duży, ostry rysunek,
a pod nim nazwa zeszytu i numer strony.</p>

<a name="obrazki"></a><h2>Strony jako obrazki</h2>
<p><b>Zeszyt → Eksportuj kartkę…</b> zapisuje strony jako obrazki <b>.png</b>. Obejrzysz je w innych
programach albo wyślesz komuś. Program najpierw zapyta, czy zapisać wszystkie strony.</p>
<p><b>Tak</b> – wszystkie strony. Wybierz folder. Każda strona daje dwa obrazki: zwykły, na przykład
<b>ala_strona1.png</b>, i cztery razy większy, do druku: <b>ala_strona1_duza.png</b>.<br>
<b>Nie</b> – tylko ta strona. Wpisz nazwę pliku <b>.png</b> i kliknij <b>Zapisz</b>.<br>
<b>Anuluj</b> – nic się nie dzieje.</p>
)";

// %1: the house's program, %2: the Play, Step and Stop buttons.
const char* const kProgram = R"(
<p>Każde kliknięcie przycisku to jedna linia <b>programu</b>. Program pokazuje, jak powstał rysunek:
co zrobiłeś, po kolei, razem z liczbami z suwaków. Każda strona zeszytu ma swój program.</p>
<p>Program pokazuje się po prawej stronie okna. Pokazuje go i chowa przycisk {{program}} na pasku
narzędzi albo menu <b>Opcje → Program</b>. Program zapisuje się razem z zeszytem.</p>

<a name="linie"></a><h2>Linie programu</h2>
<p>Tak wygląda program domku:</p>
<table cellpadding="8"><tr><td valign="top">%1</td><td valign="top">{{przyklad-domek}}</td></tr></table>
<p>Każda linia ma numer, obrazek przycisku, który ją zrobił, i liczbę z suwaka. Linia pojawia się na
dole, gdy tylko żółw zaczyna polecenie. Linia, którą żółw właśnie robi, jest podświetlona.
Kolor, kolor tła, grubość, tło z obrazka i zmiany w okienkach też są liniami programu. Kliknięcie,
które niczego nie zmienia – polecenie z suwakiem na 0 albo <b>Wróć</b>, gdy żółw już stoi na środku –
nie robi linii.</p>

<a name="odtworz"></a><h2>Odtwarzanie</h2>
<p>Pod liniami są trzy przyciski:</p>
%2
<p><b>Szybkość</b> – suwak pod przyciskami. W lewo żółw odtwarza wolniej, w prawo szybciej. Na samym
końcu, przy napisie „od razu”, rysunek jest gotowy w jednej chwili.</p>
<p>Gdy żółw odtwarza program, przyciski poleceń czekają, tak jak wtedy, gdy żółw idzie.</p>

<a name="wstecz"></a><h2>Powrót w czasie</h2>
<p>Kliknij linię programu. Kartka i żółw będą takie, jak zaraz po tej linii. Linie pod nią zrobią się
szare. Kliknij szarą linię, a wrócisz do przodu.</p>
<p>Gdy przy szarych liniach dasz żółwiowi polecenie, szare linie znikną, a nowa linia stanie pod
klikniętą. Rysujesz dalej od tego miejsca.</p>
<p><b>Edycja → Cofnij</b> (<span class="key">&nbsp;Ctrl+Z&nbsp;</span>) robi szarą ostatnią linię, a
<b>Edycja → Ponów</b> (<span class="key">&nbsp;Ctrl+Y&nbsp;</span>) znowu ją włącza.</p>

<a name="powtorz"></a><h2>Powtórz</h2>
<p>Gdy te same linie idą po sobie kilka razy, program pokazuje je jako jedną linię. Kwadrat z ośmiu
kliknięć to linia <b>Powtórz 4 × [Naprzód 100, W prawo 90]</b>: cztery razy Naprzód i W prawo.</p>
<p>Kliknij trójkąt przed taką linią, a zobaczysz wszystkie jej linie, jedna pod drugą. Kliknij trójkąt
jeszcze raz, a znowu będzie jedna linia. Zmienia się tylko to, jak program wygląda: rysunek zostaje.</p>

<a name="zmien"></a><h2>Zmiana linii</h2>
<p>Kliknij dwa razy <b>numer</b> linii. Otworzy się okienko. Suwakiem albo liczbą zmienisz liczbę w tej
linii. Kliknij <b>OK</b>, a żółw od razu narysuje kartkę od nowa, już z nową liczbą.</p>
<p><b>Usuń</b> – linia znika z programu. <b>W górę</b> i <b>W dół</b> – linia idzie o jedno miejsce
wyżej albo niżej. <b>Anuluj</b> – nic się nie zmienia.</p>
<p>Gdy zmieniasz linię <b>Powtórz</b>, zmieniasz wszystkie powtórzenia naraz. Okienko powie ci to,
zanim klikniesz <b>OK</b>, na przykład: „Zmienisz wszystkie 4 powtórzenia.”</p>
<p>Linie bez liczby z suwaka, na przykład kolor albo pisak, możesz tylko usunąć albo przesunąć.</p>
<p><b>Edycja → Cofnij</b> cofa całą zmianę naraz, a <b>Edycja → Ponów</b> robi ją znowu.</p>

<a name="moje"></a><h2>Moje przyciski</h2>
<p>Z kilku linii programu możesz zrobić <b>swój przycisk</b>. Na przykład z linii domku zrobisz
przycisk, który rysuje cały domek.</p>
<p><b>Jak zrobić przycisk:</b> zaznacz linie w programie. Kliknij pierwszą linię, a potem ostatnią z
wciśniętym klawiszem <span class="key">&nbsp;Shift&nbsp;</span>. Kliknij <b>Zrób przycisk</b> pod
programem. Wpisz nazwę: od 1 do 7 liter albo cyfr. Wybierz obrazek i kliknij <b>Ok</b>. Nowy
przycisk stanie w rzędzie <b>Moje przyciski</b>. Zmieści się tam osiem przycisków.</p>
<p><b>Jak go użyć:</b> kliknij go. Żółw zrobi te same linie po kolei, od miejsca, w którym stoi.
W programie pojawi się jedna linia z nazwą i obrazkiem przycisku. Kliknij trójkąt przed nią, a
zobaczysz linie, które zrobił przycisk. <b>Cofnij</b> cofa cały przycisk naraz, a <b>Odtwórz</b>
pokaże znowu, jak żółw idzie linia po linii.</p>
<p><b>Zmień nazwę</b> i <b>Usuń</b>: kliknij swój przycisk prawym przyciskiem myszy i wybierz, co
chcesz zrobić. Przed usunięciem program zapyta, czy na pewno.</p>
<p>Twoje przyciski zapisują się razem z zeszytem. Każdy zeszyt ma swoje.</p>

<a name="klawisze"></a><h2>Program bez myszy</h2>
<p>Klawisz <b>Tab</b> dochodzi też do linii programu i do twoich przycisków. Na liniach programu:</p>
<ul>
<li><b>↑</b> i <b>↓</b> wybierają linię, a z wciśniętym <b>Shift</b> zaznaczają kilka linii;</li>
<li><b>spacja</b> robi to samo co kliknięcie: kartka będzie taka, jak zaraz po wybranej linii;</li>
<li><b>Enter</b> otwiera okienko zmiany linii;</li>
<li><b>→</b> otwiera linię <b>Powtórz</b> albo linię twojego przycisku, a <b>←</b> ją zamyka.</li>
</ul>
<p>Na <b>Zrób przycisk</b> i na twoim przycisku <b>spacja</b> go naciska. Klawisz menu na twoim
przycisku daje <b>Zmień nazwę</b> i <b>Usuń</b>.</p>

<a name="papier"></a><h2>Program na papierze i w pliku</h2>
<p><b>Zeszyt → Drukuj…</b> drukuje program każdej strony obok jej rysunku.
<b>Zeszyt → Eksportuj program…</b> zapisuje program strony, którą widzisz, jako plik tekstowy
<b>.txt</b> z ponumerowanymi liniami.</p>

<a name="film"></a><h2>Rysunek jako film</h2>
<p><b>Zeszyt → Eksportuj film…</b> robi film z rysowania strony, którą widzisz. W filmie żółw jeszcze
raz idzie linia po linii, tak jak na ekranie. Na końcu film chwilę pokazuje gotowy rysunek.</p>
<p>Wpisz nazwę pliku <b>.avi</b> i kliknij <b>Zapisz</b>. Pokaże się okienko z paskiem, który rośnie,
gdy film się zapisuje. <b>Anuluj</b> – filmu nie będzie, a rysunek zostaje taki, jak był.</p>
<p>Film obejrzysz w odtwarzaczu filmów, który jest razem z programem, albo w innym.</p>
)";

// The text calls for the pictures mysz-lewy and mysz-prawy, which have to be among those added in
// introDocument. The keyboard's way of moving the camera is told in kKeys, so a change to the
// camera's movements concerns both texts.
const char* const kCamera = R"(
<p>Na żółwia patrzysz przez <b>kamerę</b>. Kamera stoi za żółwiem, zawsze patrzy na niego i chodzi za nim.
Gdy żółw się obraca, kamera obraca się razem z nim – dlatego kartka na ekranie też się obraca.
Możesz ją przesuwać myszą.</p>
<table cellpadding="8">
<tr><td>{{mysz-lewy}}</td><td valign="middle"><b>Lewy przycisk myszy</b><br>Przytrzymaj go na obrazku
z żółwiem i przesuń mysz. Kamera obraca się dookoła żółwia.</td></tr>
<tr><td>{{mysz-prawy}}</td><td valign="middle"><b>Prawy przycisk myszy</b><br>Przytrzymaj go na obrazku
z żółwiem i przesuń mysz. Kamera odsuwa się od żółwia albo do niego przysuwa.</td></tr>
</table>
)";

// The four parts of the menu and the example of Alt with Z are fixed words, while menus() below
// them reads the real table and underlines the letter after the ampersand. A new menu or another
// access key therefore changes the list but not this paragraph.
const char* const kMenu = R"(
<p>Na górze okna jest <b>menu</b>. Ma cztery części. Kliknij nazwę, a menu się rozwinie.</p>
<p>Szybciej: przytrzymaj <b>Alt</b> i naciśnij podkreśloną literę, na przykład <b>Alt</b> i <b>Z</b>
otwiera menu Zeszyt. Potem naciśnij podkreśloną literę polecenia. Niektóre polecenia mają też
swoje klawisze, na przykład <span class="key">&nbsp;Ctrl+S&nbsp;</span>: przytrzymaj <b>Ctrl</b>
i naciśnij <b>S</b>.</p>
)";

// %1: the name rule.
const char* const kDialogs = R"(
<p>Okienka ustawień i okienko Postać mają dwa przyciski. <b>OK</b> zapisuje to, co zmienisz. <b>Anuluj</b>
zamyka okienko i niczego nie zmienia. Klawisz <b>Enter</b> to OK, a <b>Esc</b> to Anuluj.</p>

<a name="pisak"></a><h2>Ustawienia pisaka</h2>
<p>Otwiera je menu <b>Opcje → Pisak</b>.</p>
<p><b>Tryb</b> – co robi pisak:<br>
• <b>Rysowanie</b> – żółw rysuje kolorem pisaka.<br>
• <b>Usuwanie</b> – żółw jest gumką: rysuje kolorem tła i tak ściera rysunek.<br>
• <b>Odwracanie</b> – żółw zmienia kolory pod sobą na odwrotne. Gdy przejdzie drugi raz tą samą drogą,
kolory wrócą.</p>
<p><b>Pisak</b> – <b>Podnieś</b> albo <b>Opuść</b>. Gdy zaznaczysz „Podnieś”, żółw rysuje.
Gdy zaznaczysz „Opuść”, żółw chodzi i nie rysuje. To samo robi przycisk pisaka
{{pisak-opuszczony}} pod paskami.</p>
<p><b>Grubość</b> – liczba od 1 do 8.<br>
<b>Kolor</b> – numer od 0 do 15:</p>
<p>{{kolory-numery}}</p>
<p>Jeśli wpiszesz coś innego, ta rzecz zostanie taka, jaka była.</p>

<a name="zolw"></a><h2>Ustawienia żółwia</h2>
<p>Otwiera je menu <b>Opcje → Żółw</b>. Tu możesz przenieść żółwia w inne miejsce.</p>
<p><b>Współrzędna X</b> – w prawo (więcej) albo w lewo (mniej). Środek kartki to 0, brzegi to 127 i -127.<br>
<b>Współrzędna Y</b> – w górę (więcej) albo w dół (mniej).<br>
<b>Kierunek</b> – w stopniach: 0 to w górę, 90 w prawo, 180 w dół, 270 w lewo.</p>
<p>Po <b>OK</b> żółw przeskakuje na nowe miejsce. Niczego przy tym nie rysuje.</p>

<a name="ekran"></a><h2>Ustawienia ekranu</h2>
<p>Otwiera je menu <b>Opcje → Ekran</b>.</p>
<p><b>Kolor tła</b> – numer koloru od 0 do 15, taki jak w ustawieniach pisaka.</p>
<p>Po <b>OK</b> cała kartka dostaje kolor tła. <b>Uwaga: rysunek wtedy znika!</b>
<span class="key">&nbsp;Ctrl+Z&nbsp;</span> go przywróci. Pozostałe pola są szare – nie można ich zmienić.</p>

<a name="postac"></a><h2>Postać</h2>
<p>Otwiera je przycisk {{postac}} pod paskami.</p>
<p>Kto chodzi po kartce? W okienku są trzy obrazki: <b>żółw</b>, <b>jaszczurka</b> i <b>ślimak</b>.
Kliknij obrazek. Czerwona ramka pokaże, kogo wybrałeś. Po <b>OK</b> ta postać będzie chodzić i rysować.
Każda strona zeszytu pamięta swoją postać.</p>

<a name="tlo"></a><h2>Umieść tło</h2>
<p>Otwiera je menu <b>Edycja → Umieść tło</b>.</p>
<p>Wybierz obrazek i kliknij <b>Otwórz</b>. Obrazek może być plikiem <b>.bmp</b>, <b>.png</b>,
<b>.jpg</b> (albo <b>.jpeg</b>) lub <b>.gif</b>.</p>
<p>Obrazek położy się na środku kartki w swojej wielkości: jeden punkt obrazka to jeden punkt kartki.
Za duży obrazek pokaże tylko swój środek. Wokół małego obrazka zostaje to, co było na kartce.
Kolory obrazka zmienią się na najbliższe kolory kartki. Żółw może po nim rysować,
a <span class="key">&nbsp;Ctrl+Z&nbsp;</span> zdejmuje obrazek z kartki.</p>
<p>Jeśli program nie umie przeczytać pliku, powie o tym, a kartka zostanie taka, jaka była.</p>

<a name="otworz"></a><h2>Otwórz zeszyt</h2>
<p>Otwiera je menu <b>Zeszyt → Otwórz…</b>.</p>
<p>Na liście są zapisane zeszyty, najnowszy na górze. Przy każdym widać obrazek jego pierwszej strony,
nazwę i liczbę stron. Kliknij zeszyt, a jego nazwa pojawi się w polu <b>Nazwa zeszytu</b>. Potem kliknij
<b>OK</b>. Możesz też kliknąć zeszyt dwa razy albo wpisać nazwę sam.</p>

<a name="nazwa"></a><h2>Nazwa zeszytu</h2>
<p>Pojawia się, gdy zapisujesz zeszyt pierwszy raz albo wybierasz <b>Zeszyt → Zapisz jako…</b>.
Wpisz nazwę w polu <b>Nazwa zeszytu</b> i kliknij <b>Ok</b>.</p>
<p>Jeśli nazwa jest zła, program powie: <i>„%1”</i> Popraw ją i kliknij <b>Ok</b> jeszcze raz.
<a href="zeszyt.html#zapisz">Jaka może być nazwa?</a></p>

<a name="oprogramie"></a><h2>O programie</h2>
<p>Otwiera je menu <b>Pomoc → O programie</b>. Pokazuje żółwia, nazwę programu i jego wersję, kilka słów
o tym, do czego służy program, i biblioteki, z których korzysta.
Okienko ma jeden przycisk: <b>OK</b> je zamyka.</p>
)";

// Describes in words what the card from keyCard shows from the key table. The card follows a
// change of keys by itself; these sentences about the arrows, Shift, Ctrl, Tab and the space bar
// do not.
const char* const kKeys = R"(
<p>Wszystko, co robią przyciski, zrobisz też klawiszami. Strzałki prowadzą żółwia. Kamerę obracasz
strzałkami z wciśniętym <b>Shift</b>, a przybliżasz i oddalasz strzałkami z <b>Ctrl</b>.</p>
<p><b>Tab</b> przechodzi do następnego przycisku (ma pomarańczową ramkę), a <b>spacja</b> go naciska.
Klawisze <b>+</b> i <b>−</b> przesuwają suwak polecenia z ramką albo ostatniego polecenia.</p>
<p><b>Tab</b> dochodzi też do linii programu i do twoich przycisków: zobacz
<a href="program.html#klawisze">Program bez myszy</a>.</p>
)";

// Promises that the page fits on one printed sheet. The key card grows with the key table, so this
// sentence should be tried on paper when keys are added.
const char* const kKeysAfter = R"(
<p class="small">Nauczycielu: tę stronę można wydrukować na jednej kartce i dać dzieciom.</p>
)";

// The key table as a card: two keys a row, each with its caps and what it does.
QString keyCard()
{
    // Fills the table from left to right with two keys in a row, two cells for each key. The
    // variable column is 0 when the next key opens a row and 1 when it completes one.
    QString cells;
    int column = 0;
    for (const TKeyEntry& key : TKeyTable::Keys()) {
        // A key entry can have several caps, and each becomes a marker of its own, joined by
        // spaces in one cell. keyCapName has to give the names that keyPictures used, or the write
        // fails on an unknown picture.
        QStringList caps;
        for (const QString& cap : TKeyTable::Caps(key))
            caps << "{{" + keyCapName(cap) + "}}";
        if (column == 0)
            cells += "<tr>";
        cells += QString(
            R"(<td valign="middle" align="right" width="120">%1</td><td valign="middle" width="190">%2</td>)")
                     .arg(caps.join(" "), QString::fromUtf8(key.What).toHtmlEscaped());
        // Flips between 0 and 1. After the first key it is 1 and the row stays open; after the
        // second it is 0 again and the row is closed.
        column = 1 - column;
        if (column == 0)
            cells += "</tr>";
    }
    // An odd number of keys leaves the last row half full. With three keys, the third opens a
    // second row and column ends as 1, so two empty cells complete the row to four and close it.
    // With an even number, or with no keys at all, there is nothing to close.
    if (column == 1)
        cells += "<td></td><td></td></tr>";
    return R"(<table class="small" cellpadding="3" cellspacing="0">)" + cells + "</table>";
}

}  // namespace

// Returns the finished document without writing a file. A control without words throws
// std::logic_error in here, while a marker without a picture is noticed later, in write. The
// pictures of the examples are drawn during this call.
DocumentWriter introDocument()
{
    DocumentWriter doc(kFontPoints);
    // The pictures are moved out to spare copies of the images, so the container that the call
    // gives is of no use after the loop.
    for (Picture& picture : controlPictures())
        doc.addPicture(std::move(picture));
    for (Picture& picture : keyPictures())
        doc.addPicture(std::move(picture));
    doc.addPicture(example("przyklad-kwadrat", {{Button::Square, 50}}));
    doc.addPicture(example("przyklad-okrag", {{Button::Circle, 50}}));
    doc.addPicture(example("przyklad-domek", kHouse));
    // Has to run before the program page is added, since its table goes into that page's text, and
    // it adds the pictures of the lines on the way.
    const QString house = houseProgram(doc);

    // The same sentence is used on two pages, zeszyt.html and okna.html. Taking it from the
    // program's constant keeps the quoted message equal to that text.
    const QString rule = QString::fromUtf8(TNotebookName::kRuleText);
    using enum Control;
    // This page must come first: write throws if the first page is not index.html, and the page at
    // position 0 is the one that gets no navigation.
    doc.addPage(DocumentWriter::kContentsPage, "Oze 3D – pomoc", kContents);
    // The array returned by commandButtons lives until the end of this statement, which is long
    // enough for the span made from it; buttons returns a string of its own.
    doc.addPage(
        "polecenia.html", "Polecenia dla żółwia", kCommands + buttons(commandButtons()) + kCommandsAfter);
    doc.addPage("kolory.html", "Kolory i grubość", kColors);
    doc.addPage("przyciski.html", "Przyciski pod paskami",
        buttons({PenBtn, FillBtn, ShowBtn, ClearBtn, HomeBtn, ShapeBtn}));
    doc.addPage("strony.html", "Strony zeszytu",
        kPages + buttons({NewPageBtn, DelPageBtn, PrevPageBtn, NextPageBtn}) + kPagesAfter);
    // Each arg call fills the lowest places still open: the rule goes to 1, the greatest length to
    // 2, and the last call puts both questions into 3 and 4 in one pass. The width of 100% in the
    // text is left alone, as no digit follows the percent sign. The rule itself must not contain a
    // percent sign with a digit, since later calls would fill it.
    doc.addPage("zeszyt.html", "Zapisywanie i cofanie",
        QString(kNotebook)
            .arg(rule)
            .arg(TNotebookName::kMaxLength)
            .arg(QString::fromUtf8(TNotebookDocument::kAskSaveText),
                QString::fromUtf8(TNotebookDocument::kAskRecoverText)));
    // Both pieces go in together, so nothing in the house's table can be mistaken for the place of
    // the buttons.
    doc.addPage(
        "program.html", "Program strony", QString(kProgram).arg(house, buttons({PlayBtn, StepBtn, StopBtn})));
    // Adds its page and its pictures itself. The place of this call puts the challenges between
    // the program and the camera in the links to neighbouring pages, as in the list on the
    // contents page.
    addChildChallengePage(doc);
    doc.addPage("kamera.html", "Kamera", kCamera);
    doc.addPage("klawiatura.html", "Klawiatura", kKeys + keyCard() + kKeysAfter);
    doc.addPage("menu.html", "Menu i pasek narzędzi", kMenu + menus());
    // The last page, so it has a link back but none forward. Its text goes through arg, so any
    // percent sign followed by a digit that is added to kDialogs counts as a place to fill.
    doc.addPage("okna.html", "Okienka", QString(kDialogs).arg(rule));
    return doc;
}

}  // namespace helpdocs
