#pragma once

#include "workspace/settings/SettingsExchange.h"
#include "workspace/ui/CharacterPictures.h"
#include "workspace/ui/SettingsDlg.h"

class QLineEdit;

// "Ustawienia żółwia": the turtle's place and heading. Its pictures only move the frame.
class TPosDlg : public TSettingsDlg {
public:
    explicit TPosDlg(QWidget* parent);

    void Fill(const TPosFields& fields);
    TPosFields Fields() const;

    TCharacterPictures Pictures;
    QLineEdit* XPosEdit;
    QLineEdit* YPosEdit;
    QLineEdit* DirEdit;
};
