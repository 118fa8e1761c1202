/*
 * Joins the arguments into one trimmed line and takes a film's path or name from it. Both lookups
 * start from the same line, and either gives nothing when it finds no film.
 */
#include "CommandLine.h"

namespace viewer {
namespace {

bool isBlank(char c)
{
    // Without the cast, byte 200 in a signed char would be -56 and count as a blank, so trimming
    // could cut non-ASCII letters off a path.
    return static_cast<unsigned char>(c) <= 32;
}

bool endsWord(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code <= 32 || code >= 128;
}

}  // namespace

std::string CommandLine::line(const std::vector<std::string>& arguments)
{
    std::string joined;
    for (const std::string& argument : arguments) {
        if (!joined.empty())
            joined += ' ';
        joined += argument;
    }
    size_t begin = 0;
    while (begin < joined.size() && isBlank(joined[begin]))
        ++begin;
    size_t end = joined.size();
    while (end > begin && isBlank(joined[end - 1]))
        --end;
    return joined.substr(begin, end - begin);
}

std::optional<std::string> CommandLine::filmPath(const std::vector<std::string>& arguments)
{
    std::string path = line(arguments);
    if (path.find('/') == std::string::npos)
        return std::nullopt;
    return path;
}

std::optional<std::string> CommandLine::filmName(const std::vector<std::string>& arguments)
{
    const std::string line = CommandLine::line(arguments);
    if (line.empty())
        return std::nullopt;

    const size_t dot = line.rfind('.');
    // Walks back from the last dot, or from the end without one: "play film.avi now" gives
    // "film.avi now", and "play intro" gives "intro".
    size_t start = dot == std::string::npos ? line.size() : dot;
    while (start > 0 && !endsWord(line[start - 1]))
        --start;
    return line.substr(start);
}

}  // namespace viewer
