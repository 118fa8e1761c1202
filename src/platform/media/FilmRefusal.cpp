/*
 * Words the refusals for films that cannot be played or written. Each function puts the quoted
 * path into a Polish sentence and passes it with the technical reason to one helper, which keeps
 * the two texts apart.
 */
#include "FilmRefusal.h"

namespace media::filmRefusal {
namespace {

// QString::fromStdString reads UTF-8, so the path and the reason must come in that encoding; other
// bytes would turn into replacement characters.
files::Refusal refused(const std::string& message, const std::string& reason)
{
    return {QString::fromStdString(message), QString::fromStdString(reason)};
}

std::string quoted(const std::string& path)
{
    return "„" + path + "”";
}

}  // namespace

files::Refusal noMemory(const std::string& path)
{
    // The reason is a fixed text because avformat_alloc_context reports failure by a null pointer,
    // without an error code to translate.
    return refused(
        "Za mało pamięci, by otworzyć film " + quoted(path) + ".", "avformat_alloc_context failed");
}

files::Refusal cannotOpen(const std::string& path, const std::string& reason)
{
    return refused("Nie można otworzyć filmu " + quoted(path) + ".", reason);
}

files::Refusal cannotRead(const std::string& path, const std::string& reason)
{
    return refused("Nie można odczytać filmu " + quoted(path) + ".", reason);
}

files::Refusal noPictures(const std::string& path, const std::string& reason)
{
    return refused("Plik " + quoted(path) + " nie zawiera obrazów filmu.", reason);
}

files::Refusal unknownPictures(const std::string& path, const std::string& reason)
{
    return refused(
        "Obrazy filmu " + quoted(path) + " są zapisane w sposób, którego ten odtwarzacz nie zna.", reason);
}

files::Refusal undecodable(const std::string& path, const std::string& reason)
{
    return refused("Nie udało się odczytać żadnego obrazu filmu " + quoted(path) + ".", reason);
}

files::Refusal cannotWrite(const std::string& path, const std::string& reason)
{
    return refused("Nie udało się zapisać filmu " + quoted(path) + ".", reason);
}

}  // namespace media::filmRefusal
