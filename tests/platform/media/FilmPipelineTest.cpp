// The film's reading and decoding threads against films made by ffmpeg: frame numbers, exact
// and key-frame seeks, the newest seek winning, sound, the end of a film, damaged files.
#include "TestFilm.h"

#include "platform/core/Faults.h"
#include "platform/media/FilmPipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using media::AudioBuffer;
using media::FilmPipeline;
using media::FilmSource;
using media::VideoFrame;

// The rate given to the sound buffer, not the 44100 Hz of the pattern film's own mono track.
// Sample positions in these tests are counted at this rate, with two samples to a frame.
constexpr int kSoundRate = 48000;

const std::string& patternFilm()
{
    // A static, so path() is asked once per process and the reference handed out stays valid; the
    // key-frame test keeps such references in its cases.
    static const std::string path = TestFilm().path();
    return path;
}

const std::string& longGopFilm()
{
    static const std::string path = TestFilm::farKeyFrames().path();
    return path;
}

// A film made for the test, which opens; the test fails when it is refused.
std::unique_ptr<FilmSource> openFilm(const std::string& path)
{
    files::Result<std::unique_ptr<FilmSource>> source = FilmSource::open(path);
    // Throws because GoogleTest's fatal assertions need a function that returns void. The
    // exception is reported as a failure of the running test.
    if (!source)
        throw std::runtime_error(path + " refused: " + source.refusal().reason.toStdString());
    return *std::move(source);
}

// A film's pipeline, taken from as the window takes from it.
struct Film {
    explicit Film(const std::string& path, bool withSound = false)
        : Film(openFilm(path), withSound)
    {
    }

    // Takes a source that is already open, so the tests with damaged files can look at a refusal
    // themselves before they build a pipeline.
    Film(std::unique_ptr<FilmSource> source, bool withSound)
    {
        if (withSound) {
            sound = std::make_unique<AudioBuffer>(2 * kSoundRate);
            // The format is set before the pipeline exists, because the pipeline is handed this
            // buffer and starts filling it on its own threads.
            sound->setFormat(kSoundRate, 2);
        }
        // The 8 is the number of decoded pictures the queue holds; the test of decoding ahead
        // expects exactly that many.
        pipeline = std::make_unique<FilmPipeline>(std::move(source), sound.get(), 8);
    }

    // The next picture, once it is decoded; nothing after the last.
    std::optional<VideoFrame> next()
    {
        // Polls with a deadline, so a pipeline that hangs fails the test instead of blocking it.
        // An empty result means the end of the film or a timeout, and the timeout alone records a
        // failure.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::optional<VideoFrame> picture = pipeline->frames().takeFirst())
                return picture;
            if (pipeline->frames().atEnd())
                return std::nullopt;
            std::this_thread::sleep_for(1ms);
        }
        ADD_FAILURE() << "no picture within 30 s";
        return std::nullopt;
    }

    std::optional<VideoFrame> seek(int64_t frame, bool exact = true)
    {
        // Returns the first picture that comes out after the request. A picture left in the queue
        // from before the seek would therefore show up here with its old index and fail the
        // caller's comparison.
        pipeline->seek(frame, exact);
        return next();
    }

    // Stereo samples, as many as the buffer gives now.
    std::vector<int16_t> readSound(size_t frames)
    {
        // Sizes are in samples, two per stereo frame: if 1000 frames are asked for and 600 are
        // there, 2000 samples are set aside and 1200 are returned.
        std::vector<int16_t> out(frames * 2);
        out.resize(sound->read(out.data(), frames).frames * 2);
        return out;
    }

    // Declared before the pipeline so that it is destroyed after it: the pipeline holds a plain
    // pointer to this buffer, and its threads may still be using it until the pipeline is gone.
    std::unique_ptr<AudioBuffer> sound;
    std::unique_ptr<FilmPipeline> pipeline;
};

