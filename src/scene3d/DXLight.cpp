/*
 * Creating a light's settings also masks floating-point exceptions.
 */
#include "DXLight.h"

#include "platform/win/FloatingPoint.h"

TDXLight::TDXLight()
{
    win::maskFloatingPointExceptions();
}
