/*
 * Drives a real help window over pages written to a temporary folder: the tests open a document,
 * click links at their place on screen, trigger the toolbar actions and read back the page and
 * text shown. The help folder is a static setting shared by all windows, so it is set before a
 * window is asked for a document and reset afterwards. Two tests at the end work without the
 * fixture, one on ownership and one on the program's own help.
 */
#include "workspace/helpwindow/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Creates the folders on the way to the file. The file is closed when the function returns, so the
// page is complete on disk before a window reads it. A failed ASSERT leaves only this helper, not
// the test that called it.
void Write(const QString& path, const char* html)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
}

// A small help document "Oze": contents, a page with every kind of link, and a page with an anchor.
class HelpWindowTest : public ::testing::Test {
protected:
    // The pages and the folder setting come before the window, so that it never meets a half-made
    // document.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Write(dir.filePath("Oze/index.html"),
            "<h1>Spis treści</h1><p><a href=\"strona.html\">Pierwsza strona</a></p>");
        Write(dir.filePath("Oze/strona.html"),
            "<p>Pierwsza strona</p>"
            "<p><a href=\"http://example.com/\">W sieci</a></p>"
            "<p><a href=\"druga.html#koniec\">Na koniec drugiej</a></p>"
            "<p><a href=\"zgubiona.html\">Zgubiona</a></p>"
            "<p><a href=\"cwicz:lekcja01\">Ćwicz tę lekcję</a></p>");
        Write(dir.filePath("Oze/druga.html"), "<p>Druga strona</p><a name=\"koniec\"></a><p>Koniec</p>");
        THelpWindow::SetHelpFolder(dir.path());
        window = std::make_unique<THelpWindow>(nullptr);
        browser = window->findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
    }

    // The temporary folder is about to vanish, and the static setting would otherwise still point
    // there in the next test.
    void TearDown() override { THelpWindow::SetHelpFolder(QString()); }

    QAction* Button(const char* text) const
    {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == QString::fromUtf8(text))
                return action;
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }

    // Clicks the link with this text where it is on screen, as the child would.
    void ClickLink(const QString& text)
    {
        // The search starts at the top and takes the first match, so a link's text must not occur
        // earlier on its page. The click goes to the middle of the match, well inside the link.
        const QTextCursor found = browser->document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor middle(found);
        middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
        const QPoint at = browser->cursorRect(middle).center();
        // cursorRect answers in coordinates of the viewport, so the click has to be sent there and
        // not to the browser itself.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
        // Lets events still waiting be handled before the caller looks at the page.
        QApplication::processEvents();
    }

    // The file name alone, without the anchor; a test that cares about the anchor reads the
    // fragment of the source.
    QString Page() const { return QFileInfo(browser->source().toLocalFile()).fileName(); }
    bool Shows(const char* text) const { return browser->toPlainText().contains(QString::fromUtf8(text)); }

    // Members are destroyed in reverse order, so the window goes before the folder it reads from.
    // The browser belongs to the window and is only borrowed here.
    QTemporaryDir dir;
    std::unique_ptr<THelpWindow> window;
    QTextBrowser* browser = nullptr;
};

}  // namespace

// One page has been seen, so there is nowhere to go back or forward to.
TEST_F(HelpWindowTest, ShowsTheContentsOfTheDocumentInAPolishWindow)
{
    window->ShowContents("Oze");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Pomoc – Oze 3D"));
    EXPECT_EQ(Page(), "index.html");
    EXPECT_TRUE(Shows("Spis treści"));
    EXPECT_FALSE(Button("Wstecz")->isEnabled());
    EXPECT_FALSE(Button("Dalej")->isEnabled());
    EXPECT_EQ(THelpWindow::DocumentPath("Oze"), dir.filePath("Oze/index.html"));
}

TEST_F(HelpWindowTest, AskedAgainComesBackFromTheTaskBar)
{
    window->ShowContents("Oze");
    window->setWindowState(Qt::WindowMinimized);
    window->ShowContents("Oze");
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window->isVisible());
}

// The history grows to index, strona, druga. Two steps back reach its start, where Wstecz is
// disabled, and one forward returns to strona. The contents button then adds index as a new entry,
// so Wstecz works again.
TEST_F(HelpWindowTest, BackForwardAndContentsWalkThePagesSeen)
{
    window->ShowContents("Oze");
    ClickLink("Pierwsza strona");
    ASSERT_EQ(Page(), "strona.html");
    ClickLink("Na koniec drugiej");
    ASSERT_EQ(Page(), "druga.html");
    EXPECT_EQ(browser->source().fragment(), "koniec");

    Button("Wstecz")->trigger();
    EXPECT_EQ(Page(), "strona.html");
    Button("Wstecz")->trigger();
    EXPECT_EQ(Page(), "index.html");
    EXPECT_FALSE(Button("Wstecz")->isEnabled());
    Button("Dalej")->trigger();
    EXPECT_EQ(Page(), "strona.html");
    Button("Spis treści")->trigger();
    EXPECT_EQ(Page(), "index.html");
    EXPECT_TRUE(Button("Wstecz")->isEnabled()) << "the contents button is a step of its own";
}

