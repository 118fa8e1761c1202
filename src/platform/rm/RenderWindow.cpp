#include "RenderWindow.h"

#include "platform/rm/Device.h"

#include <QCursor>

namespace rm {

RenderWindow::RenderWindow()
{
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(Device::surfaceFormat());
    setCursor(Qt::BlankCursor);
}

}  // namespace rm
