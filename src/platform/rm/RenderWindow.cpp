/*
 * Sets up the window's surface and counts expose and resize events.
 */
#include "RenderWindow.h"

#include "platform/rm/Device.h"

#include <QCursor>

namespace rm {

RenderWindow::RenderWindow()
{
    // Qt reads type and format when it creates the native window.
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(Device::surfaceFormat());
    setCursor(Qt::BlankCursor);
}

void RenderWindow::exposeEvent(QExposeEvent* event)
{
    ++exposures_;
    QWindow::exposeEvent(event);
}

void RenderWindow::resizeEvent(QResizeEvent* event)
{
    ++exposures_;
    QWindow::resizeEvent(event);
}

}  // namespace rm
