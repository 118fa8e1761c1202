#pragma once

#include "workspace/ui/SettingsDlg.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QToolButton;

// "Zrób przycisk" and "Zmień nazwę" of an own button: its name, and for a new button one of the
// pictures. OK hands name and picture to the window's answer; a refusal is shown in a box and the
// dialog stays, with what was typed, for another try. GUI thread only.
class TOwnButtonDlg : public TSettingsDlg {
public:
    // The refusal's words, or nullopt when the name and picture were taken.
    using TAnswer = std::function<std::optional<QString>(const QString& name, int picture)>;

    explicit TOwnButtonDlg(QWidget* parent = nullptr);

    // Asks for a new button (pictures shown, the first chosen, the name empty) or a new name
    // for `name` (no pictures). win::idOk once `answer` took what the child gave.
    int AskNew(TAnswer answer);
    int AskRename(const QString& name, TAnswer answer);
    void accept() override;

    int Picture() const;

    QLabel* HintLabel;
    QLineEdit* ButtonName;
    QLabel* PictureLabel;
    std::vector<QToolButton*> Pictures;

private:
    int Ask(const char* caption, const QString& name, bool pictures, TAnswer answer);

    QButtonGroup* FPictureGroup;
    TAnswer FAnswer;
};
