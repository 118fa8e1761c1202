#include "viewer/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using viewer::CommandLine;

TEST(CommandLineTest, FindsTheFilmNameAsTheWordWithTheLastDot)
{
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> film;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{" ", "\t"}, std::nullopt},
        {{"intro.avi"}, "intro.avi"},
        {{"\t intro.avi \n"}, "intro.avi"},
        {{"-x", "intro.avi"}, "intro.avi"},
        {{"films\\intro.avi"}, "films\\intro.avi"},
        {{"films/intro.avi"}, "films/intro.avi"},
        // Quotes are part of the name, which is then not found.
        {{"\"intro.avi\""}, "\"intro.avi\""},
        // A blank ends the word, so only the last part of a name with blanks is taken...
        {{"my film.avi"}, "film.avi"},
        // ...and everything after the word that holds the last dot stays with it.
        {{"intro.avi", "extra"}, "intro.avi extra"},
        // Bytes of 128 and above end a word, as the disc's menus expect.
        {{"\xC5\xBC\xC3\xB3\xC5\x82w.avi"}, "w.avi"},
        {{"/home/ala.b/film"}, "/home/ala.b/film"},
        // No dot at all: the last word; a dot at the end: the word that ends with it.
        {{"films", "intro"}, "intro"},
        {{"intro."}, "intro."},
        {{"a.b", "c"}, "a.b c"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "[" + argument + "]";
        EXPECT_EQ(CommandLine::filmName(c.arguments), c.film) << shown;
    }
}

TEST(CommandLineTest, ALineWithASlashIsTheFilmsPathAsItIs)
{
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {{"/home/ala/Moje filmy/lekcja 1.avi"}, "/home/ala/Moje filmy/lekcja 1.avi"},
        {{" /media/cdrom/intro.avi\n"}, "/media/cdrom/intro.avi"},
        // Unquoted in a shell, a path with blanks comes as several arguments.
        {{"/home/ala/Moje", "filmy/a.avi"}, "/home/ala/Moje filmy/a.avi"},
        {{"filmy/a.avi"}, "filmy/a.avi"},
        {{"\xC5\xBC\xC3\xB3\xC5\x82w/\xC5\xBC.avi"}, "\xC5\xBC\xC3\xB3\xC5\x82w/\xC5\xBC.avi"},
        {{"intro.avi"}, std::nullopt},
        {{"films\\intro.avi"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::filmPath(c.arguments), c.path) << c.arguments.size();
}

}  // namespace
