#pragma once

#include <stdexcept>

namespace media {

// A film that cannot be opened or holds no picture that can be decoded; the message says
// which file and why, in words for the person who chose it.
class FilmError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace media
