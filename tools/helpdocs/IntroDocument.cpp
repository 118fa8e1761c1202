#include "IntroDocument.h"

#include "LessonRunner.h"

#include <array>
#include <initializer_list>

namespace helpdocs {

namespace {

// The introduction's text is large: its readers are children who read a little.
constexpr int kFontPoints = 15;

// A table of controls: the pictures in the first column, the name and what it does beside them.
QString controls(std::initializer_list<std::array<const char*, 3>> rows)
{
    QString html = R"(<table cellpadding="8" cellspacing="0">)";
    for (const auto& [pictures, name, text] : rows)
        html += QString(
            R"(<tr><td valign="top" width="110">%1</td><td valign="top"><b>%2</b><br>%3</td></tr>)")
                    .arg(pictures, name, text);
    return html + "</table>";
}

// A picture drawn by the real turtle from a few presses, so the examples always match it.
Picture example(const char* name, std::initializer_list<Press> presses)
{
    LessonRunner runner;
    for (const Press& press : presses)
        runner.press(press);
    return {name, runner.picture(), runner.picture().size()};
}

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
<tr><td>{{mysz-mala}}</td><td><a href="kamera.html">Kamera</a><br><span class="small">jak obejrzeć żółwia z każdej strony</span></td></tr>
<tr><td>{{pomoc}}</td><td><a href="menu.html">Menu i pasek narzędzi</a><br><span class="small">co jest na górze okna</span></td></tr>
<tr><td>{{postac}}</td><td><a href="okna.html">Okienka</a><br><span class="small">
<a href="okna.html#pisak">Ustawienia pisaka</a>, <a href="okna.html#zolw">Ustawienia żółwia</a>,
<a href="okna.html#ekran">Ustawienia ekranu</a>, <a href="okna.html#postac">Postać</a>,
<a href="okna.html#tlo">Umieść tło</a>, <a href="okna.html#oprogramie">O programie</a></span></td></tr>
</table>
<p class="small">Dla nauczyciela: lekcje krok po kroku są w menu <b>Pomoc → Nauczyciel</b>.</p>
)";

const char* const kCommands = R"(
<p>Po lewej stronie okna jest sześć przycisków. Każdy daje żółwiowi jedno polecenie.</p>
<p>Obok każdego przycisku jest <b>suwak</b>. Suwak mówi: ile. Jak daleko ma iść żółw albo jak bardzo ma się
obrócić. Liczba obok suwaka pokazuje, ile jest teraz ustawione.</p>
)";

const char* const kCommandsAfter = R"(
<p>Gdy żółw idzie, okno czeka. Następne polecenie dasz, gdy żółw skończy.</p>
<p>Jeśli żółw dojdzie do brzegu kartki, zatrzyma się.</p>
<h2>Tak rysuje żółw</h2>
<table cellpadding="6"><tr>
<td align="center">{{przyklad-kwadrat}}<br>Kwadrat 50</td>
<td align="center">{{przyklad-okrag}}<br>Okrąg 50</td>
</tr></table>
)";

const char* const kColors = R"(
<h2>Kolor pisaka</h2>
<p>{{pasek-kolorow}}</p>
<p>To jest <b>pasek kolorów</b>. Kliknij kolor, a żółw będzie nim rysował. Obok paska widać kolor pisaka
i jego numer.</p>
<h2>Kolor tła</h2>
<p>Przytrzymaj klawisz <b>Shift</b> i kliknij kolor. Cała kartka dostanie ten kolor.
<b>Uwaga: rysunek wtedy zniknie!</b> Pod kolorem pisaka widać kolor tła i jego numer.</p>
<h2>Numery kolorów</h2>
<p>Każdy kolor ma numer. Numer wpisujesz w okienkach <a href="okna.html#pisak">Ustawienia pisaka</a>
i <a href="okna.html#ekran">Ustawienia ekranu</a>.</p>
<p>{{kolory-numery}}</p>
<h2>Grubość</h2>
<p>{{pasek-grubosci}}</p>
<p>To jest <b>pasek grubości</b>. Kliknij kreskę. Tak gruba będzie linia żółwia.
Najcieńsza ma numer 1, najgrubsza 8.</p>
)";

