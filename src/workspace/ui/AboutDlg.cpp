/*
 * Builds a fixed "about" box on top of the settings dialog, keeping only its OK button and filling
 * it with a turtle icon, the program's name and version, and a text on the libraries used.
 */
#include "workspace/ui/AboutDlg.h"

#include "workspace/glyphs/Glyphs.h"

#include <QLabel>
#include <QPushButton>

TAboutDlg::TAboutDlg(QWidget* parent)
    : TSettingsDlg(parent, "O programie", {369, 300}, {8, 8, 353, 250}, 267, "OK")
    , ProgramLabel(new QLabel("Oze 3D", this))
    , VersionLabel(new QLabel(QString::fromUtf8("Wersja %1").arg(OZE_VERSION), this))
    , TextLabel(new QLabel(this))
{
    CancelBtn->hide();
    // With Cancel hidden, OK takes over its place, so no gap is left in the button row.
    OkBtn->move(CancelBtn->pos());

    auto* icon = new QLabel(this);
    icon->setPixmap(TGlyphs::Pixmap(Glyph::Turtle, 64));
    icon->setGeometry(20, 20, 64, 64);
    QFont big = font();
    big.setPixelSize(20);
    big.setBold(true);
    ProgramLabel->setFont(big);
    ProgramLabel->setGeometry(100, 24, 250, 28);
    VersionLabel->setGeometry(100, 56, 250, 18);

    TextLabel->setGeometry(20, 96, 329, 156);
    TextLabel->setWordWrap(true);
    TextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The Qt number comes from qVersion(), the library loaded at run time, while OZE_VERSION is
    // fixed when the program is built.
    TextLabel->setText(QString::fromUtf8(
        "Żółw w trójwymiarowym świecie: dziecko wydaje mu polecenia przyciskami i rysuje jego śladem, "
        "ucząc się pierwszych pojęć programowania.<br><br>"
        "Program korzysta z bibliotek:<br>"
        "• Qt %1 – licencja LGPL 3<br>"
        "• Assimp – licencja BSD (3 klauzule)<br>"
        "• FFmpeg – licencja LGPL 2.1 lub nowsza (odtwarzacz filmów)<br>"
        "• Mesa – licencja MIT (grafika 3D bez karty graficznej)")
                           .arg(QString::fromLatin1(qVersion())));
}
