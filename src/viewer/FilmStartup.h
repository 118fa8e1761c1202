#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace win {
class DriveMap;
class Registry;
}  // namespace win

namespace viewer {

// What the start-up does with the film it found.
struct StartupPlan {
    enum Action {
        saEnd,  // no film chosen: the program ends
        saMissing,  // the film is not there: ask for the disc, then end
        saPlay,  // play the film at path
        saIdle,  // the named file is there but is no film: show nothing
    };
    Action action = saEnd;
    std::string path;  // the film's host path, for saPlay and saIdle
};

// Finds the film clipshow was started for: given by its path on the command line; named
// there, below the data directory of the product's disc or else in the current directory; or
// chosen by the user when none is named.
class FilmStartup {
public:
    // Asks the user for a film; nothing when the user cancels.
    using AskForFilm = std::function<std::optional<std::string>()>;

    FilmStartup(const win::Registry& registry, const win::DriveMap& drives);

    // RegistryError when the registry's disc drive is not a number.
    StartupPlan plan(const std::vector<std::string>& arguments, const std::string& currentDirectory,
        const AskForFilm& askForFilm) const;

    // Films are told by the first letter of their file name's extension only: "clip.avi",
    // "clip.AVI" and "clip.a" all are.
    static bool isFilmName(const std::string& name);
    static bool isReadableFile(const std::string& path);

private:
    const win::Registry& registry_;
    const win::DriveMap& drives_;
};

}  // namespace viewer
