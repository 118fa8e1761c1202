#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace win {

// The current user's registry, read only, kept in an INI file. A key is a section named by its
// path with "/" or "\" between the parts, a value a line in it:
//
//     [SOFTWARE/Tamdor/Varimo]
//     Disk=68
//
// Key parts and value names are matched without regard to case, as the registry does.
class Registry {
public:
    explicit Registry(QString file);

    // The value as a 32-bit integer (a negative one as its two's complement). Nothing when the
    // key or the value does not exist; RegistryError when the value is not a whole number that
    // fits in 32 bits.
    std::optional<uint32_t> readInteger(const std::string& key, const std::string& name) const;

private:
    QString file_;
};

}  // namespace win
