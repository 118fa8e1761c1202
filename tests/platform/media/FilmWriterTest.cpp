// Films written frame by frame and read back the way clipshow reads them: every frame in order,
// its colours roughly kept (the coding is lossy), and nothing left on disk by a film that was not
// finished.
#include "FilmFrames.h"
#include "TestFilm.h"

#include "platform/core/Faults.h"
#include "platform/media/FilmWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

namespace {

using media::FilmWriter;

constexpr QRgb kGround = qRgb(230, 120, 30);
constexpr int kBits = 11;

// The frame's number in eleven stripes across the upper half (as TestFilm draws them), a colour
// below, so that both the order and the colours can be checked after coding.
QImage numbered(int number, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kGround);
    const int stripe = size.width() / kBits;
    for (int bit = 0; bit < kBits; ++bit)
        for (int y = 0; y < size.height() / 2 + 8; ++y)
            for (int x = bit * stripe; x < (bit + 1) * stripe; ++x)
                picture.setPixel(x, y, (number >> bit) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return picture;
}

bool near(QRgb a, QRgb b, int by)
{
    return std::abs(qRed(a) - qRed(b)) <= by && std::abs(qGreen(a) - qGreen(b)) <= by
        && std::abs(qBlue(a) - qBlue(b)) <= by;
}

std::unique_ptr<FilmWriter> created(const QString& path, QSize size)
{
    files::Result<std::unique_ptr<FilmWriter>> writer = FilmWriter::create(path, size);
    if (!writer)
        ADD_FAILURE() << writer.refusal().reason.toStdString();
    return writer ? *std::move(writer) : nullptr;
}

TEST(FilmWriterTest, EveryFrameComesBackInOrderAtTheFilmsRateSizeAndColours)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("rysunek.avi");
    const QSize size(352, 288);
    std::unique_ptr<FilmWriter> writer = created(path, size);
    ASSERT_TRUE(writer);
    constexpr int frames = 60;
    for (int n = 0; n < frames; ++n) {
        // One picture twice as large: the writer scales it to the film's size.
        const QSize given = n == 10 ? size * 2 : size;
        ASSERT_TRUE(writer->write(numbered(n, given))) << n;
    }
    EXPECT_EQ(writer->framesWritten(), frames);
    ASSERT_TRUE(writer->finish());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"rysunek.avi"});

    const FilmFrames film = FilmFrames::read(path.toStdString());
    EXPECT_EQ(film.frameCount, frames);
    EXPECT_EQ(film.framesPerSecond, 25.0);
    ASSERT_EQ(film.pictures.size(), size_t(frames));
    for (int n = 0; n < frames; ++n) {
        const QImage& picture = film.pictures[size_t(n)];
        ASSERT_EQ(picture.size(), size);
        EXPECT_EQ(TestFilm::numberIn(picture), n);
        EXPECT_TRUE(near(picture.pixel(size.width() / 2, size.height() * 3 / 4), kGround, 12)) << n;
    }
}

TEST(FilmWriterTest, AFilmNotFinishedLeavesTheEarlierFileAsItWasAndNothingElse)
{
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<FilmWriter>&)> end;
    };
    const Case cases[] = {
        {"cancelled", [](std::unique_ptr<FilmWriter>& w) { w->cancel(); }},
        {"dropped", [](std::unique_ptr<FilmWriter>& w) { w.reset(); }},
        {"a frame failed",
            [](std::unique_ptr<FilmWriter>& w) {
                core::faults::arm("WriteFilmFrame", -1);
                EXPECT_FALSE(w->write(numbered(3, w->size())));
                // The film is lost: nothing more is taken, finishing neither.
                EXPECT_FALSE(w->write(numbered(4, w->size())));
                EXPECT_FALSE(w->finish());
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("film.avi");
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();

        std::unique_ptr<FilmWriter> writer = created(path, {64, 48});
        ASSERT_TRUE(writer);
        for (int n = 0; n < 3; ++n)
            ASSERT_TRUE(writer->write(numbered(n, writer->size())));
        c.end(writer);
        writer.reset();

        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"film.avi"});
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "earlier");
    }
    core::faults::clear();
}

TEST(FilmWriterTest, AFilmThatCannotBeWrittenIsRefusedInPolishAndLeavesNoFile)
{
    QTemporaryDir folder;
    QFile notAFolder(folder.filePath("plik"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const struct {
        QString path;
        QSize size;
    } cases[] = {
        {folder.filePath("brak/film.avi"), {64, 48}},  // no such folder
        {folder.filePath("plik/film.avi"), {64, 48}},  // a file where the folder should be
        {folder.filePath("film.avi"), {63, 48}},  // an odd width cannot be coded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const files::Result<std::unique_ptr<FilmWriter>> writer = FilmWriter::create(c.path, c.size);
        ASSERT_FALSE(writer);
        EXPECT_EQ(writer.refusal().message, QString("Nie udało się zapisać filmu „%1”.").arg(c.path));
        EXPECT_FALSE(writer.refusal().reason.isEmpty());
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"plik"});
}

}  // namespace
