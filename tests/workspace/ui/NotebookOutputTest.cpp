// What leaves the notebook through the real window: a page printed to a PDF file from the print
// dialog, a page or all pages exported as pictures, the page's program as text, and a walk right
// after a notebook is opened.
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "workspace/notebook/NotebookStore.h"
#include "workspace/notebook/PageExport.h"
#include "workspace/texts/WorkspaceTexts.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/SaveDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

namespace {

class NotebookOutputTest : public FreshNotebooksTest {
protected:
    // The shown page as the export and the print make it.
    QImage shownPicture() const
    {
        return TPageExport::Pictures(
            form->Workspace().Notebook().Content(), {}, form->Workspace().Notebook().CurrentPage())
            .front()
            .Picture;
    }
    // Runs `steps` one per idle frame, on frames of uneven length as a real clock gives them.
    void unevenScript(std::vector<std::function<void()>> steps)
    {
        const int64_t readingSteps[] = {2500, 6000, 4000, 3300};
        script(std::move(steps), [this, readingSteps](int frame) {
            clock.stepOnEachRead(readingSteps[frame % std::size(readingSteps)]);
        });
    }
    // Answers Zeszyt › Eksportuj kartkę's question with `answer`, then fills the file dialog.
    void exportWith(win::MessageBoxAnswer answer, std::function<void(QFileDialog*)> fill)
    {
        win::setMessageBoxResponder([this, answer](const win::MessageBoxRequest& r) {
            if (r.text == TNotebookDocument::kAskSaveText)
                return saveAnswer;
            boxes.push_back(r);
            return answer;
        });
        fromMenu('Z', 'E', [fill](QWidget* modal) { fill(as<QFileDialog>(modal)); });
    }
};

// The first page of a PDF as a picture, at a resolution where a printed pixel is several of its
// pixels wide, as on paper: at least four, below which the renderer smooths enlarged pictures.
QImage RenderPdf(const QString& pdf, const QString& png)
{
    const QString base = png.chopped(4);
    const int status = QProcess::execute(
        "pdftoppm", {"-png", "-r", "300", "-f", "1", "-l", "1", "-singlefile", pdf, base});
    EXPECT_EQ(status, 0) << "pdftoppm (poppler-utils) renders the PDF";
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The printed picture, blue to its edges: from the first blue pixel of the page, the blue run
// along its top row and down its left column. The program printed beside it stays outside.
QRect PictureArea(const QImage& page, QRgb blue)
{
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != blue)
                continue;
            int right = x;
            while (right + 1 < page.width() && page.pixel(right + 1, y) == blue)
                ++right;
            int bottom = y;
            while (bottom + 1 < page.height() && page.pixel(x, bottom + 1) == blue)
                ++bottom;
            return QRect(QPoint(x, y), QPoint(right, bottom));
        }
    return {};
}

TEST_F(NotebookOutputTest, PrintsToAPdfFileInSharpPixelsBesideTheProgram)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("zeszyt.pdf");
    QImage picture;
    script({
        // A white square on a blue page, blue to its edges: a square, then a fill around it.
        [&] { form->Components().Controls.SquareBtn->click(); },
        [&] { form->Components().Controls.RightBtn->click(); },
        [&] {
            form->Components().Controls.PenBtn->click();
            form->Components().Controls.BackwardBtn->click();
        },
        [&] { form->Components().Controls.FillBtn->click(); },
        [&] {
            picture = shownPicture();
            fromMenu('Z', 'D', [&](QWidget* modal) {
                auto* dialog = as<QPrintDialog>(modal);
                ASSERT_NE(dialog, nullptr);
                // With no printer set up, a PDF file is still there to print to.
                auto* printers = dialog->findChild<QComboBox*>("printers");
                ASSERT_NE(printers, nullptr);
                ASSERT_GE(printers->count(), 1);
                printers->setCurrentIndex(printers->count() - 1);
                EXPECT_EQ(printers->currentText(), QString::fromUtf8("Print to File (PDF)"));
                dialog->findChild<QLineEdit*>("filename")->setText(pdf);
                dialog->findChild<QRadioButton*>("printCurrentPage")->setChecked(true);
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
        },
    });
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    ASSERT_TRUE(QFile::exists(pdf));

    const QImage page = RenderPdf(pdf, testOutputPath("printed-page.png"));
    ASSERT_FALSE(page.isNull());
    const QRgb blue = picture.pixel(0, 0);
    const QRect printed = PictureArea(page, blue);
    // Beside the page's program, as large as whole pixels allow: more than half the paper.
    EXPECT_GT(printed.width(), page.width() / 2) << printed.width() << " of " << page.width();
    EXPECT_EQ(printed.width(), printed.height()) << "square pixels";

    // Whole pixels, unsmoothed: no point of the printed picture has a colour the page has not,
    // and the middle of each of its pixels has the page's colour there.
    const QSet<QRgb> pageColors = [&] {
        QSet<QRgb> colors;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colors.insert(picture.pixel(x, y));
        return colors;
    }();
    ASSERT_EQ(pageColors.size(), 2) << "the blue page and the white square";
    int stray = 0;
    for (int y = printed.top(); y <= printed.bottom(); ++y)
        for (int x = printed.left(); x <= printed.right(); ++x)
            stray += !pageColors.contains(page.pixel(x, y));
    int misplaced = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint middle(printed.left() + (2 * x + 1) * printed.width() / (2 * picture.width()),
                printed.top() + (2 * y + 1) * printed.height() / (2 * picture.height()));
            misplaced += page.pixel(middle) != picture.pixel(x, y);
        }
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(stray, 0) << "blended colours in the printed picture";
}

