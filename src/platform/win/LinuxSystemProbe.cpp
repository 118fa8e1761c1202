/*
 * Answers a Windows-style system probe with dlopen, dlsym and small heap objects. Callers ask by
 * Windows names, which two tables swap for Linux ones before the library is opened or the symbol
 * looked up. createDisplayDriver() then wraps the found symbol in a driver that calls it to look
 * up GL functions. The driver keeps only that pointer, so the library must stay loaded while the
 * driver is in use.
 */
#include "LinuxSystemProbe.h"

#include <dlfcn.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <strings.h>

namespace win {
namespace {

constexpr int32_t kFail = static_cast<int32_t>(0x80004005);  // generic failure

struct NameMapping {
    const char* windowsName;
    const char* linuxName;
};

constexpr NameMapping kLibraries[] = {
    {"DDRAW.DLL", "libGL.so.1"},
    {"DINPUT.DLL", "libxcb.so.1"},
};

constexpr NameMapping kSymbols[] = {
    {"DirectDrawCreate", "glXGetProcAddressARB"},
    {"DirectInputCreateA", "xcb_connect"},
};

// Case is ignored, and a name missing from the table passes through unchanged: "ddraw.dll" becomes
// "libGL.so.1", while "libm.so.6" stays as it is.
const char* mapped(const char* name, const NameMapping* table, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (strcasecmp(name, table[i].windowsName) == 0)
            return table[i].linuxName;
    }
    return name;
}

using GetProcAddressFn = void (*(*)(const unsigned char*))();

// A GL "driver" is stateless: each step asks GL's procedure lookup for what that step needs.
class GlObject final : public ProbeObject {
public:
    // There is no count behind release(): the first call destroys the object, so each pointer is
    // released once.
    void release() override { delete this; }
};

class GlSurface final : public DisplaySurface {
public:
    void release() override { delete this; }
    int32_t querySurface3(ProbeObject** out) override
    {
        *out = new GlObject;
        return 0;
    }
};

class GlDriver final : public DisplayDriver {
public:
    explicit GlDriver(GetProcAddressFn lookup)
        : lookup_(lookup)
    {
    }
    void release() override { delete this; }
    int32_t queryDriver2(ProbeObject** out) override
    {
        *out = new GlObject;
        return 0;
    }
    int32_t setNormalCooperativeLevel() override { return 0; }
    int32_t createPrimarySurface(DisplaySurface** out) override
    {
        // Both names must resolve before anything is allocated; on failure *out is left untouched.
        if (!has("glClear") || !has("glXSwapBuffers"))
            return kFail;
        *out = new GlSurface;
        return 0;
    }

private:
    bool has(const char* name) const
    {
        return lookup_(reinterpret_cast<const unsigned char*>(name)) != nullptr;
    }
    GetProcAddressFn lookup_;
};

}  // namespace

bool LinuxSystemProbe::osVersion(OsVersionInfo& info)
{
    utsname name{};
    if (uname(&name) != 0)
        return false;
    info = {};
    info.platformId = platformWindows;
    // A release of "6.8.0-45-generic" gives major 6 and minor 8. A number that cannot be read
    // keeps the 0 from the reset above.
    std::sscanf(name.release, "%u.%u", &info.majorVersion, &info.minorVersion);
    info.buildNumber = 0;
    return true;
}

LibraryHandle LinuxSystemProbe::loadLibrary(const char* name)
{
    // RTLD_NOW makes a library with unresolved functions fail here, with null, instead of at a
    // later call.
    return dlopen(mapped(name, kLibraries, std::size(kLibraries)), RTLD_NOW | RTLD_LOCAL);
}

Symbol LinuxSystemProbe::findSymbol(LibraryHandle library, const char* name)
{
    return dlsym(library, mapped(name, kSymbols, std::size(kSymbols)));
}

void LinuxSystemProbe::freeLibrary(LibraryHandle library)
{
    dlclose(library);
}

int32_t LinuxSystemProbe::createDisplayDriver(Symbol entry, DisplayDriver** out)
{
    // The cast holds only for the symbol mapped from DirectDrawCreate; xcb_connect has another
    // signature.
    if (!entry)
        return kFail;
    *out = new GlDriver(reinterpret_cast<GetProcAddressFn>(entry));
    return 0;
}

SystemProbe& SystemProbe::native()
{
    static LinuxSystemProbe probe;
    return probe;
}

}  // namespace win
