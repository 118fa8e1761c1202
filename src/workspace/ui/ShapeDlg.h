#pragma once

#include "workspace/ui/CharacterPictures.h"
#include "workspace/ui/SettingsDlg.h"

// "Postać": the character that walks on the floor, picked by its picture.
class TShapeDlg : public TSettingsDlg {
public:
    explicit TShapeDlg(QWidget* parent);

    // The picked picture's tag; set it before showing to frame the current character.
    int Shape() const { return Pictures.Picker.Shape; }
    void SetShape(int shape) { Pictures.Picker.Shape = shape; }

    // Each time the dialog becomes active the frame goes to the character passed in.
    void FormActivate() { Pictures.FormActivate(); }

    TCharacterPictures Pictures;

protected:
    void showEvent(QShowEvent* event) override;
};
