#pragma once

#include <cstdint>
#include <functional>

namespace win {

// Milliseconds since some fixed moment, wrapping like a 32-bit tick counter. Everything that
// depends on time reads this one clock, so tests can run frames of any length with a fake.
uint32_t tickCount();
// Installs a fake clock; an empty function brings the real one back.
void setClock(std::function<uint32_t()> clock);

}  // namespace win
