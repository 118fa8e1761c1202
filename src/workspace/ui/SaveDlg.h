#pragma once

#include "workspace/ui/NotebookDlg.h"

class QLabel;

// "Nazwa zeszytu": asks the name to save the notebook under, and says the name rule.
class TSaveDlg : public TNotebookDlg {
public:
    static constexpr const char* kHintText = "Podaj nazwę zeszytu. Nazwa może składać się z liter i cyfr i "
                                             "nie może być dłuższa niż siedem znaków. "
                                             "Karti z zeszytu będą umieszczone w katalogu KARTKI.";

    explicit TSaveDlg(QWidget* parent = nullptr);

    QLabel* HintLabel;
};
