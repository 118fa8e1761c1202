// turtle3d: the 3D turtle workspace.
#include "platform/i18n/QtTranslations.h"
#include "platform/win/Application.h"
#include "platform/win/FloatingPoint.h"
#include "workspace/app/ErrorBox.h"
#include "workspace/challenges/ChallengeFile.h"
#include "workspace/ui/MainForm.h"
#include "workspace/ui/MainParts.h"

int main(int argc, char** argv)
{
    win::maskFloatingPointExceptions();
    win::Application app(argc, argv);
    // Ties the window to its menu entry, whose icon the desktop then shows for it.
    QApplication::setDesktopFileName(QStringLiteral("pl.oze3d.turtle3d"));
    i18n::installPolishQtTexts(app);
    TMainForm MainForm;
    TErrorBox::Install(app, MainForm);
    // A challenge file the desktop opened the program with, by a double click on it.
    for (const QString& argument : app.arguments().mid(1))
        if (argument.endsWith(QString::fromLatin1(TChallengeFile::kSuffix), Qt::CaseInsensitive)) {
            MainForm.Parts().Challenges.OpenWhenReady(argument);
            break;
        }
    MainForm.show();
    return app.exec();
}
