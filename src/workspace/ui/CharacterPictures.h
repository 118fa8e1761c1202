#pragma once

#include "workspace/settings/PicturePicker.h"

#include <QPixmap>

#include <array>

class QLabel;
class QWidget;

// The three character pictures of a dialog with the red frame `SelImage` over the picked one;
// a click on an enabled picture moves the frame there and picks it.
class TCharacterPictures {
public:
    // `pictures` in the order the dialog makes them; their places are 100 x 100.
    TCharacterPictures(QWidget* dialog, std::vector<TPicturePicker::TPicture> pictures);

    // Portraits by tag (index 0 for tag 1); disabled pictures show theirs greyed.
    void SetPortraits(const std::array<QPixmap, 3>& portraits);
    // The dialog became active: the frame goes to the picture of Picker.Shape, if there is one.
    void FormActivate();
    void ImageClick(int tag);

    TPicturePicker Picker;
    std::vector<QLabel*> Images;  // Image1, Image2, Image3
    QLabel* SelImage;

private:
    void PlaceFrame();
};
