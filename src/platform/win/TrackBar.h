#pragma once

#include <QSlider>

namespace win {

// A horizontal track bar, the one both programs put their sliders on, so that a child who has
// learnt its keys in one finds them the same in the other. Up and Left take it one line towards
// the start, Down and Right one line towards the end; Page Up and Page Down a page (2 unless
// set otherwise, whatever its ticks); Home and End go to the ends. Its channel stops short of
// its ends, so the thumb at either end stays off whatever stands beside the bar (a number
// shown next to it). GUI thread only.
class TrackBar : public QSlider {
public:
    explicit TrackBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Drawing and the mouse alike see the bar inside its margins.
    void initStyleOption(QStyleOptionSlider* option) const override;
};

}  // namespace win
