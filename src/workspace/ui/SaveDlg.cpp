#include "workspace/ui/SaveDlg.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TSaveDlg::TSaveDlg(QWidget* parent)
    : TNotebookDlg(parent, "Nazwa zeszytu", {313, 208}, {}, 168, "Ok")
    , HintLabel(new QLabel(QString::fromUtf8(kHintText), this))
{
    // Three lines were planned for the hint; in a larger font it takes what it needs, so that
    // the name rule is never cut off.
    HintLabel->setWordWrap(true);
    const int hintHeight = std::max(3 * fontMetrics().lineSpacing(), HintLabel->heightForWidth(259));
    HintLabel->setGeometry(24, 16, 259, hintHeight);

    const int editTop = 16 + hintHeight + 24;
    auto* nameLabel = new QLabel("Nazwa zeszytu", this);
    nameLabel->move(24, editTop + 3);
    nameLabel->adjustSize();
    nameLabel->setBuddy(FileName);
    FileName->setGeometry(32 + nameLabel->width(), editTop, 81, 21);
    FileName->setMaxLength(16);
}