TEST(FilmPipelineTest, NumbersFramesByTheStreamsTimeBaseAndTheHeadersRate)
{
    const std::unique_ptr<FilmSource> avi = openFilm(patternFilm());
    EXPECT_EQ(avi->frameCount(), 400);
    EXPECT_EQ(av_q2d(avi->frameRate()), 25.0);
    // At 25 frames per second a frame lasts 40000 microseconds, so frame 25 starts at 1000000. One
    // microsecond earlier still belongs to frame 24, which shows that times are rounded down.
    EXPECT_EQ(avi->frameTimeUs(25), 1000000);
    EXPECT_EQ(avi->frameAt(999999), 24);
    ASSERT_TRUE(avi->hasAudio());
    EXPECT_EQ(avi->audioCodec()->sample_rate, 44100);
    EXPECT_EQ(avi->audioCodec()->ch_layout.nb_channels, 1);

    // A container whose time base is a clock, not the frame rate.
    TestFilm jumping;
    jumping.frames = 200;
    jumping.soundJumpAt = 5;
    const std::unique_ptr<FilmSource> clocked = openFilm(jumping.path());
    EXPECT_EQ(av_q2d(clocked->frameRate()), 25.0);
    EXPECT_NEAR(double(clocked->frameCount()), 200, 1);
}

TEST(FilmPipelineTest, DecodesEveryPictureInOrderAndAllTheSound)
{
    Film film(patternFilm(), true);
    film.sound->start(0);
    int64_t pictures = 0;
    // Goes on until the pictures have ended, the end of the sound is known and reading has reached
    // it. endUs() is empty until then, so it is tested before it is dereferenced. Both queues are
    // emptied in the same loop, since a full one makes its thread wait for room.
    while (!film.pipeline->frames().atEnd() || !film.sound->endUs()
        || film.sound->readTimeUs() < *film.sound->endUs()) {
        film.readSound(4800);
        if (std::optional<VideoFrame> picture = film.pipeline->frames().takeFirst()) {
            // The index is the pipeline's numbering, while numberIn() gets its number from the
            // decoded picture. Checking both catches a right picture under a wrong index as well
            // as the reverse.
            ASSERT_EQ(picture->index, pictures);
            ASSERT_EQ(TestFilm::numberIn(*picture->picture), pictures);
            ++pictures;
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_EQ(pictures, 400);
    EXPECT_EQ(film.pipeline->frames().endIndex(), 400);
    // 400 frames at 25 per second last 16 s; the tolerance of 50 ms is a little over one frame.
    EXPECT_NEAR(double(*film.sound->endUs()), 16e6, 50000);
}

TEST(FilmPipelineTest, AnExactSeekShowsExactlyTheFrameAskedForAndGoesOnFromIt)
{
    Film film(patternFilm(), true);
    struct Case {
        int64_t asked, shown;
    };
    // Key frames every 25: before, on and after them, both ends, and beyond both ends.
    for (const Case c : {Case{137, 137}, Case{0, 0}, Case{24, 24}, Case{25, 25}, Case{26, 26}, Case{399, 399},
             Case{398, 398}, Case{1, 1}, Case{400, 399}, Case{-5, 0}}) {
        // The same pipeline serves all the cases, so each seek starts from wherever the previous
        // case left the threads and queues.
        std::optional<VideoFrame> picture = film.seek(c.asked);
        ASSERT_TRUE(picture) << c.asked;
        EXPECT_EQ(picture->index, c.shown) << c.asked;
        EXPECT_EQ(TestFilm::numberIn(*picture->picture), c.shown) << c.asked;
        // Checks up to three pictures after the target: 138, 139 and 140 after 137, but only 399
        // after 398 and none after 399.
        for (int64_t following = c.shown + 1; following < std::min<int64_t>(c.shown + 4, 400); ++following) {
            std::optional<VideoFrame> next = film.next();
            ASSERT_TRUE(next) << c.asked;
            EXPECT_EQ(TestFilm::numberIn(*next->picture), following) << c.asked;
        }
        // The sound goes on from the picture's time: the tone is there at once.
        film.sound->start(film.pipeline->source().frameTimeUs(c.shown));
        std::vector<int16_t> heard;
        // Sound is decoded on another thread and may lag behind the picture, so it is collected
        // for up to 3000 rounds. 2000 samples are 1000 stereo frames, about 21 ms.
        for (int wait = 0; wait < 3000 && heard.size() < 2000; ++wait) {
            const std::vector<int16_t> more = film.readSound(1000);
            heard.insert(heard.end(), more.begin(), more.end());
            std::this_thread::sleep_for(1ms);
        }
        // Frame 399 is left out because it starts only 40 ms before the end of the film, with
        // little sound to follow.
        if (c.shown < 399) {
            ASSERT_GE(heard.size(), 2000u) << c.asked;
            EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 1000) << c.asked;
        }
    }
}

TEST(FilmPipelineTest, AKeyFrameSeekShowsTheKeyFrameNearestToTheTarget)
{
    // Frame 137 is 12 frames from key frame 125 and 13 from 150, so 125 is shown; for 138 the
    // distances swap and 150 is shown. In the long film 1000 goes back to 900 and 1100 forward to
    // 1200, while 1499 goes back to 1200 because no later key frame exists.
    struct Case {
        const std::string& film;
        int64_t asked, shown;
    };
    // The long film has a key frame every 300 frames, the short one every 25.
    for (const Case c : {Case{patternFilm(), 137, 125}, Case{patternFilm(), 138, 150},
             Case{patternFilm(), 10, 0}, Case{longGopFilm(), 1000, 900}, Case{longGopFilm(), 1100, 1200},
             Case{longGopFilm(), 1499, 1200}}) {
        Film film(c.film);
        std::optional<VideoFrame> picture = film.seek(c.asked, false);
        ASSERT_TRUE(picture) << c.asked;
        EXPECT_EQ(picture->index, c.shown) << c.asked;
        EXPECT_EQ(TestFilm::numberIn(*picture->picture), c.shown) << c.asked;
        EXPECT_EQ(TestFilm::numberIn(*film.next()->picture), c.shown + 1) << c.asked;
    }
    Film film(longGopFilm());
    // 1199 lies just before a key frame, so an exact seek has to decode from 900 and drop 299
    // pictures on the way. Landing on the nearest key frame would give 1200.
    std::optional<VideoFrame> exact = film.seek(1199);
    ASSERT_TRUE(exact);
    EXPECT_EQ(TestFilm::numberIn(*exact->picture), 1199);
}

TEST(FilmPipelineTest, TheNewestSeekWinsAndNothingOfTheOlderOnesArrives)
{
    Film film(longGopFilm());
    // The seeks are sent without taking a picture in between, so they overtake one another,
    // forwards and backwards. Only the last target, 950, may be seen.
    for (int64_t frame : {1450, 20, 700, 1299, 10, 950})
        film.pipeline->seek(frame, true);
    // Ten pictures are more than the queue's eight, so a leftover from an older seek would be
    // noticed even behind the first new picture.
    for (int64_t expected = 950; expected < 960; ++expected) {
        std::optional<VideoFrame> picture = film.next();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->index, expected);
        EXPECT_EQ(TestFilm::numberIn(*picture->picture), expected);
    }
}

