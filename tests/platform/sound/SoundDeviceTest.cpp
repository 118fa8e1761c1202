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

// The fields have to agree: 2 channels of 16 bits make a block of 4 bytes, and 22050 blocks a
// second make the byte rate.
constexpr sound::WaveFormat kStereo16{sound::kFormatPcm, 2, 22050, 22050 * 4, 4, 16, 0};

class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure or a skip inside a helper ends just the helper. The macro passes the
        // failure on, and IsSkipped() below stops the set-up after a skip.
        ASSERT_NO_FATAL_FAILURE(requirePulseServer());
        if (IsSkipped())
            return;
        sound::Device* made = nullptr;
        ASSERT_EQ(sound::Device::create(&made), sound::kOk);
        device = core::Ref<sound::Device>(made);
    }
    // A test that ends early may leave a fault armed, which would then hit the next test's set-up.
    void TearDown() override { core::faults::clear(); }

    // Creates a buffer and returns the result code. The local Ref takes over the new reference, so
    // without an out parameter the buffer is released on return; after a refusal the caller's Ref
    // is empty.
    sound::ResultCode makeBuffer(
        const sound::WaveFormat* format, uint32_t bytes, core::Ref<sound::Buffer>* out = nullptr)
    {
        sound::Buffer* made = nullptr;
        const sound::ResultCode r = device->createBuffer({sound::controlVolume, bytes, format}, &made);
        core::Ref<sound::Buffer> buffer(made);
        if (out)
            *out = buffer;
        return r;
    }

    // Declared before the device so that it is destroyed after the device's Ref.
    QWidget window;
    core::Ref<sound::Device> device;
};

TEST_F(SoundDeviceTest, KeepsTheSettingsItTakes)
{
    EXPECT_EQ(device->setCooperativeLevel(nullptr, sound::levelPriority), sound::kErrInvalidParam);
    EXPECT_EQ(device->setCooperativeLevel(&window, 0), sound::kErrInvalidParam);
    EXPECT_EQ(device->setCooperativeLevel(&window, 5), sound::kErrInvalidParam);
    EXPECT_EQ(device->setCooperativeLevel(&window, sound::levelPriority), sound::kOk);
    EXPECT_EQ(device->cooperativeLevel(), sound::levelPriority);

    // The low bits choose the layout and the bits from 16 up carry a number that stereo accepts
    // from 5 to 180: 4 and 181 are refused. Mono with such a number, a stray bit in between
    // (0x100) and the layouts 0 and 7 are refused too.
    const struct {
        uint32_t config;
        sound::ResultCode expected;
    } configs[] = {
        {sound::speakerStereo, sound::kOk},
        {5u << 16 | sound::speakerStereo, sound::kOk},
        {180u << 16 | sound::speakerStereo, sound::kOk},
        {sound::speakerFivePointOne, sound::kOk},
        {4u << 16 | sound::speakerStereo, sound::kErrInvalidParam},
        {181u << 16 | sound::speakerStereo, sound::kErrInvalidParam},
        {20u << 16 | sound::speakerMono, sound::kErrInvalidParam},
        {0x100 | sound::speakerStereo, sound::kErrInvalidParam},
        {0, sound::kErrInvalidParam},
        {7, sound::kErrInvalidParam},
    };
    for (const auto& c : configs) {
        EXPECT_EQ(device->setSpeakerConfig(c.config), c.expected) << std::hex << c.config;
        if (c.expected == sound::kOk) {
            EXPECT_EQ(device->speakerConfig(), c.config);
        }
    }
    // The last accepted entry was five point one, and six refusals followed it.
    EXPECT_EQ(device->speakerConfig(), sound::speakerFivePointOne) << "refused settings change nothing";
    EXPECT_EQ(win::lastError(), static_cast<uint32_t>(sound::kErrInvalidParam));
}

