// The notebook kept on disk, through the real window: saved when the child closes after drawing,
// opened again from the Zeszyt menu page for page, failed saves and bad files that lose nothing,
// and undo of the shown page.
#include "WorkspaceWindow.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/NotebookFormat.h"
#include "workspace/notebook/NotebookStore.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/SaveDlg.h"

#include <QtEndian>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusTipEvent>

#include <vector>

namespace {

class NotebookWindowTest : public FreshNotebooksTest {
protected:
    // Runs `steps` one per idle frame; the last one's false ends the run without closing.
    void steps(std::vector<std::function<void()>> list)
    {
        size_t next = 0;
        run([&](int) {
            if (form->Motion() != msIdle)
                return true;
            if (next == list.size())
                return false;
            list[next++]();
            return true;
        });
        EXPECT_EQ(next, list.size());
    }
    // Answers the name dialog with `name` when it comes.
    void nameWith(const QString& name)
    {
        whenModal([name](QWidget* modal) {
            auto* dialog = dynamic_cast<TSaveDlg*>(modal);
            ASSERT_NE(dialog, nullptr) << "the name dialog";
            dialog->FileName->setText(name);
            dialog->OkBtn->click();
        });
    }
    std::vector<std::vector<uint8_t>> pages() const
    {
        std::vector<std::vector<uint8_t>> all;
        for (const auto& page : form->Notebook().Content().Pages)
            all.emplace_back(page.Pixels.begin(), page.Pixels.end());
        return all;
    }
};

TEST_F(NotebookWindowTest, ClosingAfterDrawingSavesAndOpeningBringsEveryPageBack)
{
    std::vector<std::vector<uint8_t>> drawn;
    std::vector<TPageProgram> programs;
    TurtleState firstTurtle;
    steps({
        [&] { form->Controls.ForwardBtn->click(); },
        [&] { form->Controls.NewPageBtn->click(); },
        [&] { form->Controls.CircleBtn->click(); },
        [&] {
            form->Controls.PrevPageBtn->click();
            drawn = pages();
            programs = form->Program().Programs();
            firstTurtle = form->Turtle();
            saveAnswer = win::idYes;
            nameWith("Żółw1");
        },
    });
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(form->isVisible()) << "the window closed after the save";
    ASSERT_TRUE(QFile::exists(TNotebookStore().PathOf("żółw1")));
    ASSERT_EQ(drawn.size(), 2u);

    // A new start, Zeszyt › Otwórz…, the notebook picked from the list.
    form = std::make_unique<TMainForm>();
    form->TextureArchive = PROGRAM_DIR "/bmp.mte";
    form->StartTimer.stop();
    form->show();
    saveQuestions = 0;
    steps({[&] {
        EXPECT_NE(pages(), drawn);
        fromMenu('Z', 'O', [](QWidget* modal) {
            auto* dialog = dynamic_cast<TOpenDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->NotebookList->count(), 1);
            dialog->NotebookList->setCurrentRow(0);
            dialog->NotebookList->itemClicked(dialog->NotebookList->item(0));
            EXPECT_EQ(dialog->FileName->text().toLower(), QString::fromUtf8("żółw1"));
            dialog->OkBtn->click();
        });
        EXPECT_EQ(pages(), drawn) << "every page pixel for pixel";
        EXPECT_EQ(form->Program().Programs(), programs) << "every page's program";
        EXPECT_EQ(form->Notebook().PageCount(), 2);
        EXPECT_EQ(form->Notebook().CurrentPage(), 0);
        EXPECT_EQ(form->Turtle(), firstTurtle);
        EXPECT_EQ(form->NotebookName(), QString::fromUtf8("żółw1")) << "the name the notebook is kept under";
        EXPECT_FALSE(form->DiskFile.Modified);
    }});
    EXPECT_EQ(saveQuestions, 0) << "an opened, untouched notebook closes without asking";
    EXPECT_TRUE(boxes.empty());
}

