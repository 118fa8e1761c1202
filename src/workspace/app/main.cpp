// turtle3d: the 3D turtle workspace.
#include "platform/i18n/QtTranslations.h"
#include "platform/win/Application.h"
#include "platform/win/FloatingPoint.h"
#include "workspace/app/ErrorBox.h"
#include "workspace/ui/MainForm.h"

int main(int argc, char** argv)
{
    win::maskFloatingPointExceptions();
    win::Application app(argc, argv);
    // Ties the window to its menu entry, whose icon the desktop then shows for it.
    QApplication::setDesktopFileName(QStringLiteral("pl.oze3d.turtle3d"));
    i18n::installPolishQtTexts(app);
    TMainForm MainForm;
    TErrorBox::Install(app, MainForm);
    MainForm.show();
    return app.exec();
}
