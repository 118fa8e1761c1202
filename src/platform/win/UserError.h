#pragma once

#include <stdexcept>

namespace win {

// A failure whose message is written for the person using the program, in Polish: the
// application's error box shows it under its own first line. A technical reason, such as a
// library's own words, may follow on a line of its own.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace win
