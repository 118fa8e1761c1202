// The default sound output, here a sound server of the test's own with one silent sink.
#include "PulseServer.h"

#include "platform/core/Faults.h"
#include "platform/sound/Device.h"
#include "platform/win/LastError.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The server must be there before Qt Multimedia first looks for a sound device.
[[maybe_unused]] const bool soundServer = withPulseServer();

constexpr sound::WaveFormat stereo16{sound::formatPcm, 2, 22050, 22050 * 4, 4, 16, 0};

class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(requirePulseServer());
        if (IsSkipped())
            return;
        sound::Device* made = nullptr;
        ASSERT_EQ(sound::Device::create(&made), sound::ok);
        device = core::Ref<sound::Device>(made);
    }
    void TearDown() override { core::faults::clear(); }

    sound::Result makeBuffer(
        const sound::WaveFormat* format, uint32_t bytes, core::Ref<sound::Buffer>* out = nullptr)
    {
        sound::Buffer* made = nullptr;
        const sound::Result r = device->createBuffer({sound::controlVolume, bytes, format}, &made);
        core::Ref<sound::Buffer> buffer(made);
        if (out)
            *out = buffer;
        return r;
    }

    QWidget window;
    core::Ref<sound::Device> device;
};

TEST_F(SoundDeviceTest, KeepsTheSettingsItTakes)
{
    EXPECT_EQ(device->setCooperativeLevel(nullptr, sound::levelPriority), sound::errInvalidParam);
    EXPECT_EQ(device->setCooperativeLevel(&window, 0), sound::errInvalidParam);
    EXPECT_EQ(device->setCooperativeLevel(&window, 5), sound::errInvalidParam);
    EXPECT_EQ(device->setCooperativeLevel(&window, sound::levelPriority), sound::ok);
    EXPECT_EQ(device->cooperativeLevel(), sound::levelPriority);

    const struct {
        uint32_t config;
        sound::Result expected;
    } configs[] = {
        {sound::speakerStereo, sound::ok},
        {5u << 16 | sound::speakerStereo, sound::ok},
        {180u << 16 | sound::speakerStereo, sound::ok},
        {sound::speakerFivePointOne, sound::ok},
        {4u << 16 | sound::speakerStereo, sound::errInvalidParam},
        {181u << 16 | sound::speakerStereo, sound::errInvalidParam},
        {20u << 16 | sound::speakerMono, sound::errInvalidParam},
        {0x100 | sound::speakerStereo, sound::errInvalidParam},
        {0, sound::errInvalidParam},
        {7, sound::errInvalidParam},
    };
    for (const auto& c : configs) {
        EXPECT_EQ(device->setSpeakerConfig(c.config), c.expected) << std::hex << c.config;
        if (c.expected == sound::ok) {
            EXPECT_EQ(device->speakerConfig(), c.config);
        }
    }
    EXPECT_EQ(device->speakerConfig(), sound::speakerFivePointOne) << "refused settings change nothing";
    EXPECT_EQ(win::lastError(), static_cast<uint32_t>(sound::errInvalidParam));
}

TEST_F(SoundDeviceTest, BuffersTakePlainPcmOfSensibleSize)
{
    const sound::WaveFormat mono8{sound::formatPcm, 1, 11025, 11025, 1, 8, 0};
    const sound::WaveFormat compressed{2, 2, 22050, 22050 * 4, 4, 16, 0};
    const sound::WaveFormat badBlock{sound::formatPcm, 2, 22050, 22050 * 4, 2, 16, 0};
    const sound::WaveFormat badRate{sound::formatPcm, 2, 22050, 22050, 4, 16, 0};
    const sound::WaveFormat bits24{sound::formatPcm, 1, 22050, 22050 * 3, 3, 24, 0};
    const struct {
        const sound::WaveFormat* format;
        uint32_t bytes;
        sound::Result expected;
    } cases[] = {
        {&stereo16, 4096, sound::ok},
        {&mono8, 4, sound::ok},
        {&mono8, 3, sound::errInvalidParam},
        {&mono8, 0x10000000, sound::errInvalidParam},
        {nullptr, 4096, sound::errInvalidParam},
        {&compressed, 4096, sound::errUnsupported},
        {&badBlock, 4096, sound::errUnsupported},
        {&badRate, 4096, sound::errUnsupported},
        {&bits24, 4096, sound::errUnsupported},
    };
    for (const auto& c : cases) {
        core::Ref<sound::Buffer> buffer;
        EXPECT_EQ(makeBuffer(c.format, c.bytes, &buffer), c.expected) << c.bytes;
        EXPECT_EQ(bool(buffer), c.expected == sound::ok);
    }

    core::Ref<sound::Buffer> buffer;
    ASSERT_EQ(makeBuffer(&mono8, 64, &buffer), sound::ok);
    EXPECT_EQ(buffer->size(), 64u);
    EXPECT_EQ(buffer->flags(), sound::controlVolume);
    EXPECT_EQ(buffer->format().sampleFormat(), QAudioFormat::UInt8);
    EXPECT_EQ(buffer->format().sampleRate(), 11025);
    const uint8_t sample = 1;
    EXPECT_EQ(buffer->write(64, &sample, 1), sound::errInvalidParam);
    EXPECT_EQ(buffer->write(60, &sample, 5), sound::errInvalidParam);
    EXPECT_EQ(buffer->write(63, &sample, 1), sound::ok);
}

TEST_F(SoundDeviceTest, BufferPlaysToItsEnd)
{
    // A quarter of a second of a 440 Hz tone.
    std::vector<int16_t> tone(22050 / 4 * 2);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * double(i / 2) / 22050));
    const auto bytes = static_cast<uint32_t>(tone.size() * sizeof(int16_t));
    core::Ref<sound::Buffer> buffer;
    ASSERT_EQ(makeBuffer(&stereo16, bytes, &buffer), sound::ok);
    ASSERT_EQ(buffer->write(0, tone.data(), bytes), sound::ok);

    ASSERT_EQ(buffer->play(), sound::ok);
    EXPECT_TRUE(QTest::qWaitFor([&] { return buffer->isPlaying(); }, 2000));
    QElapsedTimer played;
    played.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !buffer->isPlaying(); }, 5000));
    EXPECT_GE(played.elapsed(), 150) << "stopped before the sound was out";

    ASSERT_EQ(buffer->play(), sound::ok);
    EXPECT_TRUE(QTest::qWaitFor([&] { return buffer->isPlaying(); }, 2000));
    EXPECT_EQ(buffer->stop(), sound::ok);
    EXPECT_FALSE(buffer->isPlaying());
}

TEST_F(SoundDeviceTest, FaultsAreRecorded)
{
    const struct {
        const char* operation;
        std::function<sound::Result()> call;
    } cases[] = {
        {"CreateSound",
            [] {
                sound::Device* d = nullptr;
                return sound::Device::create(&d);
            }},
        {"SetSoundCooperativeLevel",
            [&] { return device->setCooperativeLevel(&window, sound::levelPriority); }},
        {"SetSpeakerConfig", [&] { return device->setSpeakerConfig(sound::speakerStereo); }},
        {"CreateSoundBuffer", [&] { return makeBuffer(&stereo16, 4096); }},
    };
    for (const auto& c : cases) {
        core::faults::arm(c.operation, sound::errGeneric);
        EXPECT_EQ(c.call(), sound::errGeneric) << c.operation;
        EXPECT_EQ(win::lastError(), static_cast<uint32_t>(sound::errGeneric));
        win::setLastError(0);
    }
}

}  // namespace
