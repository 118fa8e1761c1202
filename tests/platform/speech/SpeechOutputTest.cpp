// The voice on the machine's sound output, here a sound server of the test's own: without an
// output, or with one that goes away while it speaks, the voice is not available, says why in
// Polish and tells whoever listens for the change.
#include "CiRun.h"
#include "PulseServer.h"

#include "platform/core/Faults.h"
#include "platform/sound/ResultCode.h"
#include "platform/speech/EspeakVoice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

// The server must be there before Qt Multimedia first looks for a sound device.
[[maybe_unused]] const bool soundServer = withPulseServer();

const char* const kNoSound = "Brak wyjścia dźwięku";

class SpeechOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(requirePulseServer());
        if (IsSkipped())
            return;
        // Only the output is in question here: the engine and its Polish voice must be there.
        const speech::EspeakVoice engine([](std::span<const int16_t>, int) {});
        if (engine.available())
            return;
        ASSERT_FALSE(ciRun()) << "the speech test may not be skipped where CI=true: "
                              << engine.whyNot().toStdString();
        GTEST_SKIP() << engine.whyNot().toStdString();
    }
    void TearDown() override { core::faults::clear(); }
};

TEST_F(SpeechOutputTest, WithoutASoundOutputTheVoiceSaysWhy)
{
    core::faults::arm("CreateSound", sound::kErrNoDevice);
    speech::EspeakVoice voice;
    EXPECT_FALSE(voice.available());
    EXPECT_TRUE(voice.whyNot().startsWith(QString::fromUtf8(kNoSound))) << voice.whyNot().toStdString();
    voice.say(QString::fromUtf8("Naprzód 100"));  // nothing to say it with: nothing happens
}

TEST_F(SpeechOutputTest, AnOutputGoneWhileSpeakingIsTold)
{
    speech::EspeakVoice voice;
    ASSERT_TRUE(voice.available()) << voice.whyNot().toStdString();
    EXPECT_TRUE(voice.whyNot().isEmpty());
    int changes = 0;
    voice.onChange([&] { ++changes; });

    core::faults::arm("CreateSoundBuffer", sound::kErrNoDevice);
    voice.say(QString::fromUtf8("Naprzód 100"));
    QDeadlineTimer deadline(10000);
    while (changes == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(voice.available());
    EXPECT_TRUE(voice.whyNot().startsWith(QString::fromUtf8(kNoSound))) << voice.whyNot().toStdString();
}

}  // namespace
