#pragma once

#include <functional>

// The error code a call throws, or the zero code when it throws none.
template <class Error>
Error raised(const std::function<void()>& call)
{
    try {
        call();
    } catch (Error value) {
        return value;
    }
    return Error(0);
}
