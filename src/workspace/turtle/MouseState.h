#pragma once

#include <cstdint>

// One read of the mouse: movement since the previous read and the state of four buttons, laid out
// as the 16 bytes the input device hands over.
struct MouseState {
    int32_t lX = 0;  // to the right
    int32_t lY = 0;  // towards the user
    int32_t lZ = 0;  // wheel
    uint8_t rgbButtons[4] = {};  // 0 left, 1 right; down when bit 0x80 is set

    static constexpr uint8_t PressedBit = 0x80;
    static constexpr int LeftButton = 0;
    static constexpr int RightButton = 1;

    bool ButtonDown(int button) const { return (rgbButtons[button] & PressedBit) != 0; }
};

static_assert(sizeof(MouseState) == 16, "the input device fills exactly 16 bytes");
