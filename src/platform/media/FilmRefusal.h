#pragma once

#include "platform/files/Result.h"

#include <string>

namespace media::filmRefusal {

// Why a film could not be played or written. The message says, in Polish, which file and what is wrong with
// it; the reason is FFmpeg's own words for it (or ours, where FFmpeg gave none).
files::Refusal noMemory(const std::string& path);
files::Refusal cannotOpen(const std::string& path, const std::string& reason);
files::Refusal cannotRead(const std::string& path, const std::string& reason);
files::Refusal noPictures(const std::string& path, const std::string& reason);
files::Refusal unknownPictures(const std::string& path, const std::string& reason);
files::Refusal undecodable(const std::string& path, const std::string& reason);
files::Refusal cannotWrite(const std::string& path, const std::string& reason);

}  // namespace media::filmRefusal
