/*
 * Starts from the current directory's drive and lets a number in the registry override it.
 */
#include "DiskDrive.h"

#include "platform/win/DriveMap.h"
#include "platform/win/Registry.h"

namespace viewer {

std::string DiskDrive::find(
    const win::Registry& registry, const win::DriveMap& drives, const std::string& currentDirectory)
{
    std::string drive;
    if (const std::optional<char> letter = drives.driveOf(currentDirectory))
        drive = std::string(1, *letter);
    if (const std::optional<uint32_t> disk = registry.readInteger("SOFTWARE\\Tamdor\\Varimo", "Disk")) {
        // Only the low byte is the letter's character code.
        const char letter = static_cast<char>(*disk & 0xFF);
        // A zero low byte clears even the directory's letter: 0x144 gives "D", 0x100 gives an
        // empty drive.
        drive = letter == '\0' ? std::string() : std::string(1, letter);
    }
    return drive;
}

}  // namespace viewer
