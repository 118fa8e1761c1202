#pragma once

#include "platform/files/Result.h"
#include "workspace/challenges/Challenge.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// The challenge file "<name>.zadanie" (docs/challenge-format.md), all fields little-endian:
//   header    magic "OZE3DZAD", u32 version, u32 payload length, u32 CRC-32 of the payload
//   payload   the title, the goal and the teacher's note, each a u16 length and UTF-8; the start
//             as a notebook's turtle record; u32 action count, then the target's actions as a
//             notebook keeps them
// Read checks everything TChallenge::Valid() promises, so a challenge read is one a teacher could
// have made. Refusals carry a Polish message; Load logs each in "oze.workspace.challenges". Any
// thread; two saves of one path at once are not kept apart, but each lands whole.
class TChallengeFile {
public:
    static constexpr char kMagic[9] = "OZE3DZAD";
    static constexpr uint32_t kVersion = 1;
    static constexpr int kHeaderSize = 20;
    // Room for the largest target of the plain presses many times over; a background picture in
    // the target takes 64 KiB, so some 120 of them fit.
    static constexpr int kMaxFileSize = 8 << 20;
    static constexpr const char* kSuffix = ".zadanie";

    static files::Result<TChallenge> Read(std::span<const uint8_t> bytes);
    // Empty for a challenge Read would refuse: not Valid(), or past kMaxFileSize.
    static std::vector<uint8_t> Write(const TChallenge& challenge);

    static files::Result<TChallenge> Load(const QString& path);
    // Creates the folder when missing; the file is replaced only once the new one is whole on
    // the disk, so a crash or a full disk leaves the last good one in place.
    static files::Result<void> Save(const QString& path, const TChallenge& challenge);
};
