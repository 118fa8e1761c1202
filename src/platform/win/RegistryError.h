#pragma once

#include <stdexcept>
#include <string>

namespace win {

// A registry value that exists but cannot be read as the caller asked, like a text where a
// number belongs. Its message names the value, for the application's error box.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace win
