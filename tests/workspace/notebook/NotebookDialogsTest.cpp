/*
 * Works the save and open dialogs as a child would, with clicks and keys, and checks their texts,
 * sizes and answers. ShowModal does not return until the dialog closes, so the clicks are handed
 * to ShowAndDo, which runs them from a timer while the dialog is up. Message boxes are answered by
 * Boxes and never wait for anyone. The listing tests need no window: they check how page counts
 * read and which line a typed name finds.
 */
#include "NotebookSamples.h"

#include "platform/win/MessageBox.h"
#include "workspace/notebook/NotebookListing.h"
#include "workspace/notebook/NotebookName.h"
#include "workspace/notebook/NotebookStore.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/SaveDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Message boxes answered here, their texts kept.
class Boxes {
public:
    Boxes()
    {
        // The responder keeps a pointer to this object, so the object must live as long as boxes
        // can come up. It answers Ok to whatever is asked.
        win::setMessageBoxResponder([this](const win::MessageBoxRequest& r) {
            texts.push_back(r.text);
            flags.push_back(r.flags);
            return win::idOk;
        });
    }
    // An empty responder is set so that a later test does not call into an object that is gone.
    ~Boxes() { win::setMessageBoxResponder({}); }

    // Filled together: the text and the flags at one index belong to the same box.
    std::vector<std::string> texts;
    std::vector<unsigned> flags;
};

// Runs `whileShown` once the dialog is up, then gives ShowModal's answer; a dialog that
// `whileShown` left open is cancelled (answer 2), so a failing test does not hang.
int ShowAndDo(TNotebookDlg& dialog, const std::function<void()>& whileShown)
{
    // A timer of zero fires once ShowModal's event loop runs, which is after the call below has
    // begun. Run directly, the clicks would come before the dialog is shown.
    QTimer::singleShot(0, &dialog, [&] {
        whileShown();
        // Usually a click in `whileShown` has already closed the dialog, and rejecting it then
        // would spoil its answer.
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.ShowModal();
}

TEST(NotebookListingTest, PageCountsReadAsPolishSays)
{
    // 1 has its own form; 2 to 4 take "strony", also at the end of 22, but 12 goes with 5 and 0 to
    // "stron".
    const std::pair<int, const char*> cases[] = {
        {1, "1 strona"},
        {2, "2 strony"},
        {4, "4 strony"},
        {5, "5 stron"},
        {8, "8 stron"},
        {12, "12 stron"},
        {22, "22 strony"},
        {0, "0 stron"},
    };
    for (const auto& [count, text] : cases)
        EXPECT_EQ(TNotebookListing::PagesText(count), QString::fromUtf8(text));
}

TEST(NotebookListingTest, ATypedNameFindsTheLineOfTheNotebookItOpens)
{
    const std::vector<TListedNotebook> items{{"nowy", {}, {}}, {QString::fromUtf8("żółw"), {}, {}}};
    // The number is the row in `items`, or -1 for none. Case and the way accents are typed do not
    // matter, but the name must match whole: its beginning, a longer name or a path finds nothing.
    const std::pair<const char*, int> cases[] = {
        {"nowy", 0},
        {"NoWy", 0},
        {"ŻÓŁW", 1},
        {"z\u0307o\u0301\u0142w", 1},  // ż and ó typed as a letter and its accent
        {"now", -1},
        {"nowy1", -1},
        {"", -1},
        {"../nowy", -1},
    };
    for (const auto& [typed, row] : cases)
        EXPECT_EQ(TNotebookListing::RowNamed(items, QString::fromUtf8(typed)), row) << typed;
    EXPECT_EQ(TNotebookListing::RowNamed({}, "nowy"), -1);
}

TEST(SaveDlgTest, CaptionSizeTextsAndButtons)
{
    TSaveDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Nazwa zeszytu");
    EXPECT_EQ(dialog.size(), QSize(313, 208));
    EXPECT_EQ(dialog.HintLabel->text(),
        QString::fromUtf8(
            "Podaj nazwę zeszytu. Nazwa może składać się z liter i cyfr i nie może być dłuższa niż "
            "siedem znaków. Karti z zeszytu będą umieszczone w katalogu KARTKI."));
    EXPECT_EQ(dialog.HintLabel->width(), 259);
    EXPECT_TRUE(dialog.HintLabel->wordWrap());
    // The hint wraps, so the label needs the height its text takes at a width of 259, or the last
    // lines would be cut off.
    EXPECT_GE(dialog.HintLabel->height(), dialog.HintLabel->heightForWidth(259));
    EXPECT_EQ(dialog.FileName->width(), 81);
    EXPECT_EQ(dialog.OkBtn->text(), "Ok");
    EXPECT_EQ(dialog.CancelBtn->text(), "Anuluj");
    for (QWidget* w :
        std::initializer_list<QWidget*>{dialog.HintLabel, dialog.FileName, dialog.OkBtn, dialog.CancelBtn})
        EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->metaObject()->className();
}

TEST(SaveDlgTest, ANameAgainstTheRuleIsToldAndKeptForAnotherTry)
{
    TSaveDlg dialog;
    // Must be in place before the dialog is shown, since the first click on Ok brings up a box.
    Boxes boxes;
    const int answer = ShowAndDo(dialog, [&] {
        // The refused name leaves the dialog open with the text untouched. The second name has a
        // Polish letter and a digit and is accepted.
        dialog.FileName->setText("../ala");
        dialog.OkBtn->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.FileName->text(), "../ala");
        dialog.FileName->setText(QString::fromUtf8("Żaba7"));
        dialog.OkBtn->click();
    });
    EXPECT_EQ(answer, win::idOk);
    // One text for two clicks on Ok: the good name brought up no box.
    EXPECT_EQ(boxes.texts, std::vector<std::string>{TNotebookName::kRuleText});
    EXPECT_EQ(boxes.flags, std::vector<unsigned>{win::mbOk | win::mbIconExclamation});
    // Made once and reused: the name is still there next time; Anuluj cancels.
    EXPECT_EQ(ShowAndDo(dialog, [&] { dialog.CancelBtn->click(); }), win::idCancel);
    EXPECT_EQ(dialog.FileName->text(), QString::fromUtf8("Żaba7"));
}

class OpenDlgTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    // Needs the folder's path, so it stands after `temp`: members are made in the order they are
    // declared, and the folder goes last.
    TNotebookStore store{temp.path()};
    TOpenDlg dialog;

    void SetUp() override
    {
        const QDateTime now = QDateTime::currentDateTime();
        int age = 0;
        // The first notebook gets 3 pages and the second 1, which tells their lines apart. `age`
        // goes up when the time is set, so "nowy" is 600 seconds old and "stary" 1200.
        for (const char* name : {"nowy", "stary"}) {
            ASSERT_TRUE(store.Save(name, SampleNotebook(age == 0 ? 3 : 1, 0), {}));
            QFile file(store.PathOf(name));
            // The time can be set only on an open file, and ReadWrite keeps what the store has
            // written.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Two saves in a row could get nearly the same time, so the order of the list is made
            // certain here.
            file.setFileTime(now.addSecs(-600 * ++age), QFileDevice::FileModificationTime);
        }
        dialog.Fill(store.List());
    }
};

