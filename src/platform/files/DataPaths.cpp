/*
 * Resolves names to paths by probing candidate places in order and taking the first that passes.
 * Data files need only exist, while helpers must be regular files that can be executed. The
 * current directory is tried first by working(), which then falls back on shipped().
 */
#include "DataPaths.h"

#include <unistd.h>

#include <system_error>
#include <utility>

namespace files {
namespace {

bool present(const std::filesystem::path& path)
{
    // The error_code overload doesn't throw; a path that can't be examined counts as absent.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool runnable(const std::filesystem::path& path)
{
    std::error_code error;
    // Execute permission on a folder means it can be entered, so access() alone would accept
    // folders.
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

DataPaths::DataPaths(
    std::filesystem::path programDir, std::filesystem::path dataDir, std::filesystem::path helperDir)
    : programDir_(std::move(programDir))
    , dataDir_(std::move(dataDir))
    , helperDir_(std::move(helperDir))
{
}

DataPaths DataPaths::installed()
{
    // /proc/self/exe names the program itself, however it was started (a relative path, a
    // symbolic link in another folder, a search of PATH).
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // With the link unreadable the program folder is empty, and lookups become relative to the
    // current directory.
    return DataPaths(
        error ? std::filesystem::path() : program.parent_path(), DATA_FROM_PROGRAM, HELPERS_FROM_PROGRAM);
}

std::filesystem::path DataPaths::shipped(const std::string& name) const
{
    const std::filesystem::path beside = programDir_ / name;
    if (present(beside))
        return beside;
    const std::filesystem::path installed = programDir_ / dataDir_ / name;
    // Normalizing folds ".." textually: /opt/bin/../share/a becomes /opt/share/a.
    return present(installed) ? installed.lexically_normal() : beside;
}

std::filesystem::path DataPaths::working(const std::string& name) const
{
    if (present(name))
        return name;
    const std::filesystem::path installed = shipped(name);
    // shipped() returns a path even when it found nothing, so its answer is probed again.
    return present(installed) ? installed : std::filesystem::path(name);
}

std::filesystem::path DataPaths::helper(const std::string& name) const
{
    const std::filesystem::path beside = programDir_ / name;
    if (runnable(beside))
        return beside;
    const std::filesystem::path installed = (programDir_ / helperDir_ / name).lexically_normal();
    return runnable(installed) ? installed : std::filesystem::path();
}

}  // namespace files
