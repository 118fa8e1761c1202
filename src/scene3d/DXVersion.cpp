/*
 * Grades the installed graphics libraries by probing them through a SystemProbe. GetDXVersion
 * reads the system version first and picks the NT or the Windows path, each of which raises the
 * version step by step as a probe succeeds. CheckDXVersion reduces the grade to a yes or no.
 * Libraries and objects taken for a probe are held by scoped owners, so an early return gives them
 * back.
 */
#include "DXCore.h"

#include <memory>

namespace {

enum DXVersionCode : uint32_t {
    dxNone = 0,
    dx1 = 0x100,  // display library present
    dx2 = 0x200,  // its second driver interface present
    dx3 = 0x300,  // input library present
    dx5 = 0x500,  // third surface interface present
    dx5Assumed = 0x501,  // assumed without probing on systems known to have it
    dxRequired = 0x500,
};

constexpr uint32_t kLastUnprobedBuild = 1353;

struct Releaser {
    void operator()(win::ProbeObject* object) const { object->release(); }
};
template <class T>
using Held = std::unique_ptr<T, Releaser>;

// Frees a loaded library when the probe step that loaded it ends, however it ends.
class LoadedLibrary {
public:
    LoadedLibrary(win::SystemProbe& probe, const char* name)
        : probe_(probe)
        , handle_(probe.loadLibrary(name))
    {
    }
    ~LoadedLibrary() { unload(); }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    win::Symbol find(const char* name) { return probe_.findSymbol(handle_, name); }
    void unload()
    {
        if (handle_)
            probe_.freeLibrary(handle_);
        // Cleared so that the destructor, which also calls unload, does not free the library a
        // second time.
        handle_ = nullptr;
    }

private:
    win::SystemProbe& probe_;
    win::LibraryHandle handle_;
};

bool inputLibraryPresent(win::SystemProbe& probe)
{
    LoadedLibrary input(probe, "DINPUT.DLL");
    if (!input)
        return false;
    const bool found = input.find("DirectInputCreateA") != nullptr;
    input.unload();
    return found;
}

void probeNT(const win::OsVersionInfo& os, uint32_t* version, win::SystemProbe& probe)
{
    // Below 4 the version stays dxNone, while the platform already reads as NT.
    if (os.majorVersion < 4)
        return;
    if (os.majorVersion > 4) {
        *version = dx5Assumed;
        return;
    }
    *version = dx2;  // NT 4 ships the display library but its input library only with updates
    // The best grade here is dx3, 0x300, which is below dxRequired, so CheckDXVersion answers
    // false on NT 4.
    if (inputLibraryPresent(probe))
        *version = dx3;
}

void probeWindows(
    const win::OsVersionInfo& os, uint32_t* version, uint32_t* platform, win::SystemProbe& probe)
{
    // Only the low 16 bits hold the build number on these systems; the upper ones repeat the major
    // and minor version. 0x04000549 masks to 0x549 = 1353 and is still probed, while 1354 is not.
    if ((os.buildNumber & 0xFFFF) > kLastUnprobedBuild) {
        *version = dx5Assumed;
        return;
    }

    // Declared before the driver and surface holders, so it is destroyed after them: the objects
    // are released while the library that implements them is still loaded.
    LoadedLibrary display(probe, "DDRAW.DLL");
    if (!display) {
        *version = dxNone;
        *platform = 0;
        return;
    }
    win::DisplayDriver* rawDriver = nullptr;
    const win::Symbol create = display.find("DirectDrawCreate");
    if (!create || probe.createDisplayDriver(create, &rawDriver) < 0 || !rawDriver) {
        *version = dxNone;
        *platform = 0;
        return;
    }
    Held<win::DisplayDriver> driver(rawDriver);

    *version = dx1;
    win::ProbeObject* driver2 = nullptr;
    if (driver->queryDriver2(&driver2) < 0)
        return;
    // Obtaining the interface is the whole test, so its reference is given back at once.
    Held<win::ProbeObject>(driver2).reset();
    *version = dx2;

    if (!inputLibraryPresent(probe))
        return;
    *version = dx3;

    win::DisplaySurface* rawSurface = nullptr;
    if (driver->setNormalCooperativeLevel() < 0 || driver->createPrimarySurface(&rawSurface) < 0) {
        *version = dxNone;
        return;
    }
    Held<win::DisplaySurface> surface(rawSurface);

    win::ProbeObject* surface3 = nullptr;
    if (surface->querySurface3(&surface3) < 0)
        return;
    Held<win::ProbeObject>(surface3).reset();
    *version = dx5;
}

}  // namespace

void TDXCore::GetDXVersion(uint32_t* version, uint32_t* platform, win::SystemProbe& probe)
{
    *version = dxNone;
    *platform = 0;

    win::OsVersionInfo os;
    if (!probe.osVersion(os))
        return;
    if (os.platformId == win::platformNT) {
        *platform = win::platformNT;
        probeNT(os, version, probe);
    } else {
        *platform = win::platformWindows;
        probeWindows(os, version, platform, probe);
    }
}

bool TDXCore::CheckDXVersion(win::SystemProbe& probe)
{
    uint32_t version = 0;
    uint32_t platform = 0;
    GetDXVersion(&version, &platform, probe);
    // The codes are ordered, so a plain comparison works: 0x501 passes as 0x500 does, and 0x300
    // fails.
    return version >= dxRequired;
}
