#pragma once

#include "platform/input/MouseState.h"

#include <cstdint>

namespace input {

// The layout a device's reads fill: 256 key bytes indexed by key code, or a MouseState.
enum class DataFormat { keyboard, mouse };

constexpr uint32_t kKeyboardStateSize = 256;

constexpr uint32_t stateSize(DataFormat format)
{
    return format == DataFormat::keyboard ? kKeyboardStateSize : uint32_t(sizeof(MouseState));
}

}  // namespace input
