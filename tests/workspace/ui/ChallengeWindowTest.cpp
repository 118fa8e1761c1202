// Challenges taken up in the real window, as a child draws them: the first square passes however
// it is pressed, a drawing that differs is told in a child's words with its lines marked,
// "Znajdź różnicę" stops at the first wrong line, a page becomes a challenge file, and the stars
// earned travel with the notebook.
#include "WorkspaceWindow.h"

#include "workspace/challenges/BuiltInChallenges.h"
#include "workspace/challenges/ChallengeFile.h"
#include "workspace/ui/ChallengeView.h"
#include "workspace/ui/ChallengesDlg.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/SaveDlg.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

namespace {

using Step = std::function<void()>;

class ChallengeWindowTest : public FreshNotebooksTest {
public:
    TMainControls& c() { return form->Components().Controls; }
    TChallengePart& challenges() { return form->Parts().Challenges; }

    Step press(QSlider* TMainControls::*track, QToolButton* TMainControls::*button, int value)
    {
        return [this, track, button, value] {
            (c().*track)->setValue(value);
            (c().*button)->click();
        };
    }
    Step forward(int value) { return press(&TMainControls::ForwardTrack, &TMainControls::ForwardBtn, value); }
    Step right(int value) { return press(&TMainControls::RightTrack, &TMainControls::RightBtn, value); }
    Step left(int value) { return press(&TMainControls::LeftTrack, &TMainControls::LeftBtn, value); }
    Step openFirst()
    {
        return [this] { challenges().Open(BuiltInChallenges().front()); };
    }

    // The actions whose rows the panel marks as the ones that made the drawing differ.
    std::vector<int> marked() const
    {
        const QAbstractItemModel* lines = form->Components().Controls.ProgramPanel->Lines->model();
        std::vector<int> actions;
        for (int row = 0; row < lines->rowCount(); ++row)
            if (lines->index(row, 0).data(TProgramPanel::kMarkedRole).toBool())
                actions.push_back(lines->index(row, 0).data(TProgramPanel::kFirstRole).toInt());
        return actions;
    }
    QString verdict() const { return form->Parts().Challenges.View()->Message->text(); }
    long praises() const
    {
        return std::ranges::count_if(boxes, [](const win::MessageBoxRequest& box) {
            return QString::fromStdString(box.text).startsWith(QString::fromUtf8("Brawo!"));
        });
    }

    // The list's text of the first challenge, the dialog closed again.
    QString firstInList()
    {
        QString text;
        whenModal([&text](QWidget* modal) {
            auto* dialog = as<TChallengesDlg>(modal);
            text = dialog->List->item(0)->text();
            dialog->reject();
        });
        challenges().ShowList();
        return text;
    }
    // The next notebook dialog, the name or the open one, takes `name` and its OK.
    void notebookNamed(const char* name)
    {
        whenModal([name](QWidget* modal) {
            auto* dialog = as<TNotebookDlg>(modal);
            dialog->FileName->setText(name);
            dialog->accept();
        });
    }

