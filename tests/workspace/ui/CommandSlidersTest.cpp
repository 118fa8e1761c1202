// The six commands as a child works them in the running window: each button and slider as the
// command table gives them and a press recording the table's word, the keys the sliders answer,
// the number that follows, and that the number stays readable.
#include "TrackBarKeys.h"
#include "WorkspaceWindow.h"

#include "workspace/controls/CommandTable.h"
#include "workspace/controls/KeyTable.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

using CommandSlidersTest = WorkspaceWindowTest;
using CommandTableTest = FreshNotebooksTest;

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(21).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(CommandTableTest, EachRowIsItsButtonItsSliderAndItsProgramLine)
{
    const QAbstractItemModel& lines = *form->Components().Controls.ProgramPanel->Lines->model();
    std::vector<std::function<void()>> steps;
    int line = 0;  // the line a press adds, the program's lines counted from 0
    for (const TCommandEntry& row : kCommandTable) {
        const QString word = QString::fromUtf8(row.Word);
        // The press uses a value other than the slider's first, so the line shows the slider's.
        const int value = row.Position - row.Tick;
        steps.push_back([&, word, value] {
            SCOPED_TRACE(row.Word);
            const TCommandControls c = form->Components().Controls.Command(row.Command);
            EXPECT_EQ(c.Button->toolTip(), TKeyTable::HintWithKey(word, *TKeyTable::KeyOf(row.Button)));
            EXPECT_EQ(iconImage(c.Button->icon()), iconImage(TGlyphs::Icon(row.Image, 21)));
            EXPECT_EQ(c.Track->minimum(), 0);
            EXPECT_EQ(c.Track->maximum(), row.Maximum);
            EXPECT_EQ(c.Track->tickInterval(), row.Tick);
            EXPECT_EQ(c.Track->value(), row.Position);
            EXPECT_EQ(c.Label->text(), QString::number(row.Position));
            c.Track->setValue(value);
            EXPECT_EQ(c.Label->text(), QString::number(value));
            c.Button->click();
        });
        steps.push_back([&, word, value, line] {
            SCOPED_TRACE(row.Word);
            ASSERT_EQ(lines.rowCount(), line + 1);
            const QString text = lines.index(line, 0).data().toString();
            EXPECT_TRUE(text.endsWith(word + ' ' + QString::number(value))) << text.toStdString();
        });
        ++line;
    }
    script(steps);
}

// A command at 0 goes nowhere: pressed, nothing walks and the program gets no line.
TEST_F(CommandTableTest, ACommandAtZeroAddsNoLine)
{
    const QAbstractItemModel& lines = *form->Components().Controls.ProgramPanel->Lines->model();
    script({[&] { form->Components().Controls.RightBtn->click(); },
        [&] {
            ASSERT_EQ(lines.rowCount(), 1);
            form->Components().Controls.RightTrack->setValue(0);
            form->Components().Controls.RightBtn->click();
            form->Components().Controls.RightBtn->click();
            EXPECT_EQ(form->Workspace().Motion(), msIdle) << "nothing walks";
            EXPECT_EQ(lines.rowCount(), 1);
            EXPECT_EQ(form->Workspace().Notebook().Shown().Program().Actions.size(), 1u);
        }});
}

// Each command's slider and the number beside it.
struct Command {
    const char* name;
    QSlider* track;
    QLabel* label;
};

std::vector<Command> commands(const TMainControls& controls)
{
    std::vector<Command> all;
    for (const TCommandEntry& row : kCommandTable) {
        const TCommandControls c = controls.Command(row.Command);
        all.push_back({row.Word, c.Track, c.Label});
    }
    return all;
}

// The rightmost column the slider's handle takes at its maximum, in its parent's coordinates:
// the last column where the slider drawn there differs from the slider drawn at its minimum.
int handleRightAtMaximum(QSlider* slider)
{
    slider->setValue(slider->minimum());
    const QImage atMinimum = slider->grab().toImage();
    slider->setValue(slider->maximum());
    const QImage atMaximum = slider->grab().toImage();
    for (int x = atMaximum.width() - 1; x >= 0; --x) {
        for (int y = 0; y < atMaximum.height(); ++y) {
            if (atMaximum.pixel(x, y) != atMinimum.pixel(x, y))
                return slider->x() + x;
        }
    }
    return slider->x() - 1;
}

// Where the label's text is drawn, in its parent's coordinates.
QRect textOf(const QLabel* label)
{
    const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
        label->fontMetrics().size(0, label->text()), label->contentsRect());
    return text.translated(label->pos());
}

TEST_F(CommandSlidersTest, EachSliderAnswersTheTrackBarKeysAndItsNumberFollows)
{
    script({[&] {
        for (const auto& [name, track, label] : commands(form->Components().Controls)) {
            SCOPED_TRACE(name);
            track->setFocus();
            pressTrackBarKeys(track,
                [&](int value, const char* key) { EXPECT_EQ(label->text(), QString::number(value)) << key; });
        }
    }});
}

TEST_F(CommandSlidersTest, TheHandleNeverCoversItsNumber)
{
    // At the maximum the handle is farthest right and the number widest.
    script({[&] {
        for (const auto& [name, track, label] : commands(form->Components().Controls)) {
            SCOPED_TRACE(name);
            track->clearFocus();
            const int handleRight = handleRightAtMaximum(track);
            ASSERT_EQ(label->text(), QString::number(track->maximum()));
            EXPECT_LT(handleRight, textOf(label).left()) << "the handle covers the number";
        }
    }});
}

}  // namespace
