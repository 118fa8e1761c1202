/*
 * Translates between drive-letter paths and host paths through a map from upper-case letters to
 * directories. Going to the host, a path is walked one part at a time from the letter's directory,
 * each part looked up on disk. Going back, directories are compared part by part and the deepest
 * one holding the path wins.
 */
#include "DriveMap.h"

#include <QSettings>

#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace win {
namespace fs = std::filesystem;

namespace {

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char upper(char c)
{
    // toupper is undefined for negative values, which a plain char may hold; hence the cast.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::vector<std::string> splitParts(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            // Empty parts are skipped, so leading, trailing and doubled separators make no
            // difference.
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// The entry of the directory with the given name: the exact one when it exists, otherwise the
// first whose name matches without regard to case.
std::optional<fs::path> findEntry(const fs::path& directory, const std::string& name)
{
    std::error_code error;
    // The exact name goes first, so of two entries differing only in case the one asked for wins.
    if (fs::exists(directory / name, error))
        return directory / name;
    const QString wanted = QString::fromStdString(name);
    // A directory that cannot be read sets the error and ends the search with nothing.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const QString candidate = QString::fromStdString(it->path().filename().string());
        if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
            return it->path();
    }
    return std::nullopt;
}

// Path parts of a normalised absolute path, for comparing directories part by part.
std::vector<std::string> hostParts(const std::string& path)
{
    std::error_code error;
    // Resolves symbolic links in the part of the path that exists, so two spellings of one place
    // compare equal.
    fs::path normal = fs::weakly_canonical(fs::path(path), error);
    if (error)
        normal = fs::path(path).lexically_normal();
    std::vector<std::string> parts;
    for (const fs::path& part : normal.relative_path()) {
        if (!part.empty())
            parts.push_back(part.string());
    }
    return parts;
}

}  // namespace

DriveMap::DriveMap()
    : drives_{{'Z', "/"}}
{
}

DriveMap DriveMap::fromSettings(const QString& file)
{
    DriveMap drives;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Drives"));
    for (const QString& key : settings.childKeys()) {
        // Both "D" and "D:" are accepted as keys.
        const QString letter = key.endsWith(QLatin1Char(':')) ? key.chopped(1) : key;
        // A character outside Latin-1 becomes 0 here and fails the letter test.
        if (letter.size() == 1 && isLetter(letter.at(0).toLatin1()))
            drives.map(letter.at(0).toLatin1(), settings.value(key).toString().toStdString());
    }
    return drives;
}

void DriveMap::map(char letter, const std::string& directory)
{
    if (directory.empty())
        drives_.erase(upper(letter));
    else
        drives_[upper(letter)] = directory;
}

std::optional<std::string> DriveMap::directoryOf(char letter) const
{
    const auto it = drives_.find(upper(letter));
    if (it == drives_.end())
        return std::nullopt;
    return it->second;
}

std::optional<char> DriveMap::driveOf(const std::string& hostPath) const
{
    const std::vector<std::string> path = hostParts(hostPath);
    std::optional<char> best;
    size_t bestDepth = 0;
    for (const auto& [letter, directory] : drives_) {
        const std::vector<std::string> root = hostParts(directory);
        // The size test must come first: std::equal reads as many parts from the path as the root
        // has. The root "/" has no parts and so holds every path.
        const bool holds = root.size() <= path.size() && std::equal(root.begin(), root.end(), path.begin());
        // With Z: on "/" (depth 0) and D: on "/media/cdrom" (depth 2), "/media/cdrom/a" gives D.
        // The test for an empty best lets a root of depth 0 be taken at all; the strict comparison
        // keeps the earlier letter on a tie.
        if (holds && (!best || root.size() > bestDepth)) {
            best = letter;
            bestDepth = root.size();
        }
    }
    return best;
}

std::optional<std::string> DriveMap::hostPath(const std::string& windowsPath) const
{
    if (windowsPath.size() < 2 || !isLetter(windowsPath[0]) || windowsPath[1] != ':')
        return std::nullopt;
    const std::optional<std::string> root = directoryOf(windowsPath[0]);
    if (!root)
        return std::nullopt;

    fs::path found(*root);
    // "D:" alone has no parts and gives the mapped directory without looking at the disk; "D:a" is
    // read like "D:\a", from the drive's root.
    for (const std::string& part : splitParts(windowsPath.substr(2))) {
        if (part == ".")
            continue;
        if (part == "..")
            return std::nullopt;
        const std::optional<fs::path> entry = findEntry(found, part);
        if (!entry)
            return std::nullopt;
        found = *entry;
    }
    return found.string();
}

}  // namespace win
