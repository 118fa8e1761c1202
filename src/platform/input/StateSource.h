#pragma once

namespace input {

// Where one kind of device gets its state from. Measured from start(), the acquisition; read()
// fills the whole state of the device's layout.
class StateSource {
public:
    virtual ~StateSource() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void read(void* buffer) = 0;
};

}  // namespace input
