// The decoder against films made by ffmpeg: frame numbers, exact seeks, sound, damaged files.
#include "TestFilm.h"

#include "platform/media/FilmDecoder.h"
#include "platform/media/FilmError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

namespace {

using media::AudioChunk;
using media::FilmDecoder;
using media::VideoFrame;

const std::string& patternFilm()
{
    static const std::string path = TestFilm().path();
    return path;
}

TEST(FilmDecoderTest, ReportsTheFilmsOwnFrameCountAndRate)
{
    FilmDecoder decoder(patternFilm());
    EXPECT_EQ(decoder.frameCount(), 400);
    EXPECT_EQ(av_q2d(decoder.frameRate()), 25.0);
    EXPECT_EQ(decoder.frameTimeUs(25), 1000000);
    EXPECT_EQ(decoder.frameAt(999999), 24);
    EXPECT_TRUE(decoder.hasAudio());
    EXPECT_EQ(decoder.audioSampleRate(), 44100);
    EXPECT_EQ(decoder.audioChannels(), 1);
}

TEST(FilmDecoderTest, DecodesEveryPictureInOrderAndAllTheSound)
{
    FilmDecoder decoder(patternFilm());
    decoder.setAudioOutput(48000, 2);
    int64_t pictures = 0;
    int64_t samples = 0;
    int64_t soundEndUs = 0;
    while (std::optional<media::DecodedItem> item = decoder.next()) {
        if (auto* picture = std::get_if<VideoFrame>(&*item)) {
            ASSERT_EQ(picture->index, pictures);
            ASSERT_EQ(TestFilm::numberIn(*picture->picture), pictures);
            ++pictures;
        } else {
            const auto& chunk = std::get<AudioChunk>(*item);
            EXPECT_NEAR(chunk.startUs, samples / 2 * 1000000 / 48000, 1000);
            samples += int64_t(chunk.samples.size());
            soundEndUs = chunk.startUs + int64_t(chunk.samples.size()) / 2 * 1000000 / 48000;
        }
    }
    EXPECT_EQ(pictures, 400);
    EXPECT_NEAR(soundEndUs, 16000000, 50000);
}

TEST(FilmDecoderTest, LeavesTheSoundUndecodedUnlessAsked)
{
    FilmDecoder decoder(patternFilm());
    while (std::optional<media::DecodedItem> item = decoder.next())
        ASSERT_TRUE(std::holds_alternative<VideoFrame>(*item));
}

TEST(FilmDecoderTest, SeekShowsExactlyTheFrameAskedForAndGoesOnFromIt)
{
    FilmDecoder decoder(patternFilm());
    decoder.setAudioOutput(44100, 1);
    struct Case {
        int64_t asked, shown;
    };
    // Key frames every 25: before, on and after them, both ends, and beyond both ends.
    for (const Case c : {Case{137, 137}, Case{0, 0}, Case{24, 24}, Case{25, 25}, Case{26, 26},
                         Case{399, 399}, Case{398, 398}, Case{1, 1}, Case{400, 399}, Case{-5, 0}}) {
        std::optional<VideoFrame> picture = decoder.seek(c.asked);
        ASSERT_TRUE(picture) << c.asked;
        EXPECT_EQ(picture->index, c.shown) << c.asked;
        EXPECT_EQ(TestFilm::numberIn(*picture->picture), c.shown) << c.asked;

        // The sound that follows starts no later than the picture, and nothing from long before.
        bool sawSound = false;
        for (int i = 0; i < 6; ++i) {
            std::optional<media::DecodedItem> item = decoder.next();
            if (!item)
                break;
            if (auto* next = std::get_if<VideoFrame>(&*item)) {
                EXPECT_GT(next->index, c.shown);
                EXPECT_EQ(TestFilm::numberIn(*next->picture), next->index);
            } else if (!sawSound) {
                sawSound = true;
                const auto& chunk = std::get<AudioChunk>(*item);
                const int64_t endUs = chunk.startUs + int64_t(chunk.samples.size()) * 1000000 / 44100;
                EXPECT_GT(endUs, decoder.frameTimeUs(c.shown)) << c.asked;
                EXPECT_LE(chunk.startUs, decoder.frameTimeUs(c.shown + 1)) << c.asked;
            }
        }
    }
}

TEST(FilmDecoderTest, AFrameThatRepeatsThePreviousOneShowsThatOne)
{
    // Sound that starts before the pictures makes ffmpeg's AVI writer shift the pictures by an
    // empty chunk: a frame number without a picture of its own, where the one before stays on
    // screen.
    TestFilm shifted;
    shifted.soundCodec = "libmp3lame";
    FilmDecoder decoder(shifted.path());
    std::vector<int64_t> indices;
    std::vector<int> numbers;
    while (indices.size() < 6) {
        std::optional<media::DecodedItem> item = decoder.next();
        ASSERT_TRUE(item);
        if (auto* picture = std::get_if<VideoFrame>(&*item)) {
            indices.push_back(picture->index);
            numbers.push_back(TestFilm::numberIn(*picture->picture));
        }
    }
    if (indices[5] == 5)
        GTEST_SKIP() << "this ffmpeg writes no empty chunk: nothing to check";
    EXPECT_EQ(decoder.frameCount(), 400 + indices[5] - 5) << "the header counts the empty chunks too";
    for (int64_t frame = 5; frame >= 0; --frame) {
        const size_t onScreen = size_t(std::upper_bound(indices.begin(), indices.end(), frame) - indices.begin() - 1);
        const std::optional<VideoFrame> picture = decoder.seek(frame);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->index, indices[onScreen]) << frame;
        EXPECT_EQ(TestFilm::numberIn(*picture->picture), numbers[onScreen]) << frame;
    }
}

