/*
 * Asks for an own button's name and picture and lets the caller judge them while the dialog is
 * still open. AskNew and AskRename both go through Ask, which prepares the controls, keeps the
 * caller's callback in FAnswer and runs the dialog modally. OK leads to accept(), which closes the
 * dialog only when the callback returns no refusal.
 */
#include "workspace/ui/OwnButtonDlg.h"

#include "platform/win/MessageBox.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/program/Action.h"
#include "workspace/program/ProgramTexts.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr const char* kHintText = "Nazwij swój przycisk. Nazwa to od 1 do 7 liter albo cyfr.";
constexpr const char* kTitle = "Mój przycisk";
constexpr int kPictureSize = 40;

}  // namespace

TOwnButtonDlg::TOwnButtonDlg(QWidget* parent)
    : TSettingsDlg(parent, "Zrób przycisk", {320, 190}, {}, 152, "Ok")
    , HintLabel(new QLabel(QString::fromUtf8(kHintText), this))
    , ButtonName(new QLineEdit(this))
    , PictureLabel(new QLabel(QString::fromUtf8("Wybierz obrazek:"), this))
    , FPictureGroup(new QButtonGroup(this))
{
    HintLabel->setWordWrap(true);
    HintLabel->setGeometry(16, 12, 288, 2 * fontMetrics().lineSpacing());
    auto* nameLabel = new QLabel(QString::fromUtf8("Nazwa"), this);
    nameLabel->move(16, 55);
    nameLabel->adjustSize();
    nameLabel->setBuddy(ButtonName);
    ButtonName->setGeometry(24 + nameLabel->width(), 52, 110, 23);
    ButtonName->setMaxLength(16);
    PictureLabel->move(16, 88);
    PictureLabel->adjustSize();
    for (int i = 0; i < TAction::kButtonPictures; ++i) {
        auto* picture = new QToolButton(this);
        picture->setCheckable(true);
        picture->setIcon(TGlyphs::Icon(TProgramTexts::ButtonGlyph(i), 30));
        picture->setIconSize(QSize(30, 30));
        // Pictures stand 48 apart, 40 wide with a gap of 8: the first three start at x 16, 64 and
        // 112.
        picture->setGeometry(16 + i * (kPictureSize + 8), 106, kPictureSize, kPictureSize - 4);
        // The id is the picture's index, which Picture() gives back. The group is exclusive by
        // default, so checking one picture unchecks the others.
        FPictureGroup->addButton(picture, i);
        Pictures.push_back(picture);
    }
    Pictures.front()->setChecked(true);
}

int TOwnButtonDlg::Picture() const
{
    // checkedId() is -1 when nothing is checked; that becomes picture 0.
    return std::max(0, FPictureGroup->checkedId());
}

int TOwnButtonDlg::AskNew(TAnswer answer)
{
    // The same dialog serves many questions, so the picture chosen last time has to be reset.
    Pictures.front()->setChecked(true);
    return Ask("Zrób przycisk", QString(), true, std::move(answer));
}

int TOwnButtonDlg::AskRename(const QString& name, TAnswer answer)
{
    return Ask("Zmień nazwę", name, false, std::move(answer));
}

int TOwnButtonDlg::Ask(const char* caption, const QString& name, bool pictures, TAnswer answer)
{
    setWindowTitle(QString::fromUtf8(caption));
    ButtonName->setText(name);
    ButtonName->selectAll();
    PictureLabel->setVisible(pictures);
    for (QToolButton* picture : Pictures)
        picture->setVisible(pictures);
    FAnswer = std::move(answer);
    const int answered = ShowModal();
    // The callback may refer to the caller's local variables, so it is dropped before Ask returns.
    FAnswer = nullptr;
    return answered;
}

void TOwnButtonDlg::accept()
{
    if (FAnswer) {
        // A value here is the refusal's text; nullopt means the answer was taken.
        if (const auto refused = FAnswer(ButtonName->text(), Picture())) {
            win::messageBox(refused->toStdString(), kTitle, win::mbOk | win::mbIconExclamation);
            ButtonName->setFocus();
            ButtonName->selectAll();
            return;
        }
    }
    QDialog::accept();
}
