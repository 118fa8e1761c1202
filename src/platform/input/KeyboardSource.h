#pragma once

#include "platform/input/DataFormat.h"
#include "platform/input/StateSource.h"
#include "platform/input/WindowEvents.h"

#include <array>
#include <cstdint>
#include <memory>

class QEvent;

namespace input {

// The keyboard as our windows hear it: a key is down from its press to its release. Qt keeps
// no list of keys held, so the state starts empty at each acquisition and follows the key
// events from then on.
class KeyboardSource final : public StateSource {
public:
    void start() override;
    void stop() override;
    void read(void* buffer) override;

private:
    void note(const QEvent& event);

    std::array<uint8_t, kKeyboardStateSize> keys_{};
    std::unique_ptr<WindowEvents> keyEvents_;
};

}  // namespace input
