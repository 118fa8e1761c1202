#pragma once

#include "workspace/ui/SettingsDlg.h"

class QLabel;
class QLineEdit;
class TRadioGroup;

// "Ustawienia ekranu": the background colour number. The sheet's edge behaviour and size are
// shown but fixed, so their controls are disabled.
class TScreenDlg : public TSettingsDlg {
public:
    explicit TScreenDlg(QWidget* parent);

    QLineEdit* BGColorEdit;
    QLabel* Image1;  // the colour legend
    TRadioGroup* TableMode;
    QLineEdit* WidthEdit;
    QLineEdit* HeightEdit;
};