TEST(FilmDecoderTest, RefusesFilesThatAreNoFilmsWithAClearMessage)
{
    const std::string film = patternFilm();
    for (const std::string how : {"empty", "garbage", "header"}) {
        try {
            FilmDecoder decoder(TestFilm::damaged(film, how));
            // A header alone may open; it then has no picture to give.
            EXPECT_FALSE(decoder.seek(0)) << how;
        } catch (const media::FilmError& error) {
            EXPECT_NE(std::string(error.what()).find(".avi"), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(FilmDecoder("/nonexistent/film.avi"), media::FilmError);
    EXPECT_THROW(FilmDecoder(TestFilm::directory().toStdString()), media::FilmError);

    TestFilm soundOnly;
    soundOnly.pictures = false;
    try {
        FilmDecoder decoder(soundOnly.path());
        ADD_FAILURE() << "a film without pictures opened";
    } catch (const media::FilmError& error) {
        EXPECT_NE(std::string(error.what()).find("holds no pictures"), std::string::npos) << error.what();
    }
}

TEST(FilmDecoderTest, DamagedFilmsPlayWhatIsLeftWithoutCrashing)
{
    const std::string film = patternFilm();
    struct Case {
        const char* how;
        int64_t fewestPictures, mostPictures;
    };
    for (const Case c : {Case{"cut50", 150, 210}, Case{"cut90", 330, 370}, Case{"scrambled", 0, 400},
                         Case{"zeroed", 0, 400}}) {
        std::optional<FilmDecoder> decoder;
        try {
            decoder.emplace(TestFilm::damaged(film, c.how));
        } catch (const media::FilmError&) {
            EXPECT_EQ(c.fewestPictures, 0) << c.how << " should open";
            continue;
        }
        decoder->setAudioOutput(44100, 1);
        int64_t pictures = 0;
        while (std::optional<media::DecodedItem> item = decoder->next())
            pictures += std::holds_alternative<VideoFrame>(*item);
        EXPECT_GE(pictures, c.fewestPictures) << c.how;
        EXPECT_LE(pictures, c.mostPictures) << c.how;
        for (int64_t frame : {0, 100, 250, 399, 0})
            decoder->seek(frame);
        decoder->next();
    }
}

}  // namespace
