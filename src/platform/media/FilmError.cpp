/*
 * Builds the Polish text of each film error, with the path set between quotation marks. The
 * functions hand the error back as a value, so throwing it is up to the caller.
 */
#include "FilmError.h"

namespace media {
namespace {

std::string quoted(const std::string& path)
{
    return "„" + path + "”";
}

}  // namespace

FilmError FilmError::noMemory(const std::string& path)
{
    return FilmError("Za mało pamięci, by otworzyć film " + quoted(path) + ".");
}

FilmError FilmError::cannotOpen(const std::string& path, const std::string& reason)
{
    // The reason is added as it comes, so an empty one would leave the message ending in a line
    // break.
    return FilmError("Nie można otworzyć filmu " + quoted(path) + ".\n" + reason);
}

FilmError FilmError::cannotRead(const std::string& path, const std::string& reason)
{
    return FilmError("Nie można odczytać filmu " + quoted(path) + ".\n" + reason);
}

FilmError FilmError::noPictures(const std::string& path)
{
    return FilmError("Plik " + quoted(path) + " nie zawiera obrazów filmu.");
}

FilmError FilmError::unknownPictures(const std::string& path)
{
    return FilmError(
        "Obrazy filmu " + quoted(path) + " są zapisane w sposób, którego ten odtwarzacz nie zna.");
}

FilmError FilmError::undecodable(const std::string& path)
{
    return FilmError("Nie udało się odczytać żadnego obrazu filmu " + quoted(path) + ".");
}

}  // namespace media
