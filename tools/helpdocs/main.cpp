// helpdocs HELP_FOLDER
// Writes turtle3d's help documents "Oze" and "OzeLess" into HELP_FOLDER/Oze and HELP_FOLDER/OzeLess.
#include "HelpDocuments.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: helpdocs HELP_FOLDER\n";
        return 2;
    }
    // The button pictures are drawn as pixmaps, which need a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        helpdocs::writeHelpDocuments(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::cerr << "helpdocs: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
