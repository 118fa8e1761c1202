/*
 * Gives the placeholder its sunken box, a 50 by 50 starting size and masked floating-point
 * exceptions.
 */
#include "DXViewport.h"

#include "platform/win/FloatingPoint.h"

TDXViewport::TDXViewport(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    resize(50, 50);
    win::maskFloatingPointExceptions();
}
