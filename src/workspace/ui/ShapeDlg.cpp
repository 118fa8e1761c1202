/*
 * Offers three character pictures and renews the frame around the chosen one at every show.
 */
#include "workspace/ui/ShapeDlg.h"

using P = TPicturePicker;

TShapeDlg::TShapeDlg(QWidget* parent)
    : TSettingsDlg(parent, "Postać", {369, 191}, {8, 8, 353, 132}, 156)
    , Pictures(
          this, {{P::kReptile, {136, 24}, true}, {P::kSnail, {248, 24}, true}, {P::kTurtle, {24, 24}, true}})
{
}

void TShapeDlg::showEvent(QShowEvent* event)
{
    TSettingsDlg::showEvent(event);
    // A reused dialog may have been given another shape since it was last open.
    FormActivate();
}
