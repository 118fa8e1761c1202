#pragma once

#include "workspace/settings/SettingsExchange.h"
#include "workspace/ui/SettingsDlg.h"

class QLabel;
class QLineEdit;
class TRadioGroup;

// "Ustawienia pisaka": the pen's mode, up or down, width and colour number.
class TPenDlg : public TSettingsDlg {
public:
    explicit TPenDlg(QWidget* parent);

    void Fill(const TPenFields& fields);
    TPenFields Fields() const;

    TRadioGroup* ModeState;
    TRadioGroup* PenState;
    QLineEdit* WidthEdit;
    QLineEdit* ColorEdit;
    QLabel* Image1;  // the colour legend
};
