/*
 * Builds a fixed list of challenges, each made of a start state, Polish texts and the turtle
 * actions that draw the target. Small helpers turn one command into one TAction, Repeat and Join
 * chain these into longer lists, and Make packs the result. MakeAll appends the entries in their
 * final order, and BuiltInChallenges runs it once and hands out a view of the stored list. Start
 * places and lengths belong together: a changed length usually needs a shifted start to keep the
 * figure centred on (0, 0).
 */
#include "workspace/challenges/BuiltInChallenges.h"

#include <numbers>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<TAction>;

// Colour indices by their names on the palette.
constexpr int kMaroon = 1;
constexpr int kGreen = 2;
constexpr int kOlive = 3;
constexpr int kRed = 9;
constexpr int kLightGreen = 10;
constexpr int kYellow = 11;
constexpr int kBlue = 12;

// Headings are radians clockwise from up, so 0 faces the top of the sheet, whereas Right and Left
// take whole degrees.
constexpr double kEast = std::numbers::pi / 2.0;
constexpr double kSouth = std::numbers::pi;

TAction Forward(int units)
{
    return {TActionKind::Forward, units};
}
TAction Backward(int units)
{
    return {TActionKind::Backward, units};
}
TAction Right(int degrees)
{
    return {TActionKind::Right, degrees};
}
TAction Left(int degrees)
{
    return {TActionKind::Left, degrees};
}
// The targets count on a circle centred on the turtle, drawn even with the pen up, that leaves the
// turtle where it stands.
TAction Circle(int radius)
{
    return {TActionKind::Circle, radius};
}
// The targets count on the turtle standing at the lower left corner when it faces up, and being
// back there with the same heading afterwards.
TAction Square(int side)
{
    return {TActionKind::Square, side};
}
TAction Fill()
{
    return {TActionKind::Fill};
}
TAction PenUp()
{
    return {TActionKind::Pen, 0};
}
TAction PenDown()
{
    return {TActionKind::Pen, 1};
}
TAction Color(int index)
{
    return {TActionKind::PenColor, index};
}
TAction Width(int pixels)
{
    return {TActionKind::PenWidth, pixels};
}

// The body sits behind a shared pointer to constant lines, so copies of the press, such as those
// Repeat makes, share one body.
TAction Button(const char* name, int picture, Lines body)
{
    TAction press(TActionKind::OwnButton, picture);
    press.Name = name;
    press.Body = std::make_shared<const Lines>(std::move(body));
    return press;
}