TEST_F(HelpWindowTest, LinksOutOfTheHelpOpenNothing)
{
    window->ShowContents("Oze");
    ClickLink("Pierwsza strona");
    ClickLink("W sieci");
    EXPECT_EQ(Page(), "strona.html");
    EXPECT_TRUE(Shows("Pierwsza strona"));
}

// The signal carries only what follows "cwicz:". The history holds index and strona alone, so a
// single step back must reach index; had the link been recorded, it would stop at strona.
TEST_F(HelpWindowTest, ALessonLinkIsHandedOnAndLeavesThePageAsItIs)
{
    QSignalSpy asked(window.get(), &THelpWindow::LessonAsked);
    window->ShowContents("Oze");
    ClickLink("Pierwsza strona");
    ClickLink(QString::fromUtf8("Ćwicz tę lekcję"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().first().toString(), "lekcja01");
    EXPECT_EQ(Page(), "strona.html");
    EXPECT_TRUE(Shows("Pierwsza strona"));
    Button("Wstecz")->trigger();
    EXPECT_EQ(Page(), "index.html") << "the link is no step of the history";
}

// A lost page is told with the name of its document, not of the page. Unlike a lesson link it is a
// step of the history, so Wstecz leaves the message again.
TEST_F(HelpWindowTest, MissingDocumentOrPageIsToldInPolish)
{
    window->ShowContents("OzeLess");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(
        Shows("Nie znaleziono pomocy „OzeLess”. Zainstaluj program ponownie albo zapytaj nauczyciela."));

    window->ShowContents("Oze");
    ClickLink("Pierwsza strona");
    ClickLink("Zgubiona");
    EXPECT_TRUE(Shows("Nie znaleziono pomocy „Oze”"));
    Button("Wstecz")->trigger();
    EXPECT_TRUE(Shows("Pierwsza strona")) << "the page before is still there";
}

// A failed lookup must not be remembered: the second call has to read the folder anew though the
// document's name is the same.
TEST_F(HelpWindowTest, DocumentInstalledLaterIsShownWhenAskedAgain)
{
    window->ShowContents("OzeLess");
    ASSERT_TRUE(Shows("Nie znaleziono"));
    Write(dir.filePath("OzeLess/index.html"), "<p>Lekcje</p>");
    window->ShowContents("OzeLess");
    EXPECT_TRUE(Shows("Lekcje"));
}

// Two pages of the first document were seen, yet Wstecz is disabled after the change, and the
// contents button follows the new document.
TEST_F(HelpWindowTest, AnotherDocumentStartsANewHistory)
{
    Write(dir.filePath("OzeLess/index.html"), "<p>Lekcje</p>");
    window->ShowContents("Oze");
    ClickLink("Pierwsza strona");
    window->ShowContents("OzeLess");
    EXPECT_TRUE(Shows("Lekcje"));
    EXPECT_FALSE(Button("Wstecz")->isEnabled());
    Button("Spis treści")->trigger();
    EXPECT_TRUE(Shows("Lekcje")) << "the contents are those of the document shown";
}

// Disabling a widget normally disables its children as well, so a help window with an owner has to
// stay out of that. No help folder is set here, as only the state and lifetime of the window
// matter.
TEST(HelpWindowOwnerTest, StaysUsableWhileTheOwnerIsDisabledAndGoesWithIt)
{
    auto owner = std::make_unique<QWidget>();
    // The owner deletes the window as its child; QPointer turns null at that moment, which the
    // last check relies on.
    QPointer<THelpWindow> help = new THelpWindow(owner.get());
    help->ShowContents("Oze");
    owner->setEnabled(false);  // as while the turtle walks
    EXPECT_TRUE(help->isEnabled());
    owner.reset();
    EXPECT_TRUE(help.isNull());
}

TEST(InstalledHelpTest, BothDocumentsOfTheProgramOpen)
{
    // PROGRAM_DIR has to be a string literal, since it is joined to the path at compile time.
    THelpWindow::SetHelpFolder(PROGRAM_DIR "/help");
    THelpWindow window(nullptr);
    auto* browser = window.findChild<QTextBrowser*>();
    for (const char* document : {"Oze", "OzeLess"}) {
        window.ShowContents(document);
        EXPECT_FALSE(browser->toPlainText().contains("Nie znaleziono")) << document;
        // The check above would also pass on an empty page, so some text of the real help is
        // looked for too.
        EXPECT_TRUE(browser->toPlainText().contains("Oze 3D")) << document;
    }
    // Reset by hand, because no fixture does it for this test.
    THelpWindow::SetHelpFolder(QString());
}
