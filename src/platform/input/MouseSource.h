#pragma once

#include "platform/input/StateSource.h"
#include "platform/input/WindowEvents.h"

#include <QPoint>

#include <cstdint>
#include <memory>

namespace input {

// The mouse as the cursor shows it: motion is the cursor's travel between reads, buttons are
// those Qt knows to be down. Both keep following the mouse over our windows while they are
// disabled, which a modal command relies on. The wheel is counted from the wheel events our
// windows get, as Qt keeps no wheel position.
class MouseSource final : public StateSource {
public:
    void start() override;
    void stop() override;
    void read(void* buffer) override;

private:
    QPoint last_;
    int32_t wheel_ = 0;
    std::unique_ptr<WindowEvents> wheelEvents_;
};

}  // namespace input
