// The six command sliders and the numbers beside them, as a child works them in the running
// window: the keys they answer, the number that follows, and that the number stays readable.
#include "TrackBarKeys.h"
#include "WorkspaceWindow.h"

#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QStyle>

namespace {

using CommandSlidersTest = WorkspaceWindowTest;

struct Command {
    const char* name;
    QSlider* TMainControls::*track;
    QLabel* TMainControls::*label;
};

const Command kCommands[] = {
    {"Naprzód", &TMainControls::ForwardTrack, &TMainControls::ForwardLabel},
    {"Do tyłu", &TMainControls::BackwardTrack, &TMainControls::BackwardLabel},
    {"W prawo", &TMainControls::RightTrack, &TMainControls::RightLabel},
    {"W lewo", &TMainControls::LeftTrack, &TMainControls::LeftLabel},
    {"Okrąg", &TMainControls::CircleTrack, &TMainControls::CircleLabel},
    {"Kwadrat", &TMainControls::SquareTrack, &TMainControls::SquareLabel},
};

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
        for (const Command& c : kCommands) {
            SCOPED_TRACE(c.name);
            QSlider* track = form->Controls.*c.track;
            QLabel* label = form->Controls.*c.label;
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
        for (const Command& c : kCommands) {
            SCOPED_TRACE(c.name);
            QSlider* track = form->Controls.*c.track;
            track->clearFocus();
            const int handleRight = handleRightAtMaximum(track);
            const QLabel* label = form->Controls.*c.label;
            ASSERT_EQ(label->text(), QString::number(track->maximum()));
            EXPECT_LT(handleRight, textOf(label).left()) << "the handle covers the number";
        }
    }});
}

}  // namespace