    static std::vector<Step> times(int count, std::vector<Step> steps)
    {
        std::vector<Step> all;
        for (int i = 0; i < count; ++i)
            all.insert(all.end(), steps.begin(), steps.end());
        return all;
    }
    // The first challenge taken up, `presses` pressed, then `after` once the turtle stands.
    void play(std::vector<Step> presses, std::vector<Step> after = {})
    {
        presses.insert(presses.begin(), openFirst());
        presses.push_back([] {});  // one more frame: the check once the last line is walked
        presses.insert(presses.end(), after.begin(), after.end());
        scriptAtRest(presses);
    }
};

// One way of pressing the first challenge, and what the window says of it.
struct VerdictCase {
    const char* name;
    std::function<std::vector<Step>(ChallengeWindowTest&)> presses;
    const char* verdict;  // the praise with its stars, or the difference's sentence
    std::vector<int> marked;
};

class ChallengeVerdictTest : public ChallengeWindowTest,
                             public ::testing::WithParamInterface<VerdictCase> { };

TEST_P(ChallengeVerdictTest, TheDrawingIsCheckedByItsShape)
{
    play(GetParam().presses(*this));
    const QString expected = QString::fromUtf8(GetParam().verdict);
    EXPECT_EQ(verdict(), expected);
    // Once, as the drawing becomes the target: the turn after the last side is no second pass.
    EXPECT_EQ(praises(), expected.startsWith(QString::fromUtf8("Brawo!")) ? 1 : 0) << "the praise box";
    EXPECT_EQ(marked(), GetParam().marked);
}

std::string PraiseWith(int stars)
{
    return TChallengeView::Praise(stars).toStdString();
}
const std::string kThreeStars = PraiseWith(3), kTwoStars = PraiseWith(2);

INSTANTIATE_TEST_SUITE_P(Presses, ChallengeVerdictTest,
    ::testing::Values(VerdictCase{"FourRightTurns",
                          [](ChallengeWindowTest& t) {
                              return ChallengeWindowTest::times(4, {t.forward(100), t.right(90)});
                          },
                          kThreeStars.c_str(), {}},
        VerdictCase{"ThreeLeftTurnsAtEachCorner",
            [](ChallengeWindowTest& t) {
                return ChallengeWindowTest::times(4, {t.forward(100), t.left(90), t.left(90), t.left(90)});
            },
            kTwoStars.c_str(), {}},
        VerdictCase{"TheOtherWayRound",
            [](ChallengeWindowTest& t) {
                std::vector<Step> steps{t.right(90)};
                for (const Step& step : ChallengeWindowTest::times(4, {t.forward(100), t.left(90)}))
                    steps.push_back(step);
                return steps;
            },
            kTwoStars.c_str(), {}},
        VerdictCase{"ASideMissing",
            [](ChallengeWindowTest& t) {
                return ChallengeWindowTest::times(3, {t.forward(100), t.right(90)});
            },
            "Brakuje jeszcze jednej linii", {}},
        VerdictCase{"SidesOf80",
            [](ChallengeWindowTest& t) {
                return ChallengeWindowTest::times(4, {t.forward(80), t.right(90)});
            },
            // The four sides stand as one closed repeat, the row marked.
            "Boki są za krótkie: 80 zamiast 100", {0}}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST_F(ChallengeWindowTest, FindTheDifferenceStopsAtTheFirstWrongLine)
{
    // The third side goes left instead of right: line 5 ("Naprzód 100" after "W lewo 90") is the
    // first to leave the square.
    std::vector<Step> presses{
        forward(100), right(90), forward(100), left(90), forward(100), right(90), forward(100)};
    int cursor = -1;
    std::vector<int> marks;
    play(presses,
        {[this] { challenges().View()->FindBtn->click(); },
            [&] {
                cursor = form->Workspace().Notebook().Shown().Cursor();
                marks = marked();
            }});
    EXPECT_EQ(cursor, 5) << "the page played again up to the line that left the target";
    EXPECT_EQ(marks, std::vector<int>{4});
}

TEST_F(ChallengeWindowTest, APageMadeIntoAChallengeComesBackAsThatPage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("schodki.zadanie");
    std::vector<Step> presses = times(2, {forward(40), right(90), forward(40), left(90)});
    presses.push_back([this, path] {
        // The title, the goal, then the file's name.
        whenModal([this, path](QWidget* modal) {
            auto* title = as<QInputDialog>(modal);
            title->setTextValue("Schodki");
            title->accept();
            whenModal([this, path](QWidget* modal) {
                as<QInputDialog>(modal)->accept();
                whenModal([path](QWidget* modal) {
                    auto* files = as<QFileDialog>(modal);
                    files->selectFile(path);
                    QMetaObject::invokeMethod(files, "accept");
                });
            });
        });
        challenges().MakeFromPage();
    });
    scriptAtRest(presses);

    const files::Result<TChallenge> read = TChallengeFile::Load(path);
    ASSERT_TRUE(read) << read.refusal().message.toStdString();
    EXPECT_EQ(read->Title, "Schodki");
    EXPECT_EQ(read->Target.size(), 8u);
    EXPECT_EQ(read->Start, TurtleState{});

    // Opened again and drawn the same: passed.
    TearDown();
    SetUp();
    boxes.clear();
    std::vector<Step> again{[this, &read] { challenges().Open(*read); }};
    for (const Step& step : times(2, {forward(40), right(90), forward(40), left(90)}))
        again.push_back(step);
    again.push_back([] {});
    scriptAtRest(again);
    EXPECT_EQ(praises(), 1);
}

// The stars are the notebook's: saved with it, none in a new notebook, back when it is opened.
TEST_F(ChallengeWindowTest, TheStarsEarnedAreKeptInTheNotebook)
{
    QString passed, fresh, opened;
    play(times(4, {forward(100), right(90)}),
        {[this, &passed] {
             passed = firstInList();
             notebookNamed("ola");
             form->SaveBtnClick();
         },
            [this, &fresh] {
                form->NewBtnClick();
                fresh = firstInList();
            },
            [this, &opened] {
                notebookNamed("ola");
                form->LoadBtnClick();
                opened = firstInList();
            }});
    const QString kwadrat = QString("1. %1\n").arg(BuiltInChallenges().front().Title);
    EXPECT_EQ(passed, kwadrat + TChallengeView::StarsText(3));
    EXPECT_EQ(fresh, kwadrat + TChallengeView::StarsText(0));
    EXPECT_EQ(opened, kwadrat + TChallengeView::StarsText(3));
    const TChallengeProgress progress
        = form->Workspace().Flow().Progress().Of(BuiltInChallenges().front().Title);
    EXPECT_EQ(progress.Tries, 1);
    EXPECT_GT(progress.Seconds, 0) << "the presses took time on the window's clock";
}

}  // namespace
