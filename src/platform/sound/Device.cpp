/*
 * Opens the default sound output and makes buffers for it. The setters and createBuffer reject bad
 * arguments first, then check that the output is still listed, then ask core::faults::check, and
 * only after that store or allocate. A refused call therefore leaves the level and speaker
 * configuration as they were.
 */
#include "Device.h"

#include "platform/core/Faults.h"
#include "platform/sound/Log.h"

#include <QMediaDevices>

namespace sound {
namespace {

constexpr uint32_t kMinBufferBytes = 4;
// 268,435,455 bytes, one less than 256 MiB; a buffer of exactly this size is still accepted.
constexpr uint32_t kMaxBufferBytes = 0x0FFFFFFF;

bool validSpeakerConfig(uint32_t config)
{
    const uint32_t arrangement = config & 0xFF;
    const uint32_t degrees = config >> 16;
    // Bits 8 to 15 belong to neither field and must be zero.
    if (arrangement < speakerHeadphone || arrangement > speakerFivePointOne || (config & 0xFF00))
        return false;
    // A zero angle means none was given. 0x00140004 is stereo at 20 degrees and passes; 0x00140003
    // puts the same angle on quad and fails.
    return degrees == 0 || (arrangement == speakerStereo && degrees >= 5 && degrees <= 180);
}

}  // namespace

Device::Device(const QAudioDevice& output)
    : output_(output)
{
}

ResultCode Device::create(Device** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("CreateSound"))
        return r;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        qCInfo(lcSound) << "no sound output device";
        return refused(kErrNoDevice);
    }
    qCInfo(lcSound) << "sound goes to" << output.description();
    *out = new Device(output);
    return kOk;
}

ResultCode Device::checkPresent() const
{
    // The list is asked for afresh on each call, so an output unplugged since create() is noticed
    // here.
    return QMediaDevices::audioOutputs().contains(output_) ? kOk : refused(kErrNoDevice);
}

ResultCode Device::setCooperativeLevel(QWidget* window, uint32_t level)
{
    if (!window || level < levelNormal || level > levelWritePrimary)
        return refused(kErrInvalidParam);
    if (const ResultCode r = checkPresent())
        return r;
    if (const ResultCode r = core::faults::check("SetSoundCooperativeLevel"))
        return r;
    level_ = level;
    return kOk;
}

ResultCode Device::setSpeakerConfig(uint32_t config)
{
    if (!validSpeakerConfig(config))
        return refused(kErrInvalidParam);
    if (const ResultCode r = checkPresent())
        return r;
    if (const ResultCode r = core::faults::check("SetSpeakerConfig"))
        return r;
    speakerConfig_ = config;
    return kOk;
}

// The out pointer is cleared before any check, so every failure leaves the caller with null.
ResultCode Device::createBuffer(const BufferDescription& description, Buffer** out)
{
    *out = nullptr;
    if (!description.format || description.bytes < kMinBufferBytes || description.bytes > kMaxBufferBytes)
        return refused(kErrInvalidParam);
    const std::optional<QAudioFormat> format = audioFormatOf(*description.format);
    if (!format || !output_.isFormatSupported(*format)) {
        qCInfo(lcSound) << "sound buffer refused: the device takes no" << description.format->samplesPerSec
                        << "Hz," << description.format->channels << "channel,"
                        << description.format->bitsPerSample << "bit sound";
        return refused(kErrUnsupported);
    }
    if (const ResultCode r = checkPresent())
        return r;
    if (const ResultCode r = core::faults::check("CreateSoundBuffer"))
        return r;
    *out = new Buffer(output_, *format, description.flags, description.bytes);
    return kOk;
}

}  // namespace sound
