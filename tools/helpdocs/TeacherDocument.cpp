/*
 * Builds the teacher's document from the lesson list. teacherDocument() first adds the control
 * pictures, then plays each lesson through a LessonRunner and stores the result at full size and
 * as a thumbnail, and only then writes the pages that refer to those pictures: contents, one page
 * per lesson, challenges. Text and picture come from the same Lesson, through stepsHtml() and
 * lessonPicture(), so they cannot drift apart. A lesson that cannot be done throws, and no
 * document is returned.
 */
#include "TeacherDocument.h"

#include "ChallengePages.h"
#include "LessonRunner.h"
#include "StepText.h"

#include "workspace/lessons/Lessons.h"

#include <stdexcept>
#include <utility>

namespace helpdocs {

using lessons::Lesson;
using lessons::Press;
using lessons::Steps;

namespace {

constexpr int kFontPoints = 12;
// Side in pixels of the square pictures in the list of contents.
constexpr int kThumbnail = 96;

// The links to #zanim and #cwicz lead to anchors in kBeforeYouStart, which contents() puts on the
// same page. The number of lessons is written in words here and does not follow the list.
const char* const kIntroduction = R"(
<p>Dziesięć lekcji, które budują na sobie: od kwadratu rysowanego krok po kroku, przez kolory, pętle
i zakręty o dowolny kąt, aż do kolorowego domku. Przeczytaj najpierw <a href="#zanim">kilka słów
o tym, jak czytać kroki</a>. Każdą lekcję dziecko może też <a href="#cwicz">ćwiczyć w programie</a>,
krok po kroku.</p>
<p>Oprócz lekcji są <a href="zadania.html">zadania</a>: obrazki, które dziecko rysuje po swojemu, a program
sprawdza, czy wyszedł taki sam rysunek, i mówi, co jest inne. Tam też: <a href="zadania.html#lista">zadania
w programie</a> i <a href="zadania.html#zrob">jak zrobić własne zadanie</a>.</p>
)";

// Fixed text that relies on facts set elsewhere: that lessons start with "Wróć" and "Wyczyść", end
// with the turtle facing up, and that lessons 1 and 2 use the starting pen, blue of width 2.
// Change it along with the lessons.
const char* const kBeforeYouStart = R"(
<a name="zanim"></a><h2>Zanim zaczniesz</h2>
<p><b>Jak czytać kroki.</b> Przy kroku z suwakiem dziecko najpierw ustawia suwak obok przycisku na podaną
liczbę, a potem naciska przycisk. Następny krok – dopiero gdy żółw skończy. „Powtórz” oznacza, że kroki
z wcięcia robi się tyle razy, ile napisano.</p>
<p><b>Skąd obrazki.</b> Obrazek przy lekcji narysował sam program, wykonując dokładnie te kroki. Jeśli
rysunek dziecka wygląda inaczej, któryś krok został pominięty albo suwak stał na innej liczbie.</p>
<p><b>Ekran i obrazek.</b> Kamera stoi za żółwiem i obraca się razem z nim, więc na ekranie „w górę”
znaczy zawsze „tam, dokąd patrzy żółw”. Obrazek przy lekcji pokazuje kartkę tak, jak widzi ją kamera
za żółwiem patrzącym w górę. Dlatego każda lekcja kończy się tak, że żółw patrzy w górę – wtedy rysunek
na ekranie stoi jak na obrazku, tylko oglądany z ukosa. W trakcie lekcji rysunek na ekranie obraca się
przy każdym zakręcie: to nie błąd. Jeśli ktoś obrócił kamerę myszą, niech przeciągnie ją z powrotem
za żółwia.</p>
<a name="cwicz"></a><p><b>Ćwiczenie w programie.</b> Na stronie każdej lekcji jest odnośnik „Ćwicz tę lekcję”;
to samo robi menu <b>Pomoc → Ćwicz lekcję</b>. Wtedy panel programu obok żółwia pokazuje szare linie
lekcji. Każdy krok zrobiony tak, jak mówi linia, robi ją zieloną. Gdy dziecko naciśnie coś innego,
linia robi się czerwona, a program mówi, na co czeka lekcja – na przykład „Lekcja czeka na: Naprzód 50”.
Taki krok i tak zostaje na kartce; można go cofnąć. Krok, który niczego nie zmienia (na przykład „Wróć”,
gdy żółw już stoi na środku), też robi linię zieloną, z dopiskiem „już tak było”: w programie strony nie
ma po nim linii, więc program może mieć mniej linii niż lekcja. Po ostatniej linii program chwali dziecko. Przycisk
„Zakończ lekcję” przywraca w panelu program strony.</p>
<p><b>Na początku.</b> Każda lekcja zaczyna się od przycisków „Wróć” i „Wyczyść”. Pisak musi być opuszczony
(żółw rysuje). Lekcje 1 i 2 rysują kolorem i grubością, jakie program ma po uruchomieniu: niebieskim,
o grubości 2.</p>
)";

