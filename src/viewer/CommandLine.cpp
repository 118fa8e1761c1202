#include "CommandLine.h"

namespace viewer {
namespace {

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

bool endsWord(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code <= 32 || code >= 128;
}

}  // namespace

std::optional<std::string> CommandLine::filmName(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        line += argument;
    }
    size_t begin = 0;
    while (begin < line.size() && isBlank(line[begin]))
        ++begin;
    size_t end = line.size();
    while (end > begin && isBlank(line[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;
    line = line.substr(begin, end - begin);

    const size_t dot = line.rfind('.');
    size_t start = dot == std::string::npos ? line.size() : dot;
    while (start > 0 && !endsWord(line[start - 1]))
        --start;
    return line.substr(start);
}

}  // namespace viewer
