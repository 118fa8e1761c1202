#pragma once

#include "platform/win/SystemProbe.h"
#include "scene3d/Errors.h"

#include <cstdint>

// The core of the 3D component set.
class TDXCore {
public:
    // Reports a component failure in a stop box captioned with the value; the text names the
    // last failure our platform layer recorded.
    static void ComponentError(Errors value);

    // Works out the installed 3D version code and the platform code (see DXVersion.cpp).
    static void GetDXVersion(uint32_t* version, uint32_t* platform,
                             win::SystemProbe& probe = win::SystemProbe::native());
    // True when the 3D version is at least 5.
    static bool CheckDXVersion(win::SystemProbe& probe = win::SystemProbe::native());
};