TEST_F(OpenDlgTest, CaptionSizeFrameAndTheListNewestFirst)
{
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Otwórz zeszyt"));
    EXPECT_EQ(dialog.size(), QSize(361, 340));
    EXPECT_EQ(dialog.Bevel->geometry(), QRect(8, 8, 345, 281));
    EXPECT_EQ(dialog.FileName->geometry(), QRect(184, 32, 121, 21));
    EXPECT_EQ(dialog.OkBtn->text(), "OK");
    EXPECT_EQ(dialog.CancelBtn->text(), "Anuluj");
    EXPECT_EQ(dialog.ScrollBar1->orientation(), Qt::Vertical);
    EXPECT_EQ(dialog.NotebookList->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(dialog.Bevel->geometry().contains(dialog.NotebookList->geometry()));

    ASSERT_EQ(dialog.NotebookList->count(), 2);
    // An item's text is two lines, the name and the page count under it.
    EXPECT_EQ(dialog.NotebookList->item(0)->text(), "nowy\n3 strony");
    EXPECT_EQ(dialog.NotebookList->item(1)->text(), "stary\n1 strona");
    EXPECT_FALSE(dialog.NotebookList->item(0)->icon().isNull());

    // Filling again replaces the old lines; an empty list leaves none behind.
    dialog.Fill({});
    EXPECT_EQ(dialog.NotebookList->count(), 0);
}

TEST_F(OpenDlgTest, ItOpensOnTheNewestAndATypedNameHighlightsItsLineOrNone)
{
    const int answer = ShowAndDo(dialog, [&] {
        QListWidget* list = dialog.NotebookList;
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(dialog.FileName->text(), "nowy");
        EXPECT_EQ(dialog.FileName->selectedText(), "nowy") << "ready to be typed over";
        // The name was selected, so the first key replaces it. "Stary" finds the line "stary", yet
        // the field keeps the capital letter: a match moves the highlight and does not rewrite
        // what is typed.
        QTest::keyClicks(dialog.FileName, "Stary");
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_EQ(dialog.FileName->text(), "Stary") << "as typed";
        // The field now reads "Staryx", which names no notebook, so the highlight goes away
        // altogether.
        QTest::keyClick(dialog.FileName, Qt::Key_X);
        EXPECT_EQ(list->currentRow(), -1);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        // The arrow is pressed in the name field but moves the list. With no line highlighted it
        // goes to the first one, and this time the field takes that line's name.
        QTest::keyClick(dialog.FileName, Qt::Key_Down);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(dialog.FileName->text(), "nowy");
        QTest::keyClick(dialog.FileName, Qt::Key_Down);
        EXPECT_EQ(dialog.FileName->text(), "stary");
        QTest::keyClick(dialog.FileName, Qt::Key_Return);
    });
    EXPECT_EQ(answer, win::idOk);
    // The name can still be read after the dialog has closed, which is how a caller learns what to
    // open.
    EXPECT_EQ(dialog.FileName->text(), "stary");
}

TEST_F(OpenDlgTest, AClickNamesTheNotebookAndADoubleClickOpensIt)
{
    const int answer = ShowAndDo(dialog, [&] {
        QListWidget* list = dialog.NotebookList;
        // visualItemRect counts from the list's viewport, so the clicks go to the viewport and not
        // to the list itself.
        const QPoint second = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        EXPECT_EQ(dialog.FileName->text(), "stary");
        EXPECT_TRUE(dialog.isVisible());
        const QPoint first = list->visualItemRect(list->item(0)).center();
        // A single click comes before the double one, as from a real mouse. It names the other
        // notebook, and the double click then closes the dialog with Ok.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    });
    EXPECT_EQ(answer, win::idOk);
    EXPECT_EQ(dialog.FileName->text(), "nowy");
}

}  // namespace
