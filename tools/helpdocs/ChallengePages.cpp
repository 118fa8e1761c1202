/*
 * Makes the help's two pages about challenges, one for children and one for teachers, largely out
 * of the program's own data and code, so that the help follows when those change. Small functions
 * each return one piece of HTML or text; childPage() and teacherPage() put the pieces into the
 * numbered places of a long page text. The two functions at the end add the pictures to the
 * document and then the page that names them in double braces. Where an example no longer behaves
 * as the text says, a std::logic_error is thrown instead of a wrong page being written.
 */
#include "ChallengePages.h"

#include "LessonRunner.h"

#include "workspace/challenges/BuiltInChallenges.h"
#include "workspace/challenges/ChallengeFile.h"
#include "workspace/challenges/ChallengeRun.h"
#include "workspace/challenges/TargetOverlay.h"
#include "workspace/controls/ControlTable.h"
#include "workspace/drawing/DrawingCheck.h"
#include "workspace/sheet/SheetPalette.h"

#include <QLocale>
#include <QRegularExpression>

#include <functional>
#include <stdexcept>
#include <vector>

namespace helpdocs {

namespace {

// Sizes handed to drawingPicture(): the challenges' small pictures, and the faint one at twice
// that.
constexpr int kThumbnail = 96;
constexpr int kFaintPicture = 192;
// The child's page shows every fifth built-in challenge: enough to see how they grow.
constexpr int kShownEvery = 5;
// starsText() fills each row up to this many with hollow stars, so it has to match the most that
// TChallenge::Stars gives.
constexpr int kMostStars = 3;

TAction Forward(int units)
{
    return {TActionKind::Forward, units};
}

TAction Right(int degrees)
{
    return {TActionKind::Right, degrees};
}

// The first challenge's square drawn with sides of `side`, `sides` of them.
std::vector<TAction> SquareSides(int side, int sides)
{
    std::vector<TAction> lines;
    // Each side is followed by its turn, the last one too, so four sides bring the turtle back to
    // its start and its first heading. With 100 and 2 the program is Forward 100, Right 90,
    // Forward 100, Right 90.
    for (int i = 0; i < sides; ++i)
        lines.insert(lines.end(), {Forward(side), Right(90)});
    return lines;
}

const TChallenge& firstChallenge()
{
    // The examples on both pages rest on this one being a square with sides of 100; putting
    // another challenge in front means changing them too.
    return BuiltInChallenges().front();
}

// Index 0 gives zadanie-1, the number the reader sees. The pictures are added and asked for
// through this one function, so the two names cannot drift apart.
QString pictureName(size_t index)
{
    return QString("zadanie-%1").arg(index + 1);
}

Picture challengePicture(size_t index)
{
    const TChallenge& challenge = BuiltInChallenges()[index];
    // The picture comes from performing the target's actions from the challenge's own start, so a
    // changed challenge brings its new picture along.
    LessonRunner runner(challenge.Start);
    for (const TAction& action : challenge.Target)
        runner.perform(action);
    return drawingPicture(pictureName(index), runner.picture(), kThumbnail);
}

// A share of 1 keeps the colour and 0 gives the other one. Adding 0.5 before the cast rounds to
// the nearest, as the values are never negative: 200 toward 100 with a share of 0.25 is 50 + 75,
// which gives 125.
QRgb mixed(QRgb color, QRgb toward, double share)
{
    const auto mix = [share](int a, int b) { return static_cast<int>(share * a + (1 - share) * b + 0.5); };
    return qRgb(
        mix(qRed(color), qRed(toward)), mix(qGreen(color), qGreen(toward)), mix(qBlue(color), qBlue(toward)));
}

// The first challenge as the floor shows it once the child has drawn two of its sides: the target
// faint where the sheet is still bare and the start place marked, laid by the window's own code.
// Its palette is the sheet's colours and fine steps from each toward the background, so that the
// tint comes out as near the floor's as the floor's own palette gets it.
Picture faintPicture()
{
    const TChallenge& challenge = firstChallenge();
    LessonRunner runner(challenge.Start);
    // The side has to be the challenge's own 100: other lengths would not end where the target's
    // sides end, and the picture would show a mistake.
    for (const TAction& action : SquareSides(100, 2))
        runner.perform(action);

    const QRgb paper = TSheetPalette::kColors[TSheetPalette::EntryOfIndex(challenge.Start.BackgroundIndex)];
    constexpr int kSteps = 15;
    // The sheet's own colours keep the first places. The picture's pixels are indices into this
    // table, so they still mean the same colours once the longer table is set.
    std::vector<QRgb> palette(TSheetPalette::kColors.begin(), TSheetPalette::kColors.end());
    // Fifteen steps give shares of 1/16 to 15/16, leaving out both ends: the colour itself is in
    // the table already and so is the paper. The table grows to 16 times the number of sheet
    // colours, and a QImage colour table holds 256 entries, so more than 16 colours would need
    // fewer steps.
    for (const QRgb color : TSheetPalette::kColors)
        for (int step = 1; step <= kSteps; ++step)
            palette.push_back(mixed(color, paper, double(step) / (kSteps + 1)));
    // Given the same palette that the image gets below. The two must not differ, or the overlay
    // would choose its tints from other colours than the picture shows.
    const TTargetOverlay overlay
        = TTargetOverlay::Of(challenge.Start, challenge.Target, runner.sheet(), palette);

    QImage floor = runner.picture();
    floor.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    // bits() detaches the image from any shared data first, so the overlay changes this copy and
    // not the picture the runner may still hold.
    overlay.LayOver(floor.bits(), static_cast<int>(floor.bytesPerLine()), runner.sheet());
    return drawingPicture("blady-obrazek", floor, kFaintPicture);
}

// "Menu → Item", the way to a menu item through the window's menu bar.
QString menuPath(Control item)
{
    // Looks through the items directly under each menu and takes the first with this id. The
    // captions come from the window's own table, so a renamed menu is renamed in the help as well.
    for (const TMenuEntry& menu : TControlTable::Menus())
        for (const TControlEntry& entry : menu.Items)
            if (entry.Id == item)
                return QString("<b>%1 → %2</b>")
                    .arg(TControlTable::PlainCaption(menu.Menu), TControlTable::PlainCaption(entry));
    // An item taken out of the menus ends up here, so that the help cannot send a reader to a
    // place that does not exist.
    throw std::logic_error("no menu of the window holds the item");
}

// A difference's sentence as the help quotes it: the values the check fills in are dots.
QString quoted(const TDifferenceRow& row)
{
    // Matches a percent sign with one digit, the form of the places that the check fills in.
    // Static, so the pattern is set up once for all the rows. A sentence with %1 and %2 in it is
    // shown with an ellipsis at both.
    static const QRegularExpression value(R"(%\d)");
    return "„" + QString::fromUtf8(row.Sentence).replace(value, "…").toHtmlEscaped() + "”";
}

// What a child does about a difference.
const char* whatToDo(TDifferenceKind kind)
{
    using enum TDifferenceKind;
    // Inside this function Picture means the kind of difference, not the type used elsewhere in
    // the file. There is no default label, so a compiler can warn about a kind without a hint.
    // Such a kind reaches the nullptr at the end, and its row then shows the sentence alone.
    switch (kind) {
    case Picture:
        return R"(Pod rysunkiem ma być inny obrazek z pliku: zobacz <a href="okna.html#tlo">Umieść tło</a>.)";
    case Background:
        return "Przytrzymaj <b>Shift</b> i kliknij ten kolor na pasku kolorów.";
    case TurnOtherWay:
        return "Twój rysunek jest odbity jak w lustrze. Gdzie skręcasz w prawo, skręć w lewo, a gdzie "
               "w lewo – w prawo.";
    case SidesTooShort:
        return "Kształt jest dobry, ale za mały. Pierwsza liczba jest twoja, druga – z obrazka. Przesuń "
               "suwak przy <b>Naprzód</b> dalej.";
    case SidesTooLong:
        return "Kształt jest dobry, ale za duży. Pierwsza liczba jest twoja, druga – z obrazka. Przesuń "
               "suwak przy <b>Naprzód</b> bliżej.";
    case Moved:
        return "Kształt jest dobry, ale stoi gdzie indziej. Zacznij tam, gdzie jest krzyżyk.";
    case CircleTooSmall:
        return "Pierwsza liczba jest twoja, druga – z obrazka. Przesuń suwak przy <b>Okrąg</b> dalej.";
    case CircleTooBig:
        return "Pierwsza liczba jest twoja, druga – z obrazka. Przesuń suwak przy <b>Okrąg</b> bliżej.";
    case LineTooLong:
        return "Żółw poszedł za daleko. Zmniejsz liczbę w zaznaczonej linii.";
    case LineTooShort:
        return "Żółw stanął za wcześnie. Zwiększ liczbę w zaznaczonej linii.";
    // One and several lines share their advice, here and for the missing ones below; the check's
    // own sentence is what tells them apart.
    case ExtraLine:
    case ExtraLines:
        return "Tego nie ma na bladym obrazku. Usuń zaznaczone linie albo podnieś pisak, zanim żółw tam "
               "pójdzie.";
    case ExtraCircle:
        return "Tego koła nie ma na bladym obrazku. Usuń zaznaczoną linię.";
    case MissingLine:
    case MissingLines:
        return "Rysuj dalej: na bladym obrazku są jeszcze linie, których nie narysowałeś.";
    case MissingCircle:
        return "Na bladym obrazku jest jeszcze koło. Narysuj je przyciskiem <b>Okrąg</b>.";
    case Color:
        return "Zanim żółw narysuje tę linię, kliknij ten kolor na pasku kolorów.";
    case Width:
        return "Zanim żółw narysuje tę linię, kliknij tę grubość na pasku grubości.";
    case PenMode:
        return R"(Pisak może rysować, usuwać albo odwracać kolory: zobacz <a href="okna.html#pisak">Ustawienia pisaka</a>.)";
    case FillMissing:
        return "Postaw żółwia w środku figury i kliknij <b>Wypełnij</b>.";
    case FillColor:
        return "Kliknij ten kolor na pasku kolorów, zanim klikniesz <b>Wypełnij</b>.";
    case FillExtra:
        return "Tego wypełnienia nie ma na obrazku. Usuń zaznaczoną linię.";
    }
    return nullptr;
}

// Every sentence of the check, the biggest difference first; with what to do where the help
// knows it, so that a kind added to the check is in the help at once.
QString sentenceRows(bool withWhatToDo)
{
    QString rows;
    for (const TDifferenceRow& row : kDifferenceTable) {
        // The teacher's page asks for the sentences alone. The second cell is still written, only
        // empty, so both pages use the same table.
        const char* hint = withWhatToDo ? whatToDo(row.Kind) : nullptr;
        rows += QString(R"(<tr><td valign="top"><b>%1</b></td><td valign="top">%2</td></tr>)")
                    .arg(quoted(row), hint ? QString::fromUtf8(hint) : QString());
    }
    return R"(<table cellpadding="6" cellspacing="0">)" + rows + "</table>";
}

// What the check says of the first challenge drawn with sides of 80: the sentence as a child
// sees it, with its numbers.
QString shortSidesExample()
{
    // Runs the real check on a closed square that is too small. Unlike the rows from quoted(), the
    // sentence it returns has its numbers filled in.
    const TChallengeVerdict verdict = TChallengeRun(firstChallenge()).Check(SquareSides(80, 4));
    // The difference has to be there before it is read below. None would mean that the check takes
    // the small square for the right one, and the example would be false.
    if (!verdict.Difference)
        throw std::logic_error("a square of sides 80 passes for one of 100");
    return "„" + verdict.Difference->Sentence.toHtmlEscaped() + "”";
}

QString starsText(int stars)
{
    // Full stars first, then hollow ones up to kMostStars: 2 gives two full and one hollow.
    return QString(stars, QChar(0x2605)) + QString(kMostStars - stars, QChar(0x2606));
}

// The stars for programs of every length against a target of `targetLines`, as ranges of
// lengths: the rule told by what it gives.
QString starRows(int targetLines)
{
    // A program a thousand times as long as the target stands for any very long one. The loop
    // below stops at the first length that earns this number, which it meets at that length at the
    // latest.
    const int fewest = TChallenge::Stars(targetLines, 1000 * targetLines);
    QString rows;
    const auto row = [&](const QString& lines, int stars) {
        rows += QString(R"(<tr><td>%1</td><td><b><span style="color: #e0a000">%2</span></b></td></tr>)")
                    .arg(lines, starsText(stars));
    };
    // from is the first length of the range now open. If lengths 1 to 6 earned 3, 3, 3, 2, 2 and 1
    // stars, with 1 the fewest, length 3 would close the row 1 to 3, length 5 the row 4 to 5, and
    // length 6 would write the open row from 6 up and end the loop. The ranges hold as long as a
    // longer program never earns more stars.
    for (int lines = 1, from = 1;; ++lines) {
        const int stars = TChallenge::Stars(targetLines, lines);
        if (stars == fewest) {
            row(QString("%1 linii i więcej").arg(from), stars);
            break;
        }
        if (TChallenge::Stars(targetLines, lines + 1) != stars) {
            row(QString("od %1 do %2 linii").arg(from).arg(lines), stars);
            from = lines + 1;
        }
    }
    return R"(<table cellpadding="4" cellspacing="0">)" + rows + "</table>";
}

// The name in double braces is a marker for the picture added to the document under that name. The
// title is plain text and so is escaped before it goes into the HTML.
QString challengeCell(size_t index)
{
    return QString(R"(<td align="center" valign="top">{{%1}}<br>%2</td>)")
        .arg(pictureName(index), BuiltInChallenges()[index].Title.toHtmlEscaped());
}

// %1: the pictures of a few challenges, %2: the way to the list, %3: an example of a sentence,
// %4: the sentences, %5: the first challenge's lines, %6: its stars, %7: the way to make one.
const char* const kChildPage = R"(
<p><b>Zadanie</b> to obrazek, który masz narysować. Program pokaże ci obrazek, a ty narysujesz taki sam.</p>
<p>Nieważne, jak klikasz. Ważne, co narysuje żółw. Kwadrat możesz obejść w jedną albo w drugą stronę,
narysować małymi krokami albo przyciskiem <b>Kwadrat</b>. Gdy wyjdzie taki sam, jest dobrze!</p>
<table cellpadding="8"><tr>%1</tr></table>

<a name="zacznij"></a><h2>Jak zacząć</h2>
<p>Kliknij gwiazdkę {{gwiazdka}} na pasku narzędzi albo menu %2. Zobaczysz listę obrazków. Pod każdym jest
numer, nazwa i gwiazdki, które już zdobyłeś.</p>
<p>Kliknij obrazek dwa razy. Możesz też kliknąć go raz, a potem <b>Otwórz</b>. Zadanie otworzy się na nowej
stronie zeszytu. Nad programem zobaczysz obrazek i zdanie, co masz narysować. Gdy komputer czyta na głos,
przeczyta ci to zdanie.</p>

<a name="blady"></a><h2>Blady obrazek</h2>
<table cellpadding="8"><tr><td valign="top">{{blady-obrazek}}</td><td valign="top">
<p>Obrazek zadania widać blado na podłodze. Mały krzyżyk pokazuje, gdzie żółw zaczyna.</p>
<p>Rysuj po bladych liniach. Twoje linie je przykryją. Tu żółw narysował już dwa boki kwadratu.</p>
<p>Blady obrazek to nie twój rysunek: nie zapisze się i nie wydrukuje.</p>
</td></tr></table>

<a name="zdania"></a><h2>Co mówi program</h2>
<p>Gdy żółw skończy linię, program patrzy na twój rysunek. Jeśli jest inny niż obrazek, nad programem
pojawi się jedno zdanie. Mówi ono, co jest najbardziej inne. Linie programu, które to zrobiły, są
zaznaczone.</p>
<p>W miejscu kropek program wpisze liczby albo kolor, na przykład: <b>%3</b></p>
%4

<a name="gwiazdki"></a><h2>Gwiazdki</h2>
<p>Gdy twój rysunek jest taki sam jak obrazek, program cię pochwali i da ci gwiazdki. Im krótszy program,
tym więcej gwiazdek. Obrazek pierwszego zadania ma %5 linii. Gdy twój program ma:</p>
%6
<p>Chcesz trzy gwiazdki? Zrób program krótszy: użyj przycisku <b>Kwadrat</b> albo
<a href="program.html#moje">swojego przycisku</a>. Twój przycisk to jedna linia programu.</p>

<a name="znajdz"></a><h2>Znajdź różnicę</h2>
<p>Nie wiesz, gdzie jest błąd? Kliknij <b>Znajdź różnicę</b> pod zdaniem. Żółw narysuje twój program
jeszcze raz od początku i stanie tam, gdzie pierwszy raz zszedł z obrazka. Ta linia programu będzie
zaznaczona, a linie pod nią zrobią się <a href="program.html#wstecz">szare</a>.</p>
<p>Popraw zaznaczoną linię: <a href="program.html#zmien">kliknij dwa razy jej numer</a>. Albo rysuj dalej
od niej: szare linie wtedy znikną.</p>

<a name="zakoncz"></a><h2>Zakończ zadanie</h2>
<p>Kliknij <b>Zakończ zadanie</b> pod zdaniem. Blady obrazek i zdanie znikną, a twój rysunek zostanie na
stronie. Zadanie kończy się też, gdy przejdziesz na inną stronę.</p>

<a name="nauczyciel"></a><h2>Zadanie od nauczyciela</h2>
<p>Nauczyciel może zrobić zadanie z każdej strony zeszytu: menu %7. Zadanie zapisze się w pliku
<b>.zadanie</b>. Otworzysz je z listy zadań przyciskiem <b>Z pliku…</b> albo klikając dwa razy ten plik.</p>
<p class="small">Dla nauczyciela: jak zrobić zadanie, opisują lekcje w menu <b>Pomoc → Nauczyciel</b>.</p>
)";

// %1: the sentences, %2: the example, %3: the first challenge's lines, %4: its stars, %5: the built-in
// challenges, %6: the way to make one, %7: the way to the list, %8: the limits, %9: the refusals.
const char* const kTeacherPage = R"(
<p>Zadanie to obrazek do narysowania. Dziecko widzi go blado na podłodze i rysuje taki sam na swojej
kartce. Program nie sprawdza, które przyciski dziecko nacisnęło, tylko co narysowało: odcinki i okręgi
z ich kolorem, grubością i trybem pisaka, złączone tam, gdzie jeden przedłuża drugi, bez względu na
kolejność i kierunek rysowania, oraz wypełnione obszary. Dlatego „W lewo 270” zamiast „W prawo 90”,
cztery razy „Naprzód 25” zamiast „Naprzód 100”, kwadrat narysowany w drugą stronę, przycisk „Kwadrat”
albo własny przycisk dziecka – to wszystko jest dobrze.</p>

<a name="sprawdzanie"></a><h2>Co mówi program</h2>
<p>Zadanie otwiera się na nowej stronie zeszytu. Żółw stoi na starcie zadania, oznaczonym na podłodze
krzyżykiem. Nad liniami programu są obrazek, tytuł i cel zadania; gdy czytanie na głos jest włączone,
komputer czyta cel.</p>
<p>Po każdej linii programu, gdy żółw stanie, program porównuje rysunek z obrazkiem. Gdy się różnią,
mówi jedno zdanie o największej różnicy i zaznacza linie programu, które ją zrobiły. Zdania, od
największej różnicy do najmniejszej (w miejscu kropek program wpisuje liczby albo nazwę koloru,
na przykład %2 dla kwadratu o boku 80 w pierwszym zadaniu):</p>
%1
<p>Przycisk <b>Znajdź różnicę</b> odtwarza program dziecka od początku strony do pierwszej linii, której
kreska albo wypełnienie wychodzi poza obrazek (kreska w innym kolorze też wychodzi), i tam staje; ta linia
jest zaznaczona, a linie po niej są szare, jak po cofnięciu w czasie. <b>Zakończ zadanie</b> zostawia
rysunek na stronie jako zwykłą stronę; zadanie kończy się też, gdy dziecko przejdzie na inną stronę.</p>

<a name="gwiazdki"></a><h2>Gwiazdki</h2>
<p>Gdy rysunek jest taki sam jak obrazek, program chwali dziecko i daje gwiazdki według liczby linii jego
programu, w porównaniu z liczbą linii programu obrazka. Pierwsze zadanie ma %3 linii:</p>
%4
<p>Przycisk „Kwadrat” i własny przycisk dziecka to jedna linia programu, więc skracają program.
Na liście zadań przy każdym zadaniu widać najwięcej gwiazdek, jakie dziecko za nie dostało.</p>

<a name="lista"></a><h2>Zadania w programie</h2>
<p>Od najłatwiejszego. Liczba linii to długość programu obrazka, od której zależą gwiazdki.</p>
%5

<a name="zrob"></a><h2>Jak zrobić zadanie</h2>
<ol>
<li>Narysuj obrazek na stronie zeszytu, najlepiej na nowej. Zadaniem będą linie programu tej strony bez
linii szarych (cofniętych). Start zadania – miejsce i kierunek żółwia, pisak i kolor tła – to stan, od
którego zaczyna się program strony.</li>
<li>Wybierz menu %6.</li>
<li>Wpisz tytuł, który dzieci zobaczą na liście, a potem cel: zdanie, które dziecko przeczyta nad
programem i które komputer przeczyta na głos.</li>
<li>Wybierz folder i nazwę pliku. Plik dostaje końcówkę <b>.zadanie</b>.</li>
</ol>
<p>%8 Z pustej strony nie da się zrobić zadania: program o tym powie.</p>

<a name="otworz"></a><h2>Jak dzieci otwierają zadanie</h2>
<p>Skopiuj plik na komputery dzieci, na przykład z pendrive'a albo ze wspólnego folderu. Dziecko otwiera
go na dwa sposoby:</p>
<ul>
<li>menu %7 (albo gwiazdka {{gwiazdka}} na pasku narzędzi), przycisk <b>Z pliku…</b> i wybór pliku;</li>
<li>dwa kliknięcia na plik <b>.zadanie</b> w menedżerze plików: program się uruchomi i otworzy zadanie na
nowej stronie, gdy tylko będzie gotowy. Z wiersza poleceń: <b>turtle3d plik.zadanie</b>.</li>
</ul>

<a name="plik"></a><h2>Sprawdzanie pliku</h2>
<p>Program sprawdza cały plik, zanim go otworzy: nagłówek, wersję, sumę kontrolną, długość tekstów, start
żółwia i każdą linię obrazka. Pliku, który nie przejdzie sprawdzenia, nie otwiera, a zeszyt zostaje bez
zmian. Mówi wtedy:</p>
%9
<p>Zapis jest bezpieczny: nowy plik zastępuje stary dopiero wtedy, gdy cały jest już na dysku.</p>
)";

QString childPage()
{
    QString shown;
    // Takes indices 0, 5, 10 and so on, the same steps as in addChildChallengePage(). The two
    // loops have to stay alike, or a cell would name a picture that was not added.
    for (size_t index = 0; index < BuiltInChallenges().size(); index += kShownEvery)
        shown += challengeCell(index);
    // The length of the target's program, which is also what the stars are measured against, so
    // the number in the text and the table of stars agree.
    const int firstLines = static_cast<int>(firstChallenge().Target.size());
    // In one pass, so that nothing put in is read for markers again.
    return QString(kChildPage)
        .arg(shown, menuPath(Control::ChallengesMenu), shortSidesExample(), sentenceRows(true),
            QString::number(firstLines), starRows(firstLines), menuPath(Control::MakeChallengeMenu));
}

QString builtInRows()
{
    QString rows;
    const std::span<const TChallenge> all = BuiltInChallenges();
    // Goes through every challenge, unlike the child's page, so addTeacherChallengePage() has to
    // add every picture.
    for (size_t index = 0; index < all.size(); ++index) {
        const TChallenge& challenge = all[index];
        rows += QString(
            R"(<tr><td valign="top">{{%1}}</td><td valign="top"><b>%2. %3</b> <span class="small">)"
            R"((liczba linii: %4)</span><br><i>%5</i><br>%6</td></tr>)")
                    .arg(pictureName(index))
                    .arg(index + 1)
                    .arg(challenge.Title.toHtmlEscaped())
                    .arg(challenge.Target.size())
                    .arg(challenge.Goal.toHtmlEscaped(), challenge.TeacherNote.toHtmlEscaped());
    }
    return R"(<table cellpadding="6" cellspacing="0">)" + rows + "</table>";
}

QString limits()
{
    // The limits are read from TChallenge, so the text follows when they change. Only the last
    // goes through the locale, which writes a large number with its digits grouped the Polish way.
    return QString("Tytuł ma od 1 do %1 bajtów w jednej linii (polska litera zajmuje dwa), cel – do %2 "
                   "bajtów, a obrazek – najwyżej %3 linii programu.")
        .arg(TChallenge::kMaxTitleBytes)
        .arg(TChallenge::kMaxGoalBytes)
        .arg(QLocale(QLocale::Polish).toString(TChallenge::kMaxActions));
}

// What reading says of files it refuses: the first challenge's file spoilt in each way a file
// gets spoilt, read by the program's own code.
QString refusalRows()
{
    // A good file to start from, made by the program's own writer, so the cases below keep up with
    // the format.
    const std::vector<uint8_t> good = TChallengeFile::Write(firstChallenge());
    using Spoil = std::function<void(std::vector<uint8_t>&)>;
    // Each case pairs what the reader is told with the damage that stands for it: no bytes at all,
    // the first byte inverted, byte 8 set one above the current version, the last byte cut off,
    // one bit of the last byte flipped. The version case depends on byte 8 staying the version's
    // place in the file.
    const std::pair<const char*, Spoil> cases[] = {
        {"Plik jest pusty.", [](auto& bytes) { bytes.clear(); }},
        {"To inny plik, na przykład zeszyt albo obrazek.", [](auto& bytes) { bytes[0] ^= 0xFF; }},
        {"Plik zapisała nowsza wersja programu.",
            [](auto& bytes) { bytes[8] = TChallengeFile::kVersion + 1; }},
        {"Plik jest ucięty, na przykład nie skończyło się kopiowanie.",
            [](auto& bytes) { bytes.pop_back(); }},
        {"Plik jest zmieniony albo uszkodzony.", [](auto& bytes) { bytes.back() ^= 0x01; }},
    };
    QString rows;
    for (const auto& [what, spoil] : cases) {
        // A fresh copy for each case, so that the damage does not add up and each message belongs
        // to one fault.
        std::vector<uint8_t> bytes = good;
        spoil(bytes);
        const files::Result<TChallenge> read = TChallengeFile::Read(bytes);
        // If reading succeeds there is no refusal to quote, and the page would promise a check
        // that the program does not make.
        if (read)
            throw std::logic_error("a spoilt challenge file was read");
        rows += QString(R"(<tr><td valign="top">%1</td><td valign="top"><i>„%2”</i></td></tr>)")
                    .arg(QString::fromUtf8(what), read.refusal().message.toHtmlEscaped());
    }
    return R"(<table cellpadding="6" cellspacing="0">)" + rows + "</table>";
}

QString teacherPage()
{
    const int firstLines = static_cast<int>(firstChallenge().Target.size());
    // The pieces go in by position, %1 to %9, so their order here has to match the numbers in
    // kTeacherPage.
    return QString(kTeacherPage)
        .arg(sentenceRows(false), shortSidesExample(), QString::number(firstLines), starRows(firstLines),
            builtInRows(), menuPath(Control::MakeChallengeMenu), menuPath(Control::ChallengesMenu), limits(),
            refusalRows());
}

}  // namespace

void addChildChallengePage(DocumentWriter& doc)
{
    // Only the pictures that the child's page shows are added, and before the page itself. The
    // page text also names the picture gwiazdka, which neither this function nor the teacher's
    // adds, so the document needs it from its caller.
    for (size_t index = 0; index < BuiltInChallenges().size(); index += kShownEvery)
        doc.addPicture(challengePicture(index));
    doc.addPicture(faintPicture());
    doc.addPage(kChallengePage, "Zadania", childPage());
}

void addTeacherChallengePage(DocumentWriter& doc)
{
    // All pictures this time, since builtInRows() names each of them. The faint picture is left
    // out because the teacher's text does not use it.
    for (size_t index = 0; index < BuiltInChallenges().size(); ++index)
        doc.addPicture(challengePicture(index));
    doc.addPage(kChallengePage, "Zadania: narysuj taki sam obrazek", teacherPage());
}

}  // namespace helpdocs
