/*
 * Places the screen settings' controls at fixed client coordinates; the base dialog adds the bevel
 * and buttons and sets the tab order when shown.
 */
#include "workspace/ui/ScreenDlg.h"

#include "workspace/sheet/StripPictures.h"
#include "workspace/ui/DialogControls.h"
#include "workspace/ui/RadioGroup.h"

TScreenDlg::TScreenDlg(QWidget* parent)
    : TSettingsDlg(parent, "Ustawienia ekranu", {313, 244}, {8, 8, 297, 194}, 211)
    , BGColorEdit(TDialogControls::LabelledEdit(this, "Kolor tła", {16, 19}, {74, 16, 36, 21}))
    , Image1(TDialogControls::Picture(this, {104, 46, 194, 32}, TStripPictures::ColorLegend()))
    , TableMode(new TRadioGroup(
          this, "Pole", {16, 88, 180, 84}, {"Zawija", "Rysuje poza polem", "Zatrzymuje na końcu pola"}))
    , WidthEdit(TDialogControls::LabelledEdit(this, "Poziomo", {208, 92}, {208, 108, 80, 21}))
    , HeightEdit(TDialogControls::LabelledEdit(this, "Pionowo", {208, 136}, {208, 152, 80, 21}))
{
    // Places count from 0, so 2 selects the third item, "Zatrzymuje na końcu pola".
    TableMode->SetItemIndex(2);
    // Disabled controls are passed over when the dialog opens, so the keyboard starts in
    // BGColorEdit.
    TableMode->setEnabled(false);
    WidthEdit->setText("256");
    WidthEdit->setEnabled(false);
    HeightEdit->setText("256");
    HeightEdit->setEnabled(false);
}
