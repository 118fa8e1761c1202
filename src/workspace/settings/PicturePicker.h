#pragma once

#include <QPoint>

#include <vector>

// The character pictures of the turtle and character dialogs and the red frame over the picked
// one. Pictures are told apart by their tag: 1 the standing reptile, 2 the snail, 3 the turtle.
class TPicturePicker {
public:
    static constexpr int kReptile = 1;
    static constexpr int kSnail = 2;
    static constexpr int kTurtle = 3;

    struct TPicture {
        int Tag;
        QPoint TopLeft;
        bool Enabled;
    };

    // The pictures in the order the dialog made them; the frame starts over the turtle.
    explicit TPicturePicker(std::vector<TPicture> pictures);

    // The child's choice of the picture with this tag: the frame moves over it and it is picked.
    // Disabled pictures and unknown tags cannot be chosen.
    void Pick(int tag);
    // The first picture whose tag is Shape is picked, whether or not it can be chosen (the
    // dialog does this when it becomes active); with none, the frame stays where it was.
    void PickShape();

    int Shape = kTurtle;
    QPoint Frame() const { return FFrame; }
    const std::vector<TPicture>& Pictures() const { return FPictures; }

private:
    void Select(const TPicture& picture);

    std::vector<TPicture> FPictures;
    QPoint FFrame;
};