TEST_F(NotebookOutputTest, OnePageIsExportedUnderTheNameGivenAllPagesIntoAFolder)
{
    QTemporaryDir folder;
    QImage picture;
    script({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            picture = shownPicture();
            exportWith(win::idNo, [&](QFileDialog* dialog) {
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave) << "a file name, not a folder";
                EXPECT_EQ(dialog->defaultSuffix(), "png");
                EXPECT_TRUE(dialog->nameFilters().join(' ').contains("*.png"));
                ASSERT_FALSE(dialog->selectedFiles().isEmpty());
                EXPECT_EQ(dialog->selectedFiles().first(),
                    QDir(TPageExport::StartFolder()).filePath("zeszyt_strona1.png"))
                    << "not in the program's folder";
                dialog->selectFile(folder.filePath("rysunek"));
                QMetaObject::invokeMethod(dialog, "accept");
            });
        },
        [&] {
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"rysunek.png"});
            EXPECT_EQ(QImage(folder.filePath("rysunek.png")).convertToFormat(QImage::Format_RGB32),
                picture.convertToFormat(QImage::Format_RGB32));
            QDir(folder.path()).removeRecursively();
            QDir().mkpath(folder.path());
            exportWith(win::idYes, [&](QFileDialog* dialog) {
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
                dialog->selectFile(folder.path());
                QMetaObject::invokeMethod(dialog, "accept");
            });
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                QStringList({"zeszyt_strona1.png", "zeszyt_strona1_duza.png"}));
        },
    });
    ASSERT_EQ(boxes.size(), 2u) << "the question, and no error";
    EXPECT_EQ(boxes[1].text, boxes[0].text);
}

TEST_F(NotebookOutputTest, TheProgramIsExportedAsTextUnderTheNameGivenOnlyItsLinesInForce)
{
    QTemporaryDir folder;
    script({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] { form->Components().Controls.RightBtn->click(); },
        [&] {
            form->UndoBtnClick();  // "W prawo 90" taken back: not exported
            fromMenu('Z', 'P', [&](QWidget* modal) {
                auto* dialog = as<QFileDialog>(modal);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
                EXPECT_EQ(dialog->defaultSuffix(), "txt");
                ASSERT_FALSE(dialog->selectedFiles().isEmpty());
                EXPECT_EQ(dialog->selectedFiles().first(),
                    QDir(TPageExport::StartFolder()).filePath("zeszyt_strona1.txt"));
                dialog->selectFile(folder.filePath("program"));
                QMetaObject::invokeMethod(dialog, "accept");
            });
            QFile file(folder.filePath("program.txt"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(file.readAll()), QString::fromUtf8("1. Naprzód 100\n"));
        },
    });
    EXPECT_TRUE(boxes.empty());
}

// The opened notebook gives the turtle back bit for bit; what made the walk after it end at
// "Y = 99" was the frames: on uneven ones, its steps added up to a hair less than 100.
TEST_F(NotebookOutputTest, AWalkAfterOpeningEndsOnItsWholeDistanceAsOnAFreshPage)
{
    TurtleState fresh;
    unevenScript({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            fresh = form->Workspace().Turtle();
            form->Components().Controls.HomeBtn->click();
            fromMenu('Z', 'J', [](QWidget* modal) {
                auto* dialog = as<TSaveDlg>(modal);
                dialog->FileName->setText("spacer");
                dialog->OkBtn->click();
            });
            fromMenu('Z', 'O', [](QWidget* modal) {
                auto* dialog = as<TOpenDlg>(modal);
                dialog->FileName->setText("spacer");
                dialog->OkBtn->click();
            });
            EXPECT_EQ(form->NotebookName(), "spacer");
            EXPECT_EQ(form->Workspace().Turtle().Y, 0.0);
        },
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            EXPECT_EQ(fresh.Y, 100.0);
            EXPECT_EQ(form->Workspace().Turtle().Y, 100.0);
            EXPECT_EQ(TWorkspaceTexts(QLocale()).Panels(form->Workspace().Turtle(), 0, 1).Y, "Y = 100")
                << "in the status bar";
        },
    });
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
