#pragma once

#include "UserError.h"

namespace win {

// A registry value that exists but cannot be read as the caller asked, like a text where a
// number belongs. Its message names the value, for the application's error box.
class RegistryError : public UserError {
public:
    using UserError::UserError;
};

}  // namespace win
