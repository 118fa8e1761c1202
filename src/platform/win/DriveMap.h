#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace win {

// Drive letters as Wine gives them: each letter stands for a directory, Z: for "/" unless the
// settings say otherwise. Names below a drive are matched without regard to case, as on the
// file systems the letters come from.
class DriveMap {
public:
    DriveMap();

    // The default map with the [Drives] section of the INI file laid over it; a line "D=/media/cdrom"
    // maps D:, a line "Z=" with no directory removes Z:.
    static DriveMap fromSettings(const QString& file);

    // An empty directory removes the letter. Letters are taken without regard to case.
    void map(char letter, const std::string& directory);
    std::optional<std::string> directoryOf(char letter) const;

    // The letter whose directory holds the given absolute host path, the deepest such directory
    // when several do (ties go to the earlier letter); nothing when none does.
    std::optional<char> driveOf(const std::string& hostPath) const;

    // The host path of the existing file or directory that a path like "D:\Varimo\intro.avi"
    // names ("/" works as a separator too). Nothing when the path has no drive letter, the
    // letter is not mapped, a part does not exist, or a part is "..": a path never climbs out
    // of the place it names.
    std::optional<std::string> hostPath(const std::string& windowsPath) const;

private:
    std::map<char, std::string> drives_;  // upper-case letter -> directory
};

}  // namespace win
