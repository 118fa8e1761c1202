#include "CiRun.h"

#include "platform/speech/EspeakVoice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Spoken {
    std::vector<int16_t> samples;
    int sampleRate = 0;
};

class EspeakVoiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (voice.available())
            return;
        // Without the engine's data the test has nothing to listen to; in CI that hides the check.
        ASSERT_FALSE(ciRun()) << "the speech test may not be skipped where CI=true: "
                              << voice.whyNot().toStdString();
        GTEST_SKIP() << voice.whyNot().toStdString();
    }

    // Waits for the first sound to come out, then a little longer for any that should not.
    void listen()
    {
        QDeadlineTimer deadline(10000);
        while (spoken.empty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QDeadlineTimer settle(300);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    std::vector<Spoken> spoken;
    speech::EspeakVoice voice{[this](std::span<const int16_t> samples, int sampleRate) {
        spoken.push_back({{samples.begin(), samples.end()}, sampleRate});
    }};
};

int Loudest(const std::vector<int16_t>& samples)
{
    int loudest = 0;
    for (const int16_t sample : samples)
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    return loudest;
}

constexpr const char* kLong = "Żółw idzie naprzód sto kroków, potem obraca się w prawo i rysuje duże koło "
                              "zielonym pisakiem, a na końcu wraca na środek kartki.";

TEST_F(EspeakVoiceTest, PolishTextComesOutAsSound)
{
    voice.say(QString::fromUtf8("Naprzód 100"));
    listen();
    ASSERT_EQ(spoken.size(), 1u);
    const Spoken& said = spoken.front();
    ASSERT_GT(said.sampleRate, 8000);
    // Speech of a few words: between a quarter and several seconds, and loud.
    EXPECT_GT(said.samples.size(), static_cast<size_t>(said.sampleRate / 4));
    EXPECT_LT(said.samples.size(), static_cast<size_t>(said.sampleRate * 5));
    EXPECT_GT(Loudest(said.samples), 2000);
}

TEST_F(EspeakVoiceTest, NewTextCutsOffTheOneBeingSaid)
{
    voice.say(QString::fromUtf8(kLong));
    listen();
    ASSERT_EQ(spoken.size(), 1u);
    const size_t whole = spoken.front().samples.size();
    spoken.clear();

    voice.say(QString::fromUtf8(kLong));
    voice.say(QString::fromUtf8("Wróć"));
    listen();
    ASSERT_EQ(spoken.size(), 1u) << "the older text came out too";
    EXPECT_LT(spoken.front().samples.size(), whole / 4);
    EXPECT_GT(Loudest(spoken.front().samples), 2000);

    // A voice that goes while it speaks waits for nothing and leaves nothing to come.
    voice.say(QString::fromUtf8(kLong));
}

TEST_F(EspeakVoiceTest, EmptyTextIsSilence)
{
    voice.say(QString());
    listen();
    for (const Spoken& said : spoken)
        EXPECT_EQ(Loudest(said.samples), 0);
}

}  // namespace
