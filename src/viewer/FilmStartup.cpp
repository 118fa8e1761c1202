#include "FilmStartup.h"

#include "CommandLine.h"
#include "DiskDrive.h"

#include "platform/win/DriveMap.h"

#include <filesystem>
#include <fstream>

namespace viewer {

FilmStartup::FilmStartup(const win::Registry& registry, const win::DriveMap& drives)
    : registry_(registry)
    , drives_(drives)
{
}

StartupPlan FilmStartup::plan(const std::vector<std::string>& arguments, const std::string& currentDirectory,
    const AskForFilm& askForFilm) const
{
    const std::string drive = DiskDrive::find(registry_, drives_, currentDirectory);

    std::string name;
    std::string path;
    if (const std::optional<std::string> given = CommandLine::filmPath(arguments)) {
        name = *given;
        path = (std::filesystem::path(currentDirectory) / *given).string();
    } else if (const std::optional<std::string> named = CommandLine::filmName(arguments)) {
        name = *named;
        path = drives_.hostPath(drive + ":\\Varimo\\Data\\" + name).value_or(std::string());
        // A film copied off the disc is played where the user started the program.
        if (path.empty() || !isReadableFile(path))
            path = (std::filesystem::path(currentDirectory) / name).string();
    } else {
        const std::optional<std::string> chosen = askForFilm();
        if (!chosen)
            return {StartupPlan::saEnd, {}};
        name = *chosen;
        path = *chosen;
    }

    if (path.empty() || !isReadableFile(path))
        return {StartupPlan::saMissing, {}};
    return {isFilmName(name) ? StartupPlan::saPlay : StartupPlan::saIdle, path};
}

bool FilmStartup::isFilmName(const std::string& name)
{
    // A dot in a folder's name says nothing of the file.
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    if (slash != std::string::npos && (dot == std::string::npos || dot < slash))
        return false;
    return dot != std::string::npos && dot + 1 < name.size()
        && (name[dot + 1] == 'a' || name[dot + 1] == 'A');
}

bool FilmStartup::isReadableFile(const std::string& path)
{
    // Only a plain file counts: a directory cannot be opened as a film, and opening a pipe
    // would wait for a writer.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    return std::ifstream(path, std::ios::binary).is_open();
}

}  // namespace viewer