// The status bar's first panel names the notebook, following new, save as and open; a hint
// covers it only while the pointer is on a control.
TEST_F(NotebookWindowTest, TheStatusBarNamesTheNotebook)
{
    const QLabel* panel = form->Controls.StatusPanels[0];
    const auto hint = [&](const char* tip) {
        QStatusTipEvent event(QString::fromUtf8(tip));
        QApplication::sendEvent(form.get(), &event);
    };
    steps({
        [&] {
            EXPECT_EQ(panel->text(), QString::fromUtf8("Nowy zeszyt"));
            form->Controls.ForwardBtn->click();
        },
        [&] {
            nameWith("Kotek");
            form->SaveAsBtnClick();
            EXPECT_EQ(panel->text(), QString::fromUtf8("Zeszyt Kotek"));
            hint("Naprzód");
            EXPECT_EQ(panel->text(), QString::fromUtf8("Naprzód"));
            form->NewBtnClick();
            EXPECT_EQ(panel->text(), QString::fromUtf8("Naprzód"))
                << "the hint stays while the pointer is there";
            hint("");
            EXPECT_EQ(panel->text(), QString::fromUtf8("Nowy zeszyt"));
            whenModal([](QWidget* modal) {
                auto* dialog = dynamic_cast<TOpenDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->FileName->setText("kotek");
                dialog->OkBtn->click();
            });
            form->LoadBtnClick();
            EXPECT_EQ(panel->text(), QString::fromUtf8("Zeszyt kotek"));
        },
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->windowTitle(), "Oze 3D");
}

TEST_F(NotebookWindowTest, AFailedSaveSaysWhyAndKeepsTheWindowAndItsDrawing)
{
    // A file where the notebooks' folder should be: the folder cannot be made.
    QDir().mkpath(QFileInfo(TNotebookStore().Folder()).path());
    QFile blocker(TNotebookStore().Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    bool stillOpen = false;
    steps({
        [&] { form->Controls.ForwardBtn->click(); },
        [&] {
            saveAnswer = win::idYes;
            nameWith("kotek");
            EXPECT_FALSE(form->close());
            stillOpen = form->isVisible() && form->DXCore.Running;
            EXPECT_EQ(form->Sheet().Pixel(127, 60), TSheetPalette::EntryOfIndex(12))
                << "the drawing is still there";
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find("kotek"), std::string::npos) << boxes[0].text;
            EXPECT_EQ(boxes[0].caption, "OZE 3D");
            saveAnswer = win::idNo;
        },
    });
    EXPECT_TRUE(stillOpen);
    QFile::remove(TNotebookStore().Folder());
}

TEST_F(NotebookWindowTest, ADamagedNotebookIsRefusedAndTheScreenStaysAsItWas)
{
    QDir().mkpath(TNotebookStore().Folder());
    QFile damaged(TNotebookStore().PathOf("zly"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("OZE not a notebook at all");
    damaged.close();

    steps({
        [&] { form->Controls.ForwardBtn->click(); },
        [&] {
            const auto before = pages();
            fromMenu('Z', 'O', [](QWidget* modal) {
                auto* dialog = dynamic_cast<TOpenDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->FileName->setText("zly");
                dialog->OkBtn->click();
            });
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find("zly"), std::string::npos) << boxes[0].text;
            EXPECT_EQ(pages(), before);
            EXPECT_EQ(saveQuestions, 1) << "asked, answered No, before the open";
        },
    });
}

TEST_F(NotebookWindowTest, UndoTakesBackTheLastChangesOfThePage)
{
    QAction* undo = form->Controls.UndoMenu;
    const uint8_t blue = TSheetPalette::EntryOfIndex(12);
    steps({
        [&] {
            EXPECT_FALSE(undo->isEnabled()) << "nothing to undo yet";
            form->Controls.ForwardBtn->click();
        },
        [&] { form->Controls.ClearBtn->click(); },
        [&] {
            EXPECT_TRUE(undo->isEnabled());
            undo->trigger();  // the clear
            EXPECT_EQ(form->Sheet().Pixel(127, 60), blue);
            undo->trigger();  // the walk
            EXPECT_EQ(form->Sheet().Pixel(127, 60), TSheet::kInitialEntry);
            EXPECT_EQ(form->Turtle().Y, 0.0);
            EXPECT_FALSE(undo->isEnabled());
        },
    });
    EXPECT_EQ(saveQuestions, 0) << "everything undone is the notebook as it began";
}

TEST_F(NotebookWindowTest, ANotebookOfTheFirstVersionOpensWithEachPageAsItsProgramsStart)
{
    // Two pages as the program before page programs wrote them: a header of version 1, the pages.
    TNotebookContent old;
    old.Pages.resize(2);
    old.CurrentPage = 1;
    old.Pages[0].State.X = 30.0;
    std::fill(old.Pages[1].Pixels.begin(), old.Pages[1].Pixels.end(), uint8_t{12});
    QByteArray bytes = TNotebookFormat::Encode(old, {});
    bytes.truncate(TNotebookFormat::kHeaderSize + 8 + 2 * TNotebookFormat::kPageSize);
    const QByteArrayView payload = QByteArrayView(bytes).sliced(TNotebookFormat::kHeaderSize);
    qToLittleEndian(uint32_t{1}, bytes.data() + 8);
    qToLittleEndian(static_cast<uint32_t>(payload.size()), bytes.data() + 12);
    qToLittleEndian(TCrc32::Of(payload), bytes.data() + 16);
    QDir().mkpath(TNotebookStore().Folder());
    QFile file(TNotebookStore().PathOf("stary"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    steps({
        [&] {
            fromMenu('Z', 'O', [](QWidget* modal) {
                auto* dialog = dynamic_cast<TOpenDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->FileName->setText("stary");
                dialog->OkBtn->click();
            });
            ASSERT_EQ(form->Notebook().PageCount(), 2);
            EXPECT_EQ(pages()[1], old.Pages[1].Pixels);
            EXPECT_EQ(form->Program().Shown().Count(), 0) << "no lines: the page is where its program starts";
            EXPECT_EQ(form->Program().Record(0).Turtle().X, 30.0);
            EXPECT_FALSE(form->DiskFile.Modified);
            form->Controls.ForwardBtn->click();
        },
        [&] {
            EXPECT_EQ(form->Program().Shown().Count(), 1);
            form->UndoBtnClick();
            EXPECT_EQ(pages()[1], old.Pages[1].Pixels);
            EXPECT_FALSE(form->DiskFile.Modified) << "undone back to the notebook as opened";
        },
    });
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
    EXPECT_EQ(saveQuestions, 0);
}

}  // namespace
