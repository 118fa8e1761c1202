/*
 * Checks how the core works out a DirectX version and platform from what the system offers.
 * GetDXVersion asks everything through a probe, here a fake whose answers each table row alters
 * before the call. The fake counts loaded libraries and live objects, and both counts must be back
 * at zero whichever branch was taken. CheckDXVersion is then run on a fresh fake and must agree
 * with the version found. A last test asks the real machine.
 */
#include "scene3d/DXCore.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A system whose answers a test sets, counting what the check loads and obtains so that the
// test can see that everything is unloaded and released again.
class FakeSystem final : public win::SystemProbe {
public:
    bool versionOk = true;
    win::OsVersionInfo os;
    // By default the libraries and entry points are present and the calls succeed, so a row
    // changes only what makes it differ.
    std::set<std::string> libraries = {"DDRAW.DLL", "DINPUT.DLL"};
    std::set<std::string> symbols = {"DirectDrawCreate", "DirectInputCreateA"};
    // Negative values are failures, zero and positive ones successes, as with an HRESULT.
    int32_t createResult = 0, driver2Result = 0, cooperativeResult = 0, surfaceResult = 0, surface3Result = 0;

    // Records each name asked for, even when the library is missing, so an empty list proves that
    // the version was decided without probing.
    std::vector<std::string> loads;
    int loaded = 0;
    int liveObjects = 0;

    // On failure info is left untouched, so the caller cannot rely on its contents.
    bool osVersion(win::OsVersionInfo& info) override
    {
        if (versionOk)
            info = os;
        return versionOk;
    }
    win::LibraryHandle loadLibrary(const char* name) override
    {
        loads.emplace_back(name);
        if (!libraries.count(name))
            return nullptr;
        ++loaded;
        // The handle is a string of its own for each load, which freeLibrary deletes; each
        // successful load therefore needs exactly one free.
        return new std::string(name);
    }
    win::Symbol findSymbol(win::LibraryHandle, const char* name) override
    {
        // Any pointer that is not null will do as a symbol, since it is only handed back to
        // createDisplayDriver, which ignores it. The library is not checked either.
        return symbols.count(name) ? this : nullptr;
    }
    void freeLibrary(win::LibraryHandle library) override
    {
        delete static_cast<std::string*>(library);
        --loaded;
    }
    // Hands out a driver for any result that is not negative, so a result of 1 still creates an
    // object that has to be released.
    int32_t createDisplayDriver(win::Symbol, win::DisplayDriver** out) override
    {
        if (createResult < 0)
            return createResult;
        *out = new Driver(*this);
        return createResult;
    }

private:
    // Counts itself in when made and out when released. There is no reference count: the first
    // release deletes the object, so it must be released once and not used afterwards.
    struct Object : win::ProbeObject {
        explicit Object(FakeSystem& s)
            : system(s)
        {
            ++system.liveObjects;
        }
        void release() override
        {
            --system.liveObjects;
            delete this;
        }
        FakeSystem& system;
    };
    struct Surface final : win::DisplaySurface {
        explicit Surface(FakeSystem& s)
            : system(s)
        {
            ++system.liveObjects;
        }
        void release() override
        {
            --system.liveObjects;
            delete this;
        }
        // Writes out only on success; after a failure the caller's pointer keeps whatever it held
        // and there is nothing to release.
        int32_t querySurface3(win::ProbeObject** out) override
        {
            if (system.surface3Result >= 0)
                *out = new Object(system);
            return system.surface3Result;
        }
        FakeSystem& system;
    };
    // The root of the other objects: the second driver interface and the primary surface come from
    // it, and each is counted and released separately.
    struct Driver final : win::DisplayDriver {
        explicit Driver(FakeSystem& s)
            : system(s)
        {
            ++system.liveObjects;
        }
        void release() override
        {
            --system.liveObjects;
            delete this;
        }
        int32_t queryDriver2(win::ProbeObject** out) override
        {
            if (system.driver2Result >= 0)
                *out = new Object(system);
            return system.driver2Result;
        }
        // Makes no object, so a refusal here leaves only what was obtained before it to be
        // released.
        int32_t setNormalCooperativeLevel() override { return system.cooperativeResult; }
        int32_t createPrimarySurface(win::DisplaySurface** out) override
        {
            if (system.surfaceResult >= 0)
                *out = new Surface(system);
            return system.surfaceResult;
        }
        FakeSystem& system;
    };
};

// The value has its high bit set and becomes negative as a signed number, which is what the result
// checks look at.
constexpr int32_t kFailed = static_cast<int32_t>(0x80004005);

