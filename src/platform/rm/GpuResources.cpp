/*
 * Hands out ids counting up from 1 and never reuses one, so a retired id cannot come to mean
 * another object.
 */
#include "GpuResources.h"

#include <unordered_set>

namespace rm {
namespace {

uint64_t next = 1;

std::unordered_set<uint64_t>& alive()
{
    static std::unordered_set<uint64_t> ids;
    return ids;
}

}  // namespace

uint64_t newResourceId()
{
    alive().insert(next);
    return next++;
}

void retireResourceId(uint64_t id)
{
    alive().erase(id);
}

bool resourceAlive(uint64_t id)
{
    return alive().count(id) != 0;
}

}  // namespace rm
