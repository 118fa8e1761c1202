#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace files {

// Why bytes from outside (a file, a pipe, another program's answer) were not taken or not
// written. `message` is Polish, for the child, and is filled in by the layer that knows what to
// tell: a layer below the windows that cannot say it in the child's words leaves it empty for its
// caller to set. `reason` is technical, for the developer's log, and never empty.
struct Refusal {
    QString message;
    QString reason;
};

// What every reader and writer of outside bytes answers: its value, or the refusal. There is no
// third state, and an empty text never stands for success. Discarding one does not compile
// quietly, so a refusal is always handled or passed on; the layer that makes a refusal logs its
// reason once, in its own logging category. A plain value, any thread.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value)
        : state_(std::move(value))
    {
    }
    Result(Refusal refusal)
        : state_(std::move(refusal))
    {
    }

    explicit operator bool() const { return state_.index() == 0; }
    // Only on success.
    T& operator*() & { return std::get<0>(state_); }
    const T& operator*() const& { return std::get<0>(state_); }
    T&& operator*() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }
    // Only on refusal.
    const Refusal& refusal() const { return std::get<1>(state_); }

private:
    std::variant<T, Refusal> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Refusal refusal)
        : refusal_(std::move(refusal))
    {
    }

    explicit operator bool() const { return !refusal_; }
    // Only on refusal.
    const Refusal& refusal() const { return *refusal_; }

private:
    std::optional<Refusal> refusal_;
};

}  // namespace files
