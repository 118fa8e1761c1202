#pragma once

#include <QObject>

#include <functional>

namespace sound {

// Tells when the machine's sound outputs change: one plugged in or taken away, a sound server
// started or gone. Main thread only.
class OutputWatch final : public QObject {
public:
    explicit OutputWatch(std::function<void()> changed);
};

}  // namespace sound
