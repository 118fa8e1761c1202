// The sound component on a machine with a sound device: a sound server of the test's own.
#include "PulseServer.h"
#include "Raised.h"

#include "platform/core/Faults.h"
#include "scene3d/DXSound.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The server must be there before Qt Multimedia first looks for a sound device.
[[maybe_unused]] const bool soundServer = withPulseServer();

// Opens the sound component on a PulseAudio server started for the test program, and checks the
// speaker setting, the buffers and the errors raised. Armed faults make single steps of opening or
// buffer creation fail. A device that will not open leaves the component without one and raises
// nothing, while later steps raise their own values.
constexpr sound::WaveFormat kStereo16{sound::kFormatPcm, 2, 22050, 22050 * 4, 4, 16, 0};

class SoundTest : public ::testing::Test {
protected:
    // A skip or fatal failure raised in here keeps the test body from running.
    void SetUp() override { requirePulseServer(); }
    void TearDown() override { core::faults::clear(); }

    // Declared before the component, so the window passed to Create outlives it.
    QWidget window;
    TDXSound sound;
};

TEST_F(SoundTest, SpeakersStandAtTheGeometryAngle)
{
    const struct {
        SoundAngle geometry;
        uint32_t degrees;
    } cases[] = {
        {saWide_20deg, 20},
        {saMin_5deg, 5},
        {saNarrow_10deg, 10},
        {saMax_180deg, 180},
        {SoundAngle(7), 20},
    };
    for (const auto& c : cases) {
        sound.Geometry = c.geometry;
        // No Destroy comes between the rounds, so Create must also work on a component that is
        // already open.
        sound.Create(&window);
        ASSERT_NE(sound.GetDirectSound(), nullptr);
        // The angle goes in the upper 16 bits: 20 degrees gives 0x00140004.
        EXPECT_EQ(sound.GetDirectSound()->speakerConfig(), c.degrees << 16 | 4) << int(c.geometry);
        EXPECT_EQ(sound.GetDirectSound()->cooperativeLevel(), 2u);
    }
}

TEST_F(SoundTest, BuffersComeFromTheOpenDevice)
{
    sound.Create(&window);
    const core::Ref<sound::Buffer> buffer = sound.CreateBuffer(&kStereo16, 4096);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->size(), 4096u);
    EXPECT_EQ(buffer->flags(), 0xE0u);
    EXPECT_EQ(buffer->format().channelCount(), 2);

    sound.Destroy();
    EXPECT_EQ(sound.GetDirectSound(), nullptr);
    // Without a device the result is an empty reference, not an exception.
    EXPECT_FALSE(sound.CreateBuffer(&kStereo16, 4096));
    EXPECT_EQ(buffer->size(), 4096u) << "a buffer outlives the device's component";

    core::faults::arm("CreateSound", core::kErrGeneric);
    sound.Create(&window);
    EXPECT_EQ(sound.GetDirectSound(), nullptr) << "a device that will not open is no error";
}

TEST_F(SoundTest, EachFailedStepRaisesItsValue)
{
    const struct {
        const char* operation;
        Errors expected;
    } cases[] = {
        {"SetSoundCooperativeLevel", erSoundCooperativeLevel},
        {"SetSpeakerConfig", erSpeakerConfig},
    };
    for (const auto& c : cases) {
        core::faults::arm(c.operation, core::kErrGeneric);
        EXPECT_EQ(raised<Errors>([&] { sound.Create(&window); }), c.expected) << c.operation;
    }

    // This Create has to succeed although nothing cleared the last fault, so the test counts on a
    // fault being spent once it has struck.
    sound.Create(&window);
    core::faults::arm("CreateSoundBuffer", core::kErrGeneric);
    EXPECT_EQ(raised<Errors>([&] { sound.CreateBuffer(&kStereo16, 4096); }), erSoundBuffer);
    // Differs from kStereo16 in the format tag alone.
    const sound::WaveFormat compressed{2, 2, 22050, 22050 * 4, 4, 16, 0};
    EXPECT_EQ(raised<Errors>([&] { sound.CreateBuffer(&compressed, 4096); }), erSoundBuffer);
    EXPECT_EQ(raised<Errors>([&] { sound.CreateBuffer(&kStereo16, -1); }), erSoundBuffer);
}

}  // namespace