const char* const kPages = R"(
<p>Twoje rysunki są w <b>zeszycie</b>. Zeszyt ma najwyżej 8 stron. Na dole okna widać, którą stronę
oglądasz i ile jest stron, na przykład <b>2 / 3</b>.</p>
<p>Każda strona pamięta swój rysunek i swojego żółwia: gdzie stoi, dokąd patrzy i jaki ma pisak.</p>
)";

const char* const kCamera = R"(
<p>Na żółwia patrzysz przez <b>kamerę</b>. Kamera zawsze patrzy na żółwia i chodzi za nim.
Możesz ją przesuwać myszą.</p>
<table cellpadding="8">
<tr><td>{{mysz-lewy}}</td><td valign="middle"><b>Lewy przycisk myszy</b><br>Przytrzymaj go na obrazku
z żółwiem i przesuń mysz. Kamera obraca się dookoła żółwia.</td></tr>
<tr><td>{{mysz-prawy}}</td><td valign="middle"><b>Prawy przycisk myszy</b><br>Przytrzymaj go na obrazku
z żółwiem i przesuń mysz. Kamera odsuwa się od żółwia albo do niego przysuwa.</td></tr>
</table>
)";

const char* const kMenu = R"(
<p>Na górze okna jest <b>menu</b>. Ma cztery części.</p>
<h2>Zeszyt</h2>
<p>{{koniec}} <b>Koniec</b> – zamyka program.</p>
<h2>Edycja</h2>
<p><b>Cofnij</b> – ten przycisk jest szary. Jeszcze nic nie robi.<br>
<b>Umieść tło</b> – kładzie obrazek z pliku na kartkę. <a href="okna.html#tlo">Więcej…</a></p>
<h2>Opcje</h2>
<p><b>Pisak</b> – okienko <a href="okna.html#pisak">Ustawienia pisaka</a>.<br>
<b>Żółw</b> – okienko <a href="okna.html#zolw">Ustawienia żółwia</a>.<br>
<b>Ekran</b> – okienko <a href="okna.html#ekran">Ustawienia ekranu</a>.<br>
<b>Wyświetlanie</b> – jest szare, nic nie robi.</p>
<h2>Pomoc</h2>
<p>{{pomoc}} <b>Wprowadzenie</b> – ta pomoc.<br>
{{nauczyciel}} <b>Nauczyciel</b> – lekcje dla nauczyciela.<br>
<b>O programie</b> – okienko <a href="okna.html#oprogramie">O programie</a>.</p>
<h2>Pasek narzędzi</h2>
<p>Pod menu są trzy przyciski: {{pomoc}} <b>Co to jest?</b> otwiera tę pomoc,
{{nauczyciel}} <b>Nauczyciel</b> otwiera lekcje, a {{koniec}} <b>Koniec</b> zamyka program.</p>
)";

const char* const kDialogs = R"(
<p>Okienko ma zawsze dwa przyciski. <b>OK</b> zapisuje to, co zmienisz. <b>Anuluj</b> zamyka okienko
i niczego nie zmienia.</p>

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
Pozostałe pola są szare – nie można ich zmienić.</p>

<a name="postac"></a><h2>Postać</h2>
<p>Otwiera je przycisk {{postac}} pod paskami.</p>
<p>Kto chodzi po kartce? <b>Żółw</b>, <b>ślimak</b> albo <b>jaszczurka</b>. Kliknij obrazek.
Czerwona ramka pokaże, kogo wybrałeś. Po <b>OK</b> ta postać będzie chodzić i rysować.
Szarego obrazka nie można wybrać.</p>

<a name="tlo"></a><h2>Umieść tło</h2>
<p>Otwiera je menu <b>Edycja → Umieść tło</b>.</p>
<p>Wybierz obrazek (plik <b>.bmp</b>) i kliknij <b>Otwórz</b>. Obrazek położy się na środku kartki.
Za duży obrazek pokaże tylko swój środek. Żółw może po nim rysować.</p>

<a name="oprogramie"></a><h2>O programie</h2>
<p>Otwiera je menu <b>Pomoc → O programie</b>. Mówi, jak się nazywa program i kto go zrobił.
Zamyka je przycisk <b>OK</b>.</p>
)";

}  // namespace