TEST(FilmPipelineTest, AFrameThatRepeatsThePreviousOneShowsThatOne)
{
    // AVI writers store a frame that repeats the picture before it as an empty chunk: a frame
    // number without a picture of its own, where the one before stays on screen (ffmpeg's own
    // writer makes one when the sound starts before the pictures). Frame 2 is such a chunk here.
    TestFilm shifted;
    shifted.repeatAt = 2;
    Film film(shifted.path());
    std::vector<int64_t> indices;
    std::vector<int> numbers;
    while (indices.size() < 6) {
        std::optional<VideoFrame> picture = film.next();
        ASSERT_TRUE(picture);
        indices.push_back(picture->index);
        numbers.push_back(TestFilm::numberIn(*picture->picture));
    }
    // Index 2 has no picture, so from there on the index runs one ahead of the number in the
    // picture: index 3 shows picture 2, and index 6 shows picture 5.
    EXPECT_EQ(indices, (std::vector<int64_t>{0, 1, 3, 4, 5, 6}));
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(film.pipeline->source().frameCount(), 401) << "the header counts the empty chunk too";
    for (int64_t frame = 6; frame >= 0; --frame) {
        // Finds the last index not above the frame asked for. For frame 2 the first larger index
        // is 3, at position 2, so position 1 is on screen: index 1, picture 1.
        const size_t onScreen
            = size_t(std::upper_bound(indices.begin(), indices.end(), frame) - indices.begin() - 1);
        const std::optional<VideoFrame> picture = film.seek(frame);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->index, indices[onScreen]) << frame;
        EXPECT_EQ(TestFilm::numberIn(*picture->picture), numbers[onScreen]) << frame;
    }
}

