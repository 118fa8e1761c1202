/*
 * Makes a named operation fail on a chosen call: arm() adds an entry to a shared list, and check()
 * counts matching entries down and hands back the code of the one that runs out.
 */
#include "Faults.h"

#include "platform/win/LastError.h"

#include <string>
#include <vector>

namespace rm::faults {
namespace {

struct Armed {
    std::string operation;
    Result code;
    int remaining;
};

std::vector<Armed>& armed()
{
    static std::vector<Armed> list;
    return list;
}

}  // namespace

void arm(std::string_view operation, Result code, int occurrence)
{
    armed().push_back({std::string(operation), code, occurrence});
}

void clear()
{
    armed().clear();
}

Result check(std::string_view operation)
{
    auto& list = armed();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // An entry armed with occurrence 3 lets two calls pass, fails the third and is then
        // removed.
        if (it->operation == operation && --it->remaining == 0) {
            const Result code = it->code;
            list.erase(it);
            win::setLastError(static_cast<uint32_t>(code));
            return code;
        }
    }
    return ok;
}

}  // namespace rm::faults