DocumentWriter introDocument()
{
    DocumentWriter doc(kFontPoints);
    for (Picture& picture : controlPictures())
        doc.addPicture(std::move(picture));
    doc.addPicture(example("przyklad-kwadrat", {{Button::Square, 50}}));
    doc.addPicture(example("przyklad-okrag", {{Button::Circle, 50}}));

    doc.addPage(DocumentWriter::kContentsPage, "Oze 3D – pomoc", kContents);
    doc.addPage("polecenia.html", "Polecenia dla żółwia",
        kCommands
            + controls({
                {"{{naprzod}}", "Naprzód", "Żółw idzie przed siebie. Suwak: od 0 do 100."},
                {"{{do-tylu}}", "Do tyłu", "Żółw cofa się i nie odwraca się. Suwak: od 0 do 100."},
                {"{{w-prawo}}", "W prawo",
                    "Żółw obraca się w prawo, w miejscu. Suwak: od 0 do 90 stopni. 90 to ćwierć obrotu."},
                {"{{w-lewo}}", "W lewo", "Żółw obraca się w lewo, w miejscu. Suwak: od 0 do 90 stopni."},
                {"{{okrag}}", "Okrąg",
                    "Żółw rysuje okrąg dookoła siebie. Sam stoi w środku. Suwak mówi, jak daleko od żółwia "
                    "jest okrąg: od 0 do 100."},
                {"{{kwadrat}}", "Kwadrat",
                    "Żółw rysuje kwadrat: idzie naprzód i skręca w prawo, cztery razy. Suwak mówi, jak długi "
                    "jest bok: od 0 do 100. Na koniec żółw stoi tam, gdzie zaczął."},
            })
            + kCommandsAfter);
    doc.addPage("kolory.html", "Kolory i grubość", kColors);
    doc.addPage("przyciski.html", "Przyciski pod paskami",
        controls({
            {"{{pisak-opuszczony}} {{pisak-podniesiony}}", "Pisak",
                "Gdy przycisk jest wciśnięty, pisak jest opuszczony i żółw rysuje. Kliknij, a pisak się "
                "podniesie: żółw chodzi i nic nie rysuje. Kliknij jeszcze raz, a znów będzie rysował. "
                "Uwaga: okrąg żółw rysuje zawsze."},
            {"{{wypelnij}}", "Wypełnij",
                "Żółw wylewa farbę w kolorze pisaka. Farba zalewa miejsce, na którym stoi żółw, aż do linii. "
                "Gdy figura nie jest zamknięta, farba zaleje całą kartkę."},
            {"{{postac-widoczna}} {{postac-ukryta}}", "Pokaż albo schowaj",
                "Kliknij, a żółw zniknie. Wtedy lepiej widać rysunek. Żółw dalej słucha poleceń. Kliknij "
                "jeszcze raz, a znów go zobaczysz."},
            {"{{wyczysc}}", "Wyczyść",
                "Cała kartka dostaje kolor tła. Rysunek znika. Żółw zostaje tam, gdzie stał."},
            {"{{wroc}}", "Wróć",
                "Żółw wraca na środek kartki i patrzy tak jak na początku. Po drodze nic nie rysuje."},
            {"{{postac}}", "Postać",
                R"(Otwiera okienko <a href="okna.html#postac">Postać</a>. Tam wybierasz, kto chodzi po kartce.)"},
        }));
    doc.addPage("strony.html", "Strony zeszytu",
        kPages
            + controls({
                {"{{dodaj-strone}}", "Dodaj stronę",
                    "Nowa, czysta strona za tą, którą widzisz. Z klawiszem <b>Shift</b>: przed nią. "
                    "Żółw staje na środku nowej strony."},
                {"{{usun-strone}}", "Usuń stronę", "Usuwa stronę, którą widzisz. Uwaga: jej rysunek znika."},
                {"{{poprzednia-strona}}", "Poprzednia strona", "Pokazuje stronę przed tą."},
                {"{{nastepna-strona}}", "Następna strona", "Pokazuje stronę za tą."},
            }));
    doc.addPage("kamera.html", "Kamera", kCamera);
    doc.addPage("menu.html", "Menu i pasek narzędzi", kMenu);
    doc.addPage("okna.html", "Okienka", kDialogs);
    return doc;
}

}  // namespace helpdocs