TEST(FilmPipelineTest, AFilmThatEndsOnRepeatChunksKeepsItsLengthAndItsSound)
{
    TestFilm still;
    still.repeatAtEnd = 50;
    Film film(still.path(), true);
    const FilmSource& source = film.pipeline->source();
    EXPECT_EQ(source.frameCount(), 400);
    film.sound->start(0);
    int64_t last = -1;
    while (std::optional<VideoFrame> picture = film.next()) {
        last = picture->index;
        // Sound is read along with the pictures so that a full sound buffer does not hold up the
        // film.
        film.readSound(kSoundRate);
    }
    // The last 50 of the 400 frames are repeats without pictures of their own, so the last picture
    // is 349. The sound runs on for another 2 s.
    EXPECT_EQ(last, 349);
    while (!film.sound->endUs())
        film.readSound(kSoundRate);
    EXPECT_NEAR(double(*film.sound->endUs()), 16e6, 50000) << "the sound goes on under the repeated picture";
}

TEST(FilmPipelineTest, SoundWhoseTimeStampsJumpForwardIsSilentInTheGap)
{
    TestFilm jumping;
    jumping.frames = 200;
    jumping.soundJumpAt = 5;
    Film film(jumping.path(), true);
    film.sound->start(0);
    std::vector<int16_t> heard;
    // Seven seconds of interleaved stereo, 672000 samples. Every sample read is kept from time 0
    // on, so a position in the vector is also a time in the film; a gap that was skipped instead
    // of filled would shift what follows.
    while (heard.size() < size_t(7 * kSoundRate * 2)) {
        const std::vector<int16_t> more = film.readSound(4800);
        heard.insert(heard.end(), more.begin(), more.end());
        // Throws away the pictures that are waiting, since a full picture queue would keep the
        // film from being read on.
        film.pipeline->frames().takeDue(INT64_MAX);
        std::this_thread::sleep_for(1ms);
    }
    // Turns seconds into whole stereo frames before doubling: 4.5 s is frame 216000, sample
    // 432000.
    const auto loudest = [&](double from, double to) {
        int16_t most = 0;
        for (size_t i = size_t(from * kSoundRate) * 2; i < size_t(to * kSoundRate) * 2; ++i)
            most = std::max<int16_t>(most, int16_t(std::abs(heard[i])));
        return most;
    };
    // The windows keep 50 ms away from the gap's edges at 5 s and 6 s, where tone and silence may
    // blend.
    EXPECT_GT(loudest(4.5, 4.95), 1000);
    EXPECT_EQ(loudest(5.05, 5.95), 0) << "the gap is silent";
    EXPECT_GT(loudest(6.05, 6.9), 1000) << "the sound after the gap is heard at its own time";
}

TEST(FilmPipelineTest, DecodesAheadOnlyAsFarAsTheQueuesHoldAndStopsWhileWaiting)
{
    Film film(patternFilm(), true);
    film.sound->start(0);
    // Nothing is taken during this time, so the queues fill up and the threads come to wait. Too
    // short a pause would find fewer than eight pictures.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(film.pipeline->frames().size(), 8u);
    EXPECT_LE(film.sound->storedSamples(), size_t(2 * kSoundRate + 8192));
    EXPECT_FALSE(film.pipeline->frames().atEnd());
    // Closing while every thread waits for room.
    film.pipeline.reset();
}

TEST(FilmPipelineTest, AnInterruptedSourceStopsReading)
{
    // What makes a read that waits on a disc give up when the film is closed.
    const std::unique_ptr<FilmSource> source = openFilm(patternFilm());
    media::PacketHandle packet(av_packet_alloc());
    int whole = 0;
    // Counts the packets of an undisturbed read as the yardstick for the interrupted one. The
    // increment is never zero, so the loop ends on the read's result alone.
    while (source->read(packet.get()) >= 0 && ++whole)
        av_packet_unref(packet.get());

    const std::unique_ptr<FilmSource> interrupted = openFilm(patternFilm());
    interrupted->interrupt();
    int read = 0;
    int result = 0;
    while ((result = interrupted->read(packet.get())) >= 0 && ++read)
        av_packet_unref(packet.get());
    EXPECT_EQ(result, AVERROR_EXIT);
    // Packets may still come from data that was read in when the film was opened, so the test
    // allows some, but fewer than a quarter of the whole.
    EXPECT_LT(read, whole / 4) << "read on after the interrupt";
}