// A row of the table. The version can be 0 while the platform is known: with the cooperative level
// refused, the platform is already 1. Builds are compared by their low word, so 0x040A0000 | 950
// counts as 950, below 1354, and is probed.
struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they change
    // only the fake they are given.
    void (*setUp)(FakeSystem&);
    uint32_t version;
    uint32_t platform;
    bool probesLibraries;
};

// clang-format off
const Case kCases[] = {
    {"version query fails", [](FakeSystem& s) { s.versionOk = false; }, 0, 0, false},
    {"NT 3", [](FakeSystem& s) { s.os = {2, 3, 51, 1057}; }, 0, 2, false},
    {"NT 4 without input", [](FakeSystem& s) { s.os = {2, 4, 0, 1381}; s.libraries.erase("DINPUT.DLL"); }, 0x200, 2, true},
    {"NT 4 input without entry", [](FakeSystem& s) { s.os = {2, 4, 0, 1381}; s.symbols.erase("DirectInputCreateA"); }, 0x200, 2, true},
    {"NT 4 with input", [](FakeSystem& s) { s.os = {2, 4, 0, 1381}; }, 0x300, 2, true},
    {"NT 5", [](FakeSystem& s) { s.os = {2, 5, 0, 2195}; }, 0x501, 2, false},
    {"95 build 1354", [](FakeSystem& s) { s.os = {1, 4, 10, 1354}; }, 0x501, 1, false},
    {"95 build high word ignored", [](FakeSystem& s) { s.os = {1, 4, 10, 0x040A0000 | 950}; }, 0x500, 1, true},
    {"95 build 1353 fully probed", [](FakeSystem& s) { s.os = {1, 4, 0, 1353}; }, 0x500, 1, true},
    {"95 without display library", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.libraries.erase("DDRAW.DLL"); }, 0, 0, true},
    {"95 display entry missing", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.symbols.erase("DirectDrawCreate"); }, 0, 0, true},
    {"95 driver creation fails", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.createResult = kFailed; }, 0, 0, true},
    {"95 driver 2 missing", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.driver2Result = kFailed; }, 0x100, 1, true},
    {"95 without input", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.libraries.erase("DINPUT.DLL"); }, 0x200, 1, true},
    {"95 input entry missing", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.symbols.erase("DirectInputCreateA"); }, 0x200, 1, true},
    {"95 cooperative level refused", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.cooperativeResult = kFailed; }, 0, 1, true},
    {"95 no primary surface", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.surfaceResult = kFailed; }, 0, 1, true},
    {"95 surface 3 missing", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.surface3Result = kFailed; }, 0x300, 1, true},
    {"95 positive results succeed", [](FakeSystem& s) { s.os = {1, 4, 0, 950}; s.createResult = 1; s.surfaceResult = 1; }, 0x500, 1, true},
};
// clang-format on

TEST(DXVersionTest, EveryBranchGivesItsCodesAndCleansUp)
{
    for (const Case& c : kCases) {
        FakeSystem system;
        c.setUp(system);
        // Values that no branch gives, so both results must have been written even when the
        // version query fails and 0 and 0 are expected.
        uint32_t version = 0xDEAD, platform = 0xBEEF;
        TDXCore::GetDXVersion(&version, &platform, system);
        EXPECT_EQ(version, c.version) << c.what;
        EXPECT_EQ(platform, c.platform) << c.what;
        EXPECT_EQ(!system.loads.empty(), c.probesLibraries) << c.what;
        EXPECT_EQ(system.loaded, 0) << c.what << ": a library stayed loaded";
        EXPECT_EQ(system.liveObjects, 0) << c.what << ": an object was not released";

        // The first fake has already recorded its loads, so the second check gets a system of its
        // own, set up the same way.
        FakeSystem again;
        c.setUp(again);
        // The limit is 0x500: the rows giving 0x500 and 0x501 pass, those giving 0x300 or less do
        // not.
        EXPECT_EQ(TDXCore::CheckDXVersion(again), c.version >= 0x500) << c.what;
    }
}

// Without a probe argument the real system is asked. The version must be exactly 0x500, the lowest
// that CheckDXVersion accepts.
TEST(DXVersionTest, ThisMachineCanDrawWithOpenGL)
{
    uint32_t version = 0, platform = 0;
    TDXCore::GetDXVersion(&version, &platform);
    EXPECT_EQ(version, 0x500u);
    EXPECT_TRUE(TDXCore::CheckDXVersion());
}

}  // namespace