TEST_F(SoundDeviceTest, BuffersTakePlainPcmOfSensibleSize)
{
    const sound::WaveFormat mono8{sound::kFormatPcm, 1, 11025, 11025, 1, 8, 0};
    const sound::WaveFormat compressed{2, 2, 22050, 22050 * 4, 4, 16, 0};
    // Each bad format breaks one rule. Here the block should be 2 * 2 = 4 bytes but says 2; the
    // next one's byte rate lacks the factor 4; the last agrees with itself but has 24-bit samples.
    const sound::WaveFormat badBlock{sound::kFormatPcm, 2, 22050, 22050 * 4, 2, 16, 0};
    const sound::WaveFormat badRate{sound::kFormatPcm, 2, 22050, 22050, 4, 16, 0};
    const sound::WaveFormat bits24{sound::kFormatPcm, 1, 22050, 22050 * 3, 3, 24, 0};
    const struct {
        const sound::WaveFormat* format;
        uint32_t bytes;
        sound::ResultCode expected;
    } cases[] = {
        {&kStereo16, 4096, sound::kOk},
        {&mono8, 4, sound::kOk},
        {&mono8, 3, sound::kErrInvalidParam},
        {&mono8, 0x10000000, sound::kErrInvalidParam},
        {nullptr, 4096, sound::kErrInvalidParam},
        {&compressed, 4096, sound::kErrUnsupported},
        {&badBlock, 4096, sound::kErrUnsupported},
        {&badRate, 4096, sound::kErrUnsupported},
        {&bits24, 4096, sound::kErrUnsupported},
    };
    for (const auto& c : cases) {
        core::Ref<sound::Buffer> buffer;
        EXPECT_EQ(makeBuffer(c.format, c.bytes, &buffer), c.expected) << c.bytes;
        EXPECT_EQ(bool(buffer), c.expected == sound::kOk);
    }

    core::Ref<sound::Buffer> buffer;
    ASSERT_EQ(makeBuffer(&mono8, 64, &buffer), sound::kOk);
    EXPECT_EQ(buffer->size(), 64u);
    EXPECT_EQ(buffer->flags(), sound::controlVolume);
    EXPECT_EQ(buffer->format().sampleFormat(), QAudioFormat::UInt8);
    EXPECT_EQ(buffer->format().sampleRate(), 11025);
    const uint8_t sample = 1;
    EXPECT_EQ(buffer->write(64, &sample, 1), sound::kErrInvalidParam);
    // Offset plus length decides: 60 + 5 = 65 passes the end of 64 bytes, while 63 + 1 below just
    // fits.
    EXPECT_EQ(buffer->write(60, &sample, 5), sound::kErrInvalidParam);
    EXPECT_EQ(buffer->write(63, &sample, 1), sound::kOk);
}

TEST_F(SoundDeviceTest, BufferPlaysToItsEnd)
{
    // A quarter of a second of a 440 Hz tone.
    std::vector<int16_t> tone(22050 / 4 * 2);
    // Samples alternate between the two channels, so i / 2 is the frame number and both channels
    // get the same value. The 22050 / 4 = 5512 frames last almost 250 ms.
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * double(i / 2) / 22050));
    const auto bytes = static_cast<uint32_t>(tone.size() * sizeof(int16_t));
    core::Ref<sound::Buffer> buffer;
    ASSERT_EQ(makeBuffer(&kStereo16, bytes, &buffer), sound::kOk);
    ASSERT_EQ(buffer->write(0, tone.data(), bytes), sound::kOk);

    ASSERT_EQ(buffer->play(), sound::kOk);
    // Playing starts and ends while events run, so the test waits in an event loop instead of
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return buffer->isPlaying(); }, 2000));
    QElapsedTimer played;
    played.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !buffer->isPlaying(); }, 5000));
    // The clock starts when playing is noticed, which may be late, so the limit stays well below
    // the 250 ms of tone.
    EXPECT_GE(played.elapsed(), 150) << "stopped before the sound was out";

    ASSERT_EQ(buffer->play(), sound::kOk);
    EXPECT_TRUE(QTest::qWaitFor([&] { return buffer->isPlaying(); }, 2000));
    EXPECT_EQ(buffer->stop(), sound::kOk);
    // Checked without waiting: stop() has to take effect before it returns.
    EXPECT_FALSE(buffer->isPlaying());
}

TEST_F(SoundDeviceTest, FaultsAreRecorded)
{
    const struct {
        const char* operation;
        std::function<sound::ResultCode()> call;
    } cases[] = {
        {"CreateSound",
            [] {
                sound::Device* d = nullptr;
                return sound::Device::create(&d);
            }},
        {"SetSoundCooperativeLevel",
            [&] { return device->setCooperativeLevel(&window, sound::levelPriority); }},
        {"SetSpeakerConfig", [&] { return device->setSpeakerConfig(sound::speakerStereo); }},
        {"CreateSoundBuffer", [&] { return makeBuffer(&kStereo16, 4096); }},
    };
    for (const auto& c : cases) {
        // Armed without a count, the fault hits the next call of that operation.
        core::faults::arm(c.operation, sound::kErrGeneric);
        EXPECT_EQ(c.call(), sound::kErrGeneric) << c.operation;
        EXPECT_EQ(win::lastError(), static_cast<uint32_t>(sound::kErrGeneric));
        // Clears the record, so the next case cannot pass on the error this one left.
        win::setLastError(0);
    }
}

}  // namespace
