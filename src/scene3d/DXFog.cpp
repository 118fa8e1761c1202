/*
 * Masks floating-point exceptions whenever a set of fog settings is constructed.
 */
#include "DXFog.h"

#include "platform/win/FloatingPoint.h"

TDXFog::TDXFog()
{
    win::maskFloatingPointExceptions();
}
