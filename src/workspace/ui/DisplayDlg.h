#pragma once

#include "workspace/ui/SettingsDlg.h"

#include <array>

class QCheckBox;

// "Ustawienia wyświetlania": display choices that are offered but never read.
class TDisplayDlg : public TSettingsDlg {
public:
    explicit TDisplayDlg(QWidget* parent);

    std::array<QCheckBox*, 5> CheckBoxes;
};
