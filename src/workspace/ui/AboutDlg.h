#pragma once

#include "workspace/ui/SettingsDlg.h"

class QLabel;

// "O programie": the program's name and version, what it is, and the libraries it is built on
// with their licences.
class TAboutDlg : public TSettingsDlg {
public:
    explicit TAboutDlg(QWidget* parent);

    QLabel* ProgramLabel;
    QLabel* VersionLabel;
    QLabel* TextLabel;
};
