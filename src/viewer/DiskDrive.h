#pragma once

#include <string>

namespace win {
class DriveMap;
class Registry;
}  // namespace win

namespace viewer {

// The drive of the product's disc: the one the installation left in the registry, or else the
// drive of the current directory.
class DiskDrive {
public:
    // One letter, or empty when the drive is unknown (the registry's value has a zero low byte,
    // or no drive holds the current directory). RegistryError when the registry's value is not
    // a number.
    static std::string find(
        const win::Registry& registry, const win::DriveMap& drives, const std::string& currentDirectory);
};

}  // namespace viewer
