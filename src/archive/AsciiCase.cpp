/*
 * Lowers ASCII letters in its own copy of the text, so the caller's string stays as it was.
 */
#include "AsciiCase.h"

namespace archive {

std::string lowerAsciiLetters(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace archive
