// The engine where its data is missing (ESPEAK_DATA_PATH names an empty folder) or holds no Polish
// voice (a folder with the engine's phonemes and nothing else): the voice says why in Polish and
// stays silent. The library keeps one state for the process, so each case is a program of its own.
#include "platform/speech/EspeakVoice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(EspeakVoiceMissing, SaysWhyAndStaysSilent)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
#ifdef NO_POLISH
    const QString installed = ESPEAK_DATA;
    if (!QFile::exists(installed + "/phontab"))
        GTEST_SKIP() << "the engine's data is not where Debian puts it";
    for (const char* file : {"phontab", "phondata", "phonindex", "intonations", "en_dict"})
        ASSERT_TRUE(QFile::link(installed + "/" + file, data.filePath(file)));
    const char* expected = "nie ma głosu polskiego";
#else
    const char* expected = "Brak danych";
#endif
    qputenv("ESPEAK_DATA_PATH", data.path().toLocal8Bit());

    bool spoke = false;
    speech::EspeakVoice voice([&spoke](std::span<const int16_t>, int) { spoke = true; });
    EXPECT_FALSE(voice.available());
    EXPECT_TRUE(voice.whyNot().contains(QString::fromUtf8(expected))) << voice.whyNot().toStdString();

    voice.say(QString::fromUtf8("Naprzód 100"));
    QDeadlineTimer settle(300);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(spoke);
}

}  // namespace
