#include "Faults.h"

#include <string>
#include <vector>

namespace core::faults {
namespace {

struct Armed {
    std::string operation;
    ResultCode code;
    int remaining;
    bool throws;
};

std::vector<Armed>& armed()
{
    static std::vector<Armed> list;
    return list;
}

}  // namespace

void arm(std::string_view operation, ResultCode code, int occurrence)
{
    armed().push_back({std::string(operation), code, occurrence, false});
}

void armThrow(std::string_view operation, int occurrence)
{
    armed().push_back({std::string(operation), kErrGeneric, occurrence, true});
}

void clear()
{
    armed().clear();
}

ResultCode check(std::string_view operation)
{
    // A call that can fail starts with no failure recorded, so an error report never names
    // what an earlier call left behind.
    win::setLastError(0);
    // Every armed entry of the operation counts this call; the first one due fires.
    auto& list = armed();
    auto due = list.end();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->operation == operation && --it->remaining == 0 && due == list.end())
            due = it;
    }
    if (due == list.end())
        return kOk;
    const Armed fired = *due;
    list.erase(due);
    if (fired.throws)
        throw InjectedFault("injected fault in " + fired.operation);
    return refused(fired.code);
}

}  // namespace core::faults
