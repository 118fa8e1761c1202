#pragma once

#include <cstdint>

namespace input {

// What one mouse read fills: the motion since the previous read (y grows towards the user),
// then one byte per button: left, right, middle, back.
struct MouseState {
    int32_t x;
    int32_t y;
    int32_t wheel;  // in the wheel's own steps, 120 a notch
    uint8_t buttons[4];
};
static_assert(sizeof(MouseState) == 16, "readers take the state as 16 bytes");

// A key or button byte with this bit set is down.
constexpr uint8_t kPressed = 0x80;

}  // namespace input
