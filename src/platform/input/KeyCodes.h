#pragma once

#include <cstdint>

namespace input {

// The byte a Qt key has in the keyboard state: the key's place on a US keyboard, as the state's
// readers number keys. 0 for a key the state leaves out.
uint8_t keyCode(int qtKey);

}  // namespace input
