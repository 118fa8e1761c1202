#pragma once

#include <string>

namespace archive {

// Lowers A-Z only: archive names are compared byte for byte, whatever the user's locale.
std::string lowerAsciiLetters(std::string text);

}  // namespace archive
