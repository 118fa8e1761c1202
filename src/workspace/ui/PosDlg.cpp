/*
 * Sets out the turtle's position and heading fields beside three pictures, and carries the fields
 * in and out as plain text. The pictures take no part in Fill or Fields.
 */
#include "workspace/ui/PosDlg.h"

#include "workspace/ui/DialogControls.h"

using P = TPicturePicker;

TPosDlg::TPosDlg(QWidget* parent)
    : TSettingsDlg(parent, "Ustawienia żółwia", {313, 406}, {8, 8, 297, 348}, 369)
    , Pictures(this,
          {{P::kTurtle, {16, 16}, true}, {P::kReptile, {16, 128}, false}, {P::kSnail, {16, 240}, false}})
    , XPosEdit(TDialogControls::LabelledEdit(this, "Współrzędna X", {136, 24}, {136, 42, 150, 21}))
    , YPosEdit(TDialogControls::LabelledEdit(this, "Współrzędna Y", {136, 80}, {136, 98, 150, 21}))
    , DirEdit(TDialogControls::LabelledEdit(this, "Kierunek", {136, 136}, {136, 154, 150, 21}))
{
}

void TPosDlg::Fill(const TPosFields& fields)
{
    XPosEdit->setText(fields.X);
    YPosEdit->setText(fields.Y);
    DirEdit->setText(fields.Direction);
}

TPosFields TPosDlg::Fields() const
{
    // Given by position: all three are strings, so a swapped pair would still compile.
    return {XPosEdit->text(), YPosEdit->text(), DirEdit->text()};
}
