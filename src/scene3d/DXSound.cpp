/*
 * Opens the sound device and makes buffers on it; the held device reference also tells whether
 * there is sound at all. Create fills it, CreateBuffer returns null while it is empty, and Destroy
 * empties it. A device that cannot be opened leaves it empty without an error, but a failure on an
 * opened device is thrown as an Errors value.
 */
#include "DXSound.h"

#include "platform/win/FloatingPoint.h"

namespace {

uint32_t SpeakerDegrees(SoundAngle angle)
{
    switch (angle) {
    case saMin_5deg:
        return 5;
    case saNarrow_10deg:
        return 10;
    case saMax_180deg:
        return 180;
    case saWide_20deg:
        break;
    }
    return 20;  // also for a stored value outside the list
}

}  // namespace

TDXSound::TDXSound()
{
    win::maskFloatingPointExceptions();
}

void TDXSound::Create(QWidget* window)
{
    FDirectSound.reset();
    sound::Device* made = nullptr;
    if (sound::Device::create(&made) != sound::kOk)
        return;
    FDirectSound = core::Ref<sound::Device>(made);
    if (FDirectSound->setCooperativeLevel(window, sound::levelPriority) != sound::kOk)
        throw erSoundCooperativeLevel;
    // The angle goes in the upper 16 bits above the speaker layout: 20 degrees gives 20 << 16 =
    // 0x140000.
    if (FDirectSound->setSpeakerConfig(SpeakerDegrees(Geometry) << 16 | sound::speakerStereo) != sound::kOk)
        throw erSpeakerConfig;
}

void TDXSound::Destroy()
{
    FDirectSound.reset();
}

core::Ref<sound::Buffer> TDXSound::CreateBuffer(const sound::WaveFormat* format, int bytes)
{
    if (!FDirectSound)
        return {};
    const sound::BufferDescription description{
        sound::controlFrequency | sound::controlPan | sound::controlVolume, static_cast<uint32_t>(bytes),
        format};
    sound::Buffer* made = nullptr;
    if (FDirectSound->createBuffer(description, &made) != sound::kOk)
        throw erSoundBuffer;
    return core::Ref<sound::Buffer>(made);
}
