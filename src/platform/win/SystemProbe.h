#pragma once

#include <cstdint>

namespace win {

// What the operating system says of itself, in the terms the version check was written for.
struct OsVersionInfo {
    uint32_t platformId = 0;  // one of the platform values below
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
};

enum OsPlatform : uint32_t {
    platformWindows = 1,  // the older consumer family, whose display and input libraries must be probed
    platformNT = 2,
};

using LibraryHandle = void*;
using Symbol = void*;

// Objects the display library hands out are reference counted; results below 0 are failures.
class ProbeObject {
public:
    virtual ~ProbeObject() = default;
    virtual void release() = 0;
};

class DisplaySurface : public ProbeObject {
public:
    virtual int32_t querySurface3(ProbeObject** out) = 0;
};

class DisplayDriver : public ProbeObject {
public:
    virtual int32_t queryDriver2(ProbeObject** out) = 0;
    virtual int32_t setNormalCooperativeLevel() = 0;
    virtual int32_t createPrimarySurface(DisplaySurface** out) = 0;
};

// The system services the 3D version check needs: the OS version, run-time loading of a
// library and a symbol in it, and the display driver that the display library's entry makes.
// Tests drive the check with a fake.
class SystemProbe {
public:
    virtual ~SystemProbe() = default;
    virtual bool osVersion(OsVersionInfo& info) = 0;
    virtual LibraryHandle loadLibrary(const char* name) = 0;  // null when it cannot be loaded
    virtual Symbol findSymbol(LibraryHandle library, const char* name) = 0;  // null when absent
    virtual void freeLibrary(LibraryHandle library) = 0;
    // Calls the display library's creation entry (found by findSymbol) for the default driver.
    virtual int32_t createDisplayDriver(Symbol entry, DisplayDriver** out) = 0;

    // The probe of the machine the program runs on.
    static SystemProbe& native();
};

}  // namespace win
