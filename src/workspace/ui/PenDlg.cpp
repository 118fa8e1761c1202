/*
 * Sets out the pen's controls at fixed places and carries their values in and out as TPenFields.
 * Width and colour travel as the text typed, with no number check here.
 */
#include "workspace/ui/PenDlg.h"

#include "workspace/sheet/StripPictures.h"
#include "workspace/ui/DialogControls.h"
#include "workspace/ui/RadioGroup.h"

TPenDlg::TPenDlg(QWidget* parent)
    : TSettingsDlg(parent, "Ustawienia pisaka", {313, 212}, {8, 8, 297, 162}, 179, "OK")
    , ModeState(new TRadioGroup(this, "Tryb", {16, 14, 136, 84}, {"Rysowanie", "Usuwanie", "Odwracanie"}))
    , PenState(new TRadioGroup(this, "Pisak", {160, 14, 137, 84}, {"Podnieś", "Opuść"}))
    , WidthEdit(TDialogControls::LabelledEdit(this, "Grubość", {16, 111}, {68, 108, 34, 21}))
    , ColorEdit(TDialogControls::LabelledEdit(this, "Kolor", {16, 139}, {68, 136, 34, 21}))
    , Image1(TDialogControls::Picture(this, {108, 126, 194, 32}, TStripPictures::ColorLegend()))
{
}

void TPenDlg::Fill(const TPenFields& fields)
{
    // Item indices follow the order of the captions given in the constructor, so reordering those
    // changes what a stored index selects.
    ModeState->SetItemIndex(fields.ModeItem);
    PenState->SetItemIndex(fields.PenItem);
    WidthEdit->setText(fields.Width);
    ColorEdit->setText(fields.Color);
}

TPenFields TPenDlg::Fields() const
{
    return {ModeState->ItemIndex(), PenState->ItemIndex(), WidthEdit->text(), ColorEdit->text()};
}
