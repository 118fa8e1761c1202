#pragma once

#include "platform/win/UserError.h"

#include <string>

namespace media {

// A film that cannot be opened or holds no picture that can be decoded. The message says, in
// Polish, which file and what is wrong with it; the library's own reason, when there is one,
// follows on a second line.
class FilmError : public win::UserError {
public:
    using win::UserError::UserError;

    static FilmError noMemory(const std::string& path);
    static FilmError cannotOpen(const std::string& path, const std::string& reason);
    static FilmError cannotRead(const std::string& path, const std::string& reason);
    static FilmError noPictures(const std::string& path);
    static FilmError unknownPictures(const std::string& path);
    static FilmError undecodable(const std::string& path);
};

}  // namespace media
