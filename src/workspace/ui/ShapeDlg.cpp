#include "workspace/ui/ShapeDlg.h"

using P = TPicturePicker;

TShapeDlg::TShapeDlg(QWidget* parent)
    : TSettingsDlg(parent, "Postać", {369, 191}, {8, 8, 353, 132}, 156)
    , Pictures(
          this, {{P::Reptile, {136, 24}, true}, {P::Snail, {248, 24}, true}, {P::Turtle, {24, 24}, true}})
{
}

void TShapeDlg::showEvent(QShowEvent* event)
{
    TSettingsDlg::showEvent(event);
    FormActivate();
}
