#pragma once

#include "platform/core/Object.h"
#include "platform/sound/Buffer.h"
#include "platform/sound/ResultCode.h"
#include "platform/sound/WaveFormat.h"

#include <QAudioDevice>

#include <cstdint>

class QWidget;

namespace sound {

enum CooperativeLevel : uint32_t {
    levelNormal = 1,
    levelPriority = 2,
    levelExclusive = 3,
    levelWritePrimary = 4,
};

// A speaker configuration: the arrangement in the low byte; for stereo speakers the angle
// between them in degrees (5 to 180) may follow, shifted left 16.
enum SpeakerArrangement : uint32_t {
    speakerHeadphone = 1,
    speakerMono = 2,
    speakerQuad = 3,
    speakerStereo = 4,
    speakerSurround = 5,
    speakerFivePointOne = 6,
};

enum BufferFlags : uint32_t {
    controlFrequency = 0x20,
    controlPan = 0x40,
    controlVolume = 0x80,
};

struct BufferDescription {
    uint32_t flags;
    uint32_t bytes;  // 4 bytes up to 256 MiB
    const WaveFormat* format;
};

// The machine's default sound output. The settings a program makes for it are kept and
// answered; the output itself needs none of them here. Each setting first checks that the
// output is still there.
class Device final : public core::Object {
public:
    // kErrNoDevice when the machine has no sound output.
    static ResultCode create(Device** out);

    ResultCode setCooperativeLevel(QWidget* window, uint32_t level);
    uint32_t cooperativeLevel() const { return level_; }
    ResultCode setSpeakerConfig(uint32_t config);
    uint32_t speakerConfig() const { return speakerConfig_; }

    // A new buffer with one reference, the caller's. kErrUnsupported for a layout the output
    // cannot play.
    ResultCode createBuffer(const BufferDescription& description, Buffer** out);

private:
    explicit Device(const QAudioDevice& output);

    ResultCode checkPresent() const;

    QAudioDevice output_;
    uint32_t level_ = 0;
    uint32_t speakerConfig_ = 0;
};

}  // namespace sound
