#pragma once

#include <QWidget>

// A thick orange frame drawn just outside the control that has the keyboard, over its
// neighbours' margins, so that a child always sees where Space or an arrow will act; the pointer
// goes through it. It follows the focus among the widgets of the area it is made for (the main
// window's controls, a dialog) and hides while the focus is elsewhere. GUI thread only.
class TFocusMark : public QWidget {
public:
    static constexpr int kWidth = 3;

    explicit TFocusMark(QWidget* area);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Follow(QWidget* focused);
};
