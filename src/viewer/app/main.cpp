#include "platform/i18n/QtTranslations.h"
#include "platform/win/Application.h"
#include "viewer/ui/MainForm.h"
#include "viewer/ui/Messages.h"

#include <QStandardPaths>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    win::Application app(argc, argv);
    viewer::installErrorBox(app);
    QApplication::setApplicationName(QStringLiteral("clipshow"));
    QApplication::setDesktopFileName(QStringLiteral("pl.oze3d.clipshow"));
    i18n::installPolishQtTexts(app);
    // The command line without the program's own name, and without Qt's own options, which
    // QApplication has taken out.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/clipshow.ini");
    viewer::TMainForm form(std::move(arguments), settings);
    form.show();
    return app.exec();
}
