#pragma once

#include <optional>
#include <string>
#include <vector>

namespace viewer {

// The film named on clipshow's command line. The arguments after the program's name are read
// as one line, blanks between them: the film name is the word that holds the line's last "."
// together with everything after it, or the last word when there is no ".". A word ends at a
// blank or a control character and at any byte of 128 or more. A name in quotes keeps them.
// A line that holds a "/" is instead a film's path, as a file manager passes it.
class CommandLine {
public:
    // Nothing when no film is named: no arguments, or only blanks.
    static std::optional<std::string> filmName(const std::vector<std::string>& arguments);
    // The whole line, blanks inside it kept, when it holds a "/"; nothing otherwise.
    static std::optional<std::string> filmPath(const std::vector<std::string>& arguments);

private:
    // The arguments joined by blanks, without the blanks and control characters around them.
    static std::string line(const std::vector<std::string>& arguments);
};

}  // namespace viewer