// The lines `times` times over, as a child presses them.
Lines Repeat(int times, const Lines& lines)
{
    Lines all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

// Keeps the parts in order, which lets single commands stand before or between repeated groups
// without being repeated themselves.
Lines Join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Sets only place and heading; pen, colours and the rest keep TurtleState's defaults, so a target
// that needs others sets them by actions or changes the start.
TurtleState At(double x, double y, double heading = 0.0)
{
    TurtleState start;
    start.X = x;
    start.Y = y;
    start.Heading = heading;
    return start;
}

// The texts are decoded as UTF-8 because they hold Polish letters and typographic quotes.
TChallenge Make(const char* title, const char* goal, const char* note, TurtleState start, Lines target)
{
    return {
        QString::fromUtf8(title), QString::fromUtf8(goal), QString::fromUtf8(note), start, std::move(target)};
}

// Pen up across to the next square of a row, then down again.
const Lines kNextSquare{PenUp(), Right(90), Forward(30), Left(90), PenDown()};
// Pen up 20 in and 20 up, to the corner of a square 40 smaller inside the last, then down again.
const Lines kInward{PenUp(), Forward(20), Right(90), Forward(20), Left(90), PenDown()};

// Progress is kept by title, so two entries must not share one, and a renamed entry no longer
// matches the progress kept under its old title.
std::vector<TChallenge> MakeAll()
{
    std::vector<TChallenge> all;
    all.push_back(Make("Kwadrat", "Narysuj kwadrat o boku 100, skręcając w prawo.",
        "Cztery równe boki i cztery kąty proste: ta sama para poleceń, „Naprzód 100” i „W prawo 90”, "
        "cztery razy. Kwadrat narysowany w lewo albo przyciskiem „Kwadrat” też jest dobry.",
        TurtleState{}, Repeat(4, {Forward(100), Right(90)})));
    all.push_back(Make("Linia", "Narysuj prostą linię o długości 100.",
        "Pierwszy krok: przycisk „Naprzód” i suwak, który mówi, jak daleko.", At(0, -50), {Forward(100)}));
    // Facing down, a left turn points to the right of the page: the pen runs from (-30, 50) to
    // (-30, -50), then to (30, -50).
    all.push_back(Make("Litera L",
        "Narysuj literę L: kreskę w dół o długości 100, a na dole kreskę w prawo o długości 60.",
        "Pierwszy zakręt. Żółw patrzy w dół, więc jego lewa strona jest po prawej stronie kartki: to dobra "
        "okazja, żeby o tym porozmawiać.",
        At(-30, 50, kSouth), {Forward(100), Left(90), Forward(60)}));
    all.push_back(Make("Prostokąt", "Narysuj prostokąt: 100 szerokości i 50 wysokości.",
        "Jak kwadrat, ale boki są na zmianę krótkie i długie.", At(-50, -25),
        Repeat(2, {Forward(50), Right(90), Forward(100), Right(90)})));
    // Each step moves 30 up and 30 right and restores the heading, so three lead from (-45, -45)
    // to (45, 45).
    all.push_back(Make("Schody", "Narysuj schody z trzech stopni, każdy ma 30 w górę i 30 w prawo.",
        "Dwa zakręty w przeciwne strony znoszą się: po każdym stopniu żółw znów patrzy w górę. Trzy takie "
        "same stopnie to pierwsza pętla.",
        At(-45, -45), Repeat(3, {Forward(30), Right(90), Forward(30), Left(90)})));
    // The second Forward(50) returns to the centre before the turn; without it the strokes would
    // not cross in their middles.
    all.push_back(Make("Plus", "Narysuj znak plus: dwie kreski o długości 100, które krzyżują się w środku.",
        "„Do tyłu” też rysuje. Żółw może przejść po tej samej kresce dwa razy, a rysunek się nie zmieni.",
        TurtleState{}, {Forward(50), Backward(100), Forward(50), Right(90), Forward(50), Backward(100)}));
    // The first turn of 30 tilts the left side, and each corner then turns 90 + 30 = 120. The
    // height is about 87, hence the start at y = -43.
    all.push_back(Make("Trójkąt", "Narysuj trójkąt o trzech równych bokach po 100.",
        "Żółw skręca w rogu o 120 stopni, a suwak sięga tylko do 90 – więc skręca dwa razy: o 90 i o 30. "
        "Zakręty w zamkniętej figurze dają razem pełny obrót.",
        At(-50, -43), Join({{Right(30)}, Repeat(3, {Forward(100), Right(90), Right(30)})})));
    // After the square the turtle climbs the left wall to (-40, 20). The roof rises to about (0,
    // 89) and comes down at (40, 20), the wall's other end.
    all.push_back(Make("Domek", "Narysuj domek: kwadrat o boku 80, a na nim trójkątny dach.",
        "Ściany to kwadrat, dach to trójkąt bez podstawy: jego podłogą jest górna ściana.", At(-40, -60),
        {Square(80), Forward(80), Right(30), Forward(80), Right(90), Right(30), Forward(80)}));
    // The first bar runs along y = 0 from the left side. The pen-up walk then goes round the lower
    // right corner to (0, -40), where the upright bar starts.
    all.push_back(Make("Okno", "Narysuj okno: kwadrat o boku 80 z krzyżem w środku.",
        "Żółw z podniesionym pisakiem przechodzi, nic nie rysując, na środek boku.", At(-40, -40),
        {Square(80), PenUp(), Forward(40), PenDown(), Right(90), Forward(80), PenUp(), Right(90), Forward(40),
            Right(90), Forward(40), Right(90), PenDown(), Forward(80)}));
    // Half the diagonal of a square of side 80 is about 56.6, so a start at x = -56 centres it.
    all.push_back(Make("Romb", "Narysuj kwadrat postawiony na rogu, o bokach po 80.",
        "Ten sam kwadrat, tylko obrócony: najpierw zakręt o 45 stopni.", At(-56, 0),
        Join({{Right(45)}, Repeat(4, {Forward(80), Right(90)})})));
    all.push_back(Make("Sześciokąt", "Narysuj sześciokąt o sześciu równych bokach po 60.",
        "Sześć zakrętów po 60 stopni to znów pełny obrót. Plaster miodu ma taki kształt.", At(-52, -30),
        Repeat(6, {Forward(60), Right(60)})));
    // Five turns of 144 make 720 degrees, two full turns, which brings the turtle back to its
    // start and heading.
    all.push_back(Make("Gwiazda", "Narysuj pięcioramienną gwiazdę o bokach po 100.",
        "Pięć zakrętów po 144 stopnie (90 i 54) to dwa pełne obroty – dlatego gwiazda się zamyka.",
        At(-50, 10, kEast), Repeat(5, {Forward(100), Right(90), Right(54)})));
    all.push_back(Make("Bałwanek", "Ulep bałwanka z trzech kół: o promieniu 30, 20 i 12, jedno na drugim.",
        "Okrąg rysuje się wokół żółwia, nawet z podniesionym pisakiem; pisak podniesiony od początku "
        "nie zostawia śladu między kołami.",
        [] {
            // The pen is raised in the start state, so the target spends no action on it. Moves of
            // 50 = 30 + 20 and 32 = 20 + 12 make neighbouring circles touch.
            TurtleState start = At(0, -50);
            start.PenDown = 0;
            return start;
        }(),
        {Circle(30), Forward(50), Circle(20), Forward(32), Circle(12)}));
    all.push_back(Make("Okulary", "Narysuj okulary: dwa koła o promieniu 30 połączone krótką kreską.",
        "Pisak podnosi się i opuszcza kilka razy: rysuje tylko mostek między szkłami.", At(-40, 0, kEast),
        {Circle(30), PenUp(), Forward(30), PenDown(), Forward(20), PenUp(), Forward(30), Circle(30)}));
    all.push_back(
        Make("Kwiatek", "Narysuj kwiatek: koło o promieniu 20 w środku i cztery takie płatki dookoła.",
            "Żółw stoi w środku okręgu, który rysuje, więc przed płatkiem idzie naprzód, a po nim wraca.",
            TurtleState{},
            Join({{Color(kRed), Circle(20), PenUp()},
                Repeat(4, {Forward(40), Circle(20), Backward(40), Right(90)})})));
    // Each ray covers 30 with the pen up and 25 with it down, so Backward(55) returns exactly to
    // the centre before the next turn.
    all.push_back(Make("Słoneczko", "Narysuj słoneczko: koło o promieniu 25 i osiem promieni dookoła.",
        "Osiem zakrętów po 45 stopni to pełny obrót. Każdy promień zaczyna się kawałek od koła.",
        TurtleState{},
        Join({{Color(kYellow), Width(3), Circle(25), PenUp()},
            Repeat(8, {Forward(30), PenDown(), Forward(25), PenUp(), Backward(55), Right(45)})})));
    all.push_back(Make("Spirala",
        "Narysuj kwadratową spiralę: każda kreska jest o 10 dłuższa od poprzedniej, od 10 do 100.",
        "Tu pętla nie wystarczy, bo każdy krok jest trochę inny: niech dzieci odgadują następną liczbę.",
        TurtleState{}, [] {
            Lines lines;
            for (int length = 10; length <= 100; length += 10) {
                // No turn comes before the first stroke, so ten strokes need nine turns and the
                // spiral starts upwards.
                if (length > 10)
                    lines.push_back(Right(90));
                lines.push_back(Forward(length));
            }
            return lines;
        }()));
    // Each inward move adds 20 to both coordinates, so the corners lie at -50, -30 and -10 and the
    // squares share one centre.
    all.push_back(Make("Kwadraty w kwadracie", "Narysuj trzy kwadraty jeden w drugim: o bokach 100, 60 i 20.",
        "Przycisk „Kwadrat” i przejście z podniesionym pisakiem do rogu następnego kwadratu.", At(-50, -50),
        Join({{Square(100)}, kInward, {Square(60)}, kInward, {Square(20)}})));
    all.push_back(Make("Wiatraczek", "Narysuj wiatraczek z czterech kwadratów o boku 50 wokół środka.",
        "Cztery razy ten sam kwadrat i ten sam zakręt: czy dzieci widzą pętlę?", TurtleState{},
        Repeat(4, {Square(50), Right(90)})));
    // One press ends 30 to the right of where it began, facing up again: 20 for the board and 10
    // for the gap. Both must hold for the next press to line up.
    all.push_back(Make("Płotek", "Zrób własny przycisk „deska” i postaw płotek z czterech desek.",
        "Własny przycisk zapamiętuje kilka poleceń pod jedną nazwą. Deska kończy się tam, gdzie zaczyna "
        "się następna, więc płotek to cztery naciśnięcia jednego przycisku.",
        At(-60, -30),
        Repeat(4,
            {Button("deska", 5,
                {Forward(60), Right(90), Forward(20), Right(90), Forward(60), Left(90), Forward(10),
                    Left(90)})})));
    // The turtle goes back and forth: the green line is drawn leftwards, so the first change of
    // line turns left twice and the second right twice.
    all.push_back(Make("Trzy kolory", "Narysuj trzy grube kreski po 100: czerwoną, zieloną i niebieską.",
        "Kolor i grubość pisaka zmieniają tylko to, co żółw narysuje potem.", At(-50, -30, kEast),
        {Width(4), Color(kRed), Forward(100), PenUp(), Left(90), Forward(30), Left(90), PenDown(),
            Color(kGreen), Forward(100), PenUp(), Right(90), Forward(30), Right(90), PenDown(), Color(kBlue),
            Forward(100)}));
    // The trunk ends at y = -30 and the turtle goes on to (0, 0), so the crown of radius 30
    // touches the trunk and Fill starts inside the circle.
    all.push_back(
        Make("Drzewko", "Narysuj drzewko: brązowy pień o długości 40 i zieloną koronę o promieniu 30.",
            "„Wypełnij” maluje kolorem pisaka cały obszar, na którym stoi żółw, aż do linii innego koloru.",
            At(0, -70),
            {Color(kOlive), Width(4), Forward(40), PenUp(), Forward(30), Color(kLightGreen), Circle(30),
                Fill()}));
    // From the last corner at (30, -15) the turtle moves to (15, 0), the middle of the third
    // square, and fills it. Going 60 left brings it to (-45, 0), the middle of the first. The pen
    // stays up so that no stroke crosses the squares.
    all.push_back(Make("Rząd szachownicy",
        "Narysuj rząd czterech kwadratów o boku 30 i zamaluj pierwszy i trzeci.",
        "Najpierw cztery kwadraty obok siebie, potem żółw z podniesionym pisakiem wchodzi do środka "
        "kwadratu i go wypełnia. Figura musi być zamknięta, inaczej farba wyleje się na kartkę.",
        At(-60, -15),
        Join({{Color(kMaroon), Square(30)}, kNextSquare, {Square(30)}, kNextSquare, {Square(30)}, kNextSquare,
            {Square(30), PenUp(), Left(90), Forward(15), Right(90), Forward(15), Fill(), Left(90),
                Forward(60), Fill()}})));
    return all;
}

}  // namespace

std::span<const TChallenge> BuiltInChallenges()
{
    // Initialisation of a local static runs once even when threads race, and the list then stays
    // unchanged, so the span remains valid until the program exits.
    static const std::vector<TChallenge> all = MakeAll();
    return all;
}
