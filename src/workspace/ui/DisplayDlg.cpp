/*
 * Puts a single column of captioned check boxes on the shared settings dialog.
 */
#include "workspace/ui/DisplayDlg.h"

#include <QCheckBox>

TDisplayDlg::TDisplayDlg(QWidget* parent)
    : TSettingsDlg(parent, "Ustawienia wyświetlania", {313, 206}, {8, 8, 297, 156}, 173)
{
    const char* texts[] = {"RGB model", "Liniowa interpolacja tekstur", "Sortowanie poligonów",
        "Miękki cienie", "Wyłączenie akceleratora 3D"};
    for (size_t i = 0; i < CheckBoxes.size(); ++i) {
        CheckBoxes[i] = new QCheckBox(QString::fromUtf8(texts[i]), this);
        // Rows are 26 pixels apart, so the tops run 20, 46, 72, 98, 124.
        CheckBoxes[i]->setGeometry(24, 20 + 26 * static_cast<int>(i), 260, 20);
    }
}