// A group done once adds its presses straight to the outer numbered list. A repeated group becomes
// one numbered item with a lettered list inside: 4 times with two presses gives a single "Powtórz
// 4 razy" holding a and b.
QString stepsHtml(const Lesson& lesson)
{
    QString html = "<ol>";
    for (const Steps& steps : lesson.steps) {
        if (steps.times > 1)
            html += QString("<li>Powtórz <b>%1 razy</b>:<ol type=\"a\">").arg(steps.times);
        for (const Press& press : steps.presses)
            html += "<li>" + stepText(press) + "</li>";
        if (steps.times > 1)
            html += "</ol></li>";
    }
    return html + "</ol>";
}

QImage lessonPicture(const Lesson& lesson)
{
    // The values are checked before anything is drawn, because the text would otherwise tell the
    // child to set a control to something it does not offer. The message starts with the lesson's
    // file name, to show which lesson to correct.
    for (const Press& press : lessons::pressesOf(lesson))
        if (!lessons::doable(press))
            throw std::runtime_error(
                std::string(lesson.file) + ": a step asks for a value no control offers");
    LessonRunner runner;
    runner.run(lesson);
    // Asked after the whole run, since a line may reach the border at any press.
    if (runner.reachedBorder())
        throw std::runtime_error(std::string(lesson.file) + ": the turtle runs into the sheet's border");
    return runner.picture();
}

// The goal and the tip are plain text and are escaped; the steps are already HTML and go in as
// they are. All six values are given to one arg() call, which replaces them in a single pass, so a
// percent sign inside one is not taken for a placeholder. The practice link is the scheme, a colon
// and the lesson's file name.
QString lessonPage(const Lesson& lesson, const DocumentWriter& doc)
{
    return QString(
        R"(<table class="goal" width="100%" cellpadding="8"><tr><td><b>Cel:</b> %1</td></tr></table>
<table cellpadding="8" width="100%"><tr>
<td valign="top"><h2>Kroki</h2>%2</td>
<td valign="top" width="272"><h2>Wynik</h2>
<table border="1" cellspacing="0" cellpadding="0" style="border-color: #9e9e9e"><tr><td>%3</td></tr></table></td>
</tr></table>
<table class="box" width="100%" cellpadding="8"><tr><td><b>Wskazówka dla nauczyciela:</b> %4</td></tr></table>
<p><a href="%5:%6"><b>Ćwicz tę lekcję</b></a> – kroki pojawią się w panelu programu, a każdy dobry krok
zrobi się zielony.</p>
)")
        .arg(QString(lesson.goal).toHtmlEscaped(), stepsHtml(lesson), doc.pictureTag(lesson.file),
            QString(lesson.tip).toHtmlEscaped(), lessons::kPracticeScheme, QString(lesson.file));
}

QString contents(const std::vector<Lesson>& lessons, const DocumentWriter& doc)
{
    QString html = QString(kIntroduction) + "<table cellpadding=\"6\">";
    int number = 0;
    for (const Lesson& lesson : lessons) {
        ++number;
        // The file name fills %1 twice, for the links on the picture and on the title. The title
        // and goal come in the last arg() call, so nothing in them can be mistaken for a
        // placeholder.
        html += QString(R"(<tr><td><a href="%1.html">%2</a></td>)"
                        R"(<td valign="middle"><a href="%1.html"><b>%3. %4</b></a><br>%5</td></tr>)")
                    .arg(QString(lesson.file), doc.pictureTag(QString(lesson.file) + "-mala"))
                    .arg(number)
                    .arg(QString(lesson.title).toHtmlEscaped(), QString(lesson.goal).toHtmlEscaped());
    }
    return html + "</table>" + kBeforeYouStart;
}

}  // namespace

DocumentWriter teacherDocument(const std::vector<Lesson>& lessons)
{
    DocumentWriter doc(kFontPoints);
    // The temporary vector lives until the loop ends, so its pictures can be moved out instead of
    // copied.
    for (Picture& picture : controlPictures())
        doc.addPicture(std::move(picture));
    for (const Lesson& lesson : lessons) {
        // Drawn once and used for both pictures. The "-mala" ending must be the same as in
        // contents(), which asks for the thumbnail by that name.
        const QImage picture = lessonPicture(lesson);
        doc.addPicture({lesson.file, picture, picture.size()});
        doc.addPicture(drawingPicture(QString(lesson.file) + "-mala", picture, kThumbnail));
    }

    doc.addPage(DocumentWriter::kContentsPage, "Oze 3D – lekcje dla nauczyciela", contents(lessons, doc));
    // Counts from 1 in list order, like contents(), so a lesson has the same number in both
    // places.
    int number = 0;
    for (const Lesson& lesson : lessons)
        doc.addPage(QString(lesson.file) + ".html", QString("Lekcja %1: %2").arg(++number).arg(lesson.title),
            lessonPage(lesson, doc));
    addTeacherChallengePage(doc);
    return doc;
}

}  // namespace helpdocs
