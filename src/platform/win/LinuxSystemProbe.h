#pragma once

#include "SystemProbe.h"

namespace win {

// The version check's questions answered for Linux, where the 3D view is drawn with OpenGL
// and the mouse is read from the X server:
// - The OS reports itself as the probed family (with a low build number), because only the
//   probe can tell whether the 3D stand-in can work here; the version number alone cannot.
// - The display library is libGL and its creation entry is GL's procedure lookup; the driver
//   it "creates" succeeds when that lookup finds GL's clear and swap entries, so the surface
//   steps mean "OpenGL can draw".
// - The input library is the X client library, its creation entry the connection call.
// So CheckDXVersion is true exactly when OpenGL and X input can be loaded and found.
class LinuxSystemProbe final : public SystemProbe {
public:
    bool osVersion(OsVersionInfo& info) override;
    LibraryHandle loadLibrary(const char* name) override;
    Symbol findSymbol(LibraryHandle library, const char* name) override;
    void freeLibrary(LibraryHandle library) override;
    int32_t createDisplayDriver(Symbol entry, DisplayDriver** out) override;
};

}  // namespace win