TEST(FilmPipelineTest, RefusesFilesThatAreNoFilmsWithAClearMessage)
{
    const std::string film = patternFilm();
    for (const std::string how : {"empty", "garbage", "header"}) {
        files::Result<std::unique_ptr<FilmSource>> source = FilmSource::open(TestFilm::damaged(film, how));
        // Either outcome is accepted, but a refusal has to name the file and give a reason.
        if (!source) {
            EXPECT_TRUE(source.refusal().message.contains(".avi")) << source.refusal().message.toStdString();
            EXPECT_FALSE(source.refusal().reason.isEmpty()) << how;
            continue;
        }
        // A header alone may open; it then has no picture to give.
        Film opened(*std::move(source), false);
        // next() must come back empty because the end was reported; running into its 30 s limit
        // would fail the test as well.
        EXPECT_FALSE(opened.next()) << how;
    }
    EXPECT_FALSE(FilmSource::open("/nonexistent/film.avi"));
    EXPECT_FALSE(FilmSource::open(TestFilm::directory().toStdString()));
}

TEST(FilmPipelineTest, ARefusedFilmIsExplainedInPolishWithTheLibrarysReason)
{
    TestFilm soundOnly;
    soundOnly.pictures = false;
    const std::string noPictures = soundOnly.path();
    struct Case {
        std::string path;
        int refusedWith;  // what the platform's open answers, or 0
        std::string message;
        std::string reason;
    };
    const Case cases[] = {
        {patternFilm(), AVERROR(EACCES), "Nie można otworzyć filmu „" + patternFilm() + "”.",
            "Permission denied"},
        {"/nonexistent/film.avi", 0, "Nie można otworzyć filmu „/nonexistent/film.avi”.",
            "No such file or directory"},
        {noPictures, 0, "Plik „" + noPictures + "” nie zawiera obrazów filmu.", "Stream not found"},
    };
    for (const Case& c : cases) {
        // Makes the next open fail with the given error although the pattern film is there and
        // readable. The other two cases fail by themselves: one path does not exist, the other
        // film has sound but no pictures.
        if (c.refusedWith)
            core::faults::arm("OpenFilm", c.refusedWith);
        const files::Result<std::unique_ptr<FilmSource>> source = FilmSource::open(c.path);
        ASSERT_FALSE(source) << c.path << " opened";
        EXPECT_EQ(source.refusal().message.toStdString(), c.message);
        EXPECT_EQ(source.refusal().reason.toStdString(), c.reason);
    }
    // Drops what may still be armed, so that films opened by later tests are not refused.
    core::faults::clear();
}

TEST(FilmPipelineTest, DamagedFilmsPlayWhatIsLeftWithoutCrashing)
{
    const std::string film = patternFilm();
    struct Case {
        const char* how;
        int64_t fewestPictures, mostPictures;
    };
    // Half of the file should give about half of the 400 pictures, and nine tenths about 360. For
    // the other two kinds of damage any number passes, and a fewest of 0 also allows the film to
    // be refused.
    for (const Case c : {Case{"cut50", 150, 210}, Case{"cut90", 330, 370}, Case{"scrambled", 0, 400},
             Case{"zeroed", 0, 400}}) {
        files::Result<std::unique_ptr<FilmSource>> source = FilmSource::open(TestFilm::damaged(film, c.how));
        if (!source) {
            EXPECT_EQ(c.fewestPictures, 0) << c.how << " should open";
            continue;
        }
        Film damaged(*std::move(source), true);
        damaged.sound->start(0);
        int64_t pictures = 0;
        while (damaged.next()) {
            ++pictures;
            damaged.readSound(kSoundRate);
        }
        EXPECT_GE(pictures, c.fewestPictures) << c.how;
        EXPECT_LE(pictures, c.mostPictures) << c.how;
        // Seeks again after the end was reached, also to frames that the cut files no longer hold.
        // The pictures are not checked; what counts is that each seek yields a picture or an end
        // within next()'s time limit.
        for (int64_t frame : {0, 100, 250, 399, 0})
            damaged.seek(frame);
    }
}

}  // namespace
