/*
 * Generates the help documents into a temporary folder and checks the pages and pictures as a
 * reader would meet them. The fixture writes both documents anew for each test; the helpers then
 * pull addresses, rows and headings out of the HTML with regular expressions or reduce it to plain
 * text. What the pages must say is taken from the program's own tables of controls, lessons,
 * differences and challenges, so an addition there without matching help fails here. Two further
 * tests use no fixture and check that impossible lessons and missing pictures are refused.
 */
#include "HelpDocuments.h"
#include "ChallengePages.h"
#include "DocumentWriter.h"
#include "LessonRunner.h"
#include "Pictures.h"
#include "TeacherDocument.h"

#include "workspace/challenges/BuiltInChallenges.h"
#include "workspace/controls/ControlTable.h"
#include "workspace/drawing/DrawingCheck.h"
#include "workspace/lessons/Lessons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace helpdocs;
using namespace lessons;

namespace {

const QStringList kDocuments{"Oze", "OzeLess"};

// A file that cannot be opened reads as empty, so a check that looks for words in it fails.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every address a page links to or shows a picture from.
QStringList Addresses(const QString& html)
{
    // The backslash before the last quote keeps the raw string from ending there; to the pattern
    // it is a plain quote.
    static const QRegularExpression attribute(R"((?:href|src)="([^"]*)\")");
    QStringList found;
    for (auto it = attribute.globalMatch(html); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// A row of a table or a heading of a page: where the help tells of one thing.
struct Block {
    QString markup;
    QString text;  // as the reader sees it
};

// Collects the blocks of all pages in one list, each with its markup, for finding pictures, and
// its plain text, for finding words. The pattern refuses a second row start inside a match, so an
// outer row that holds a table is passed over in favour of the rows within it.
std::vector<Block> Blocks(const QDir& folder)
{
    // Innermost rows only, so that a row holding a whole table does not count as one place.
    static const QRegularExpression block(
        R"(<tr>(?:(?!<tr>).)*?</tr>|<p class="h2">.*?</p>)", QRegularExpression::DotMatchesEverythingOption);
    std::vector<Block> blocks;
    for (const QString& page : folder.entryList({"*.html"}, QDir::Files))
        for (auto it = block.globalMatch(Read(folder.filePath(page))); it.hasNext();) {
            const QString markup = it.next().captured();
            blocks.push_back({markup, QTextDocumentFragment::fromHtml(markup).toPlainText().simplified()});
        }
    return blocks;
}

// Whether a block tells of a control: a menu by a heading of its caption; an item or a button by
// a row showing its caption, keys, hint and pictures.
bool Describes(const Block& block, const TControlEntry& entry, bool isMenu)
{
    // A heading must equal the caption, not just contain it, so a longer heading that mentions the
    // menu does not count.
    if (isMenu)
        return block.markup.startsWith(R"(<p class="h2">)")
            && block.text == TControlTable::PlainCaption(entry);
    // The hint is always looked for; an empty caption or shortcut is left out. All words have to
    // be in this one block, so words scattered over several rows do not add up.
    QStringList words{QString::fromUtf8(entry.Hint)};
    if (*entry.Caption)
        words << TControlTable::PlainCaption(entry);
    if (*entry.Shortcut)
        words << QString::fromLatin1(entry.Shortcut);
    for (const QString& word : words)
        if (!block.text.contains(word))
            return false;
    // Pictures leave no trace in the plain text, so they are looked for in the markup.
    for (const std::optional<Glyph>& glyph : {entry.Image, entry.ImageOn})
        if (glyph && !block.markup.contains(QString("obrazki/%1.png").arg(glyphName(*glyph))))
            return false;
    return true;
}

class HelpDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeHelpDocuments(dir.path());
    }

    QString Folder(const QString& document) const { return dir.filePath(document); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(HelpDocumentsTest, EveryLinkAndPictureLeadsToSomethingThatIsThere)
{
    for (const QString& document : kDocuments) {
        const QDir folder(Folder(document));
        const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
        ASSERT_TRUE(pages.contains("index.html")) << document.toStdString();
        for (const QString& page : pages) {
            for (const QString& address : Addresses(Read(folder.filePath(page)))) {
                SCOPED_TRACE((document + "/" + page + " -> " + address).toStdString());
                // The one link out of the help: a lesson to practise, which the workspace starts.
                const QString practice = QString(lessons::kPracticeScheme) + ":";
                // Handled before the check for a colon below, which this address would fail. What
                // follows the scheme must name a known lesson.
                if (address.startsWith(practice)) {
                    EXPECT_NE(lessons::named(address.mid(practice.size())), nullptr);
                    continue;
                }
                EXPECT_FALSE(address.contains(':')) << "leads out of the help";
                // For page.html#part the file is page.html and the anchor part; for #part alone
                // the file is empty and the current page is meant.
                const QString file = address.section('#', 0, 0);
                const QString anchor = address.section('#', 1);
                const QString target = folder.filePath(file.isEmpty() ? page : file);
                ASSERT_TRUE(QFileInfo(target).isFile());
                if (!anchor.isEmpty()) {
                    EXPECT_TRUE(Read(target).contains(QString("name=\"%1\"").arg(anchor)));
                }
            }
        }
    }
}

TEST_F(HelpDocumentsTest, EveryPageCanBeReachedFromTheContents)
{
    for (const QString& document : kDocuments) {
        const QDir folder(Folder(document));
        // Follows links from page to page. A page enters the queue only when first seen, so pages
        // linking to each other do not keep the loop going.
        QSet<QString> reached{"index.html"};
        QStringList waiting{"index.html"};
        while (!waiting.isEmpty()) {
            for (const QString& address : Addresses(Read(folder.filePath(waiting.takeFirst())))) {
                const QString file = address.section('#', 0, 0);
                if (file.endsWith(".html") && !reached.contains(file)) {
                    reached.insert(file);
                    waiting << file;
                }
            }
        }
        const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
        // Equal sets catch both a page that nothing leads to and a link to a page that is not
        // there.
        EXPECT_EQ(reached, QSet<QString>(pages.begin(), pages.end())) << document.toStdString();
    }
}

TEST_F(HelpDocumentsTest, EveryControlOfTheWindowHasAPlaceInTheChildsHelp)
{
    const std::vector<Block> blocks = Blocks(QDir(Folder("Oze")));
    const auto expectPlace = [&](const TControlEntry& entry, bool isMenu) {
        const bool found = std::any_of(blocks.begin(), blocks.end(),
            [&](const Block& block) { return Describes(block, entry, isMenu); });
        EXPECT_TRUE(found) << "nothing in the help tells of \""
                           << (*entry.Caption ? entry.Caption : entry.Hint) << "\"";
    };
    for (const TMenuEntry& menu : TControlTable::Menus()) {
        expectPlace(menu.Menu, true);
        for (const TControlEntry& item : menu.Items)
            expectPlace(item, false);
    }
    for (std::span<const TControlEntry> part :
        {TControlTable::ToolBar(), TControlTable::Buttons(), TControlTable::ProgramButtons()})
        for (const TControlEntry& entry : part)
            expectPlace(entry, false);
}

TEST_F(HelpDocumentsTest, EveryLessonPageShowsWhatItsPressesDraw)
{
    const QDir folder(Folder("OzeLess"));
    for (const Lesson& lesson : lessons::all()) {
        SCOPED_TRACE(lesson.file);
        const QString page = Read(folder.filePath(QString(lesson.file) + ".html"));
        const QString picture = QString("obrazki/%1.png").arg(lesson.file);
        EXPECT_TRUE(page.contains(picture));
        // The link the help window hands to the workspace, to practise this lesson there.
        EXPECT_TRUE(page.contains(QString(R"(<a href="cwicz:%1">)").arg(lesson.file)));
        // The lesson is run again here and its picture compared with the one in the help, pixel by
        // pixel. Both go to the same format first, since a PNG may load in another one than it was
        // drawn in.
        LessonRunner runner;
        runner.run(lesson);
        const QImage written(folder.filePath(picture));
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
            runner.picture().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(HelpDocumentsTest, WritingAgainLeavesNothingOfAnOlderVersion)
{
    const QStringList stale{Folder("Oze") + "/stara.html", Folder("OzeLess") + "/obrazki/stary.png"};
    // Plants empty files as leftovers, a page in one document and a picture in the other; the
    // second writing must remove them.
    for (const QString& path : stale) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    writeHelpDocuments(dir.path());
    for (const QString& path : stale)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo(Folder("Oze") + "/index.html").isFile());
}

TEST(TeacherDocumentTest, LessonsThatCannotBeDoneAsWrittenAreRefused)
{
    const Lesson cases[] = {
        {"sciana", "Do ściany", "", "", {{2, {{Button::Forward, 100}}}}},
        {"zakret", "Za duży zakręt", "", "", {{1, {{Button::Right, 120}}}}},
        {"gruby", "Za gruby pisak", "", "", {{1, {{Button::Width, 9}, {Button::Forward, 10}}}}},
        {"kolor", "Nie ma koloru", "", "", {{1, {{Button::Color, 16}, {Button::Forward, 10}}}}},
    };
    // Each lesson goes into a document alone, so one that is let through cannot hide behind
    // another that is refused.
    for (const Lesson& lesson : cases)
        EXPECT_THROW(teacherDocument({lesson}), std::runtime_error) << lesson.file;
}

TEST(DocumentWriterTest, PageThatNamesAMissingPictureIsRefused)
{
    QTemporaryDir dir;
    DocumentWriter document(12);
    document.addPage(DocumentWriter::kContentsPage, "Spis", "<p>{{nie-ma-takiego}}</p>");
    EXPECT_THROW(document.write(dir.path()), std::runtime_error);
}

namespace {

QString PlainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

}  // namespace

TEST_F(HelpDocumentsTest, BothDocumentsLeadToTheirPageOnChallenges)
{
    for (const QString& document : kDocuments) {
        const QStringList fromContents = Addresses(Read(QDir(Folder(document)).filePath("index.html")));
        EXPECT_TRUE(std::ranges::any_of(fromContents, [](const QString& address) {
            return address.section('#', 0, 0) == kChallengePage;
        })) << document.toStdString();
    }
    // The challenge controls' words in the child's menu page send the child on to it.
    const QStringList fromMenu = Addresses(Read(QDir(Folder("Oze")).filePath("menu.html")));
    // The addresses are compared whole, so the link to the anchor does not count as the link to
    // the page.
    for (const QString& address : {QString(kChallengePage), QString(kChallengePage) + "#nauczyciel"})
        EXPECT_TRUE(fromMenu.contains(address)) << address.toStdString();
}

TEST_F(HelpDocumentsTest, EverySentenceTheCheckSaysIsOnBothChallengePages)
{
    static const QRegularExpression value(R"(%\d)");
    for (const QString& document : kDocuments) {
        const QString page = PlainText(Read(QDir(Folder(document)).filePath(kChallengePage)));
        for (const TDifferenceRow& row : kDifferenceTable) {
            // The fixed words in order, whatever stands for the values between them.
            QStringList parts = QString::fromUtf8(row.Sentence).split(value);
            // Escaped, so that a full stop or a bracket in the sentence is matched as itself. A
            // sentence like 'A %1 b.' becomes 'A ', then one to twelve characters, then ' b' and a
            // real full stop.
            for (QString& part : parts)
                part = QRegularExpression::escape(part);
            EXPECT_TRUE(page.contains(QRegularExpression(parts.join(".{1,12}?"))))
                << document.toStdString() << ": " << row.Sentence;
        }
    }
}

TEST_F(HelpDocumentsTest, TeachersPageShowsEveryBuiltInChallengeWithItsPicture)
{
    const QDir folder(Folder("OzeLess"));
    const QString html = Read(folder.filePath(kChallengePage));
    const QString page = PlainText(html);
    const std::span<const TChallenge> all = BuiltInChallenges();
    for (size_t index = 0; index < all.size(); ++index) {
        const TChallenge& challenge = all[index];
        SCOPED_TRACE(challenge.Title.toStdString());
        // The page text has its spaces collapsed, so the wanted text must be simplified the same
        // way.
        for (const QString& text : {challenge.Title, challenge.Goal, challenge.TeacherNote})
            EXPECT_TRUE(page.contains(text.simplified()));
        // Pictures are numbered from 1: the challenge at index 0 has zadanie-1.png.
        const QString picture = QString("obrazki/zadanie-%1.png").arg(index + 1);
        ASSERT_TRUE(html.contains(picture));
        // Drawn from the challenge's own start: a target that left the picture would leave it bare.
        const QImage image = QImage(folder.filePath(picture)).convertToFormat(QImage::Format_RGB32);
        // The top left pixel is taken for the paper's colour, and one pixel that differs is
        // enough. A picture that cannot be read has no pixels to search, so it fails as well.
        const QRgb paper = image.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = image.pixel(x, y) != paper;
        EXPECT_TRUE(drawn);
    }
}
