// turtle3d: the 3D turtle workspace.
#include "platform/win/FloatingPoint.h"
#include "workspace/ui/MainForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    win::maskFloatingPointExceptions();
    QApplication app(argc, argv);
    TMainForm MainForm;
    MainForm.show();
    return app.exec();
}
