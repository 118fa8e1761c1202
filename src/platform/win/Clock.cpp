/*
 * Answers with the installed clock when there is one, otherwise with the steady clock.
 */
#include "Clock.h"

#include <chrono>
#include <utility>

namespace win {
namespace {

std::function<uint32_t()>& installed()
{
    static std::function<uint32_t()> clock;
    return clock;
}

}  // namespace

uint32_t tickCount()
{
    if (installed())
        return installed()();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count wraps after about 49.7 days.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void setClock(std::function<uint32_t()> clock)
{
    installed() = std::move(clock);
}

}  // namespace win
