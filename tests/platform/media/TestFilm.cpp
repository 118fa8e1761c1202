/*
 * Turns a film's fields into an ffmpeg command, names the file by a hash of that command and runs
 * ffmpeg only when no such file exists. Repeat chunks are patched in after coding, before the file
 * gets its final name. The stripes drawn by the filter are read back by numberIn, so both sides
 * have to agree on kBits and the stripe layout. Damaged copies are derived from a finished film
 * with a fixed random seed, so each run gives the same bytes.
 */
#include "TestFilm.h"

#include "RepeatChunks.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <random>
#include <stdexcept>

namespace {

// Eleven bits tell frames 0 to 2047 apart; later numbers would start again from 0.
constexpr int kBits = 11;

QString stripesFilter(int width, int height)
{
    QString filter;
    const int stripe = width / kBits;
    for (int bit = 0; bit < kBits; ++bit) {
        // A stripe is white while its bit of the frame number n is set: for n = 5, floor(5/1) and
        // floor(5/4) are odd, so stripes 0 and 2 show. Each filter begins with a comma because the
        // text is appended to a source.
        filter += QStringLiteral(",drawbox=x=%1:y=0:w=%2:h=%3:color=white:t=fill:enable='mod(floor(n/%4),2)'")
                      .arg(bit * stripe)
                      .arg(stripe)
                      .arg(height)
                      .arg(1 << bit);
    }
    return filter;
}

// Writes atomically: a film half made by one test process is never read by another.
void runFfmpeg(QStringList arguments, const QString& target, const TestFilm& film)
{
    // The suffix stays last because ffmpeg picks the container by it; the process id keeps
    // parallel makers apart.
    const QString partial = target + QStringLiteral(".%1.part.").arg(QCoreApplication::applicationPid())
        + QFileInfo(target).suffix();
    arguments << QStringLiteral("-y") << partial;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error"} + arguments);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        QFile::remove(partial);
        throw std::runtime_error("ffmpeg failed: " + ffmpeg.readAllStandardError().toStdString());
    }
    if (film.repeatAtEnd > 0 || film.repeatAt > 0) {
        QFile file(partial);
        if (!file.open(QIODevice::ReadWrite))
            throw std::runtime_error("cannot reopen the test film " + partial.toStdString());
        QByteArray bytes = file.readAll();
        if (film.repeatAt > 0)
            bytes = insertRepeatChunks(bytes, film.repeatAt, 1);
        // Only frames - repeatAtEnd pictures were coded, so no picture has the number `frames` and
        // the chunks go to the end: with 400 and 50, 350 pictures are followed by 50 repeats.
        if (film.repeatAtEnd > 0)
            bytes = insertRepeatChunks(bytes, film.frames, film.repeatAtEnd);
        file.resize(0);
        file.write(bytes);
    }
    // QFile::rename does not overwrite. If another process puts the same film there first, the
    // rename fails and its file is used instead.
    QFile::remove(target);
    if (!QFile::rename(partial, target) && !QFile::exists(target))
        throw std::runtime_error("cannot keep the test film " + target.toStdString());
}

}  // namespace

TestFilm TestFilm::farKeyFrames()
{
    TestFilm film;
    film.width = 640;
    film.height = 480;
    film.frames = 1500;
    film.keyFrameEvery = 300;
    return film;
}

QString TestFilm::directory()
{
    const QString path = QDir::tempPath() + QStringLiteral("/clipshow-test-films");
    QDir().mkpath(path);
    return path;
}

std::string TestFilm::path() const
{
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    // The generated sources have no end of their own, so this length, 400 / 25 = 16.000 s by
    // default, is what stops the sound.
    const QString seconds = QString::number(double(frames) / rate, 'f', 3);
    const QString video = busy
        ? QStringLiteral("testsrc2=s=%1:r=%2,noise=alls=12:allf=t").arg(size).arg(rate)
        : QStringLiteral("color=c=black:s=%1:r=%2").arg(size).arg(rate) + stripesFilter(width, height);
    QStringList arguments;
    if (pictures) {
        // The pictures end before the repeat chunks; the sound goes on to the end.
        const QString end
            = repeatAtEnd > 0 ? QStringLiteral(",trim=end_frame=%1").arg(frames - repeatAtEnd) : QString();
        arguments << "-f"
                  << "lavfi"
                  << "-i" << video + end;
    }
    // Bursts take precedence over toneHz. At t = 1 the mod gives 0, so at 25 frames a second the
    // tone lasts from 1 s to 1.04 s; at t = 0 it gives 1, which is silence.
    if (bursts) {
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << QStringLiteral("aevalsrc=exprs='if(lt(mod(t+1,2),%1),0.8*sin(2*PI*1000*t),0)':s=44100")
                         .arg(1.0 / rate);
    } else if (toneHz > 0) {
        arguments << "-f"
                  << "lavfi"
                  << "-i" << QStringLiteral("sine=frequency=%1:sample_rate=44100").arg(toneHz);
    }
    arguments << "-t" << seconds;
    if (pictures) {
        // A key frame exactly every keyFrameEvery frames, none where the picture changes much.
        arguments << "-frames:v" << QString::number(frames) << "-c:v"
                  << "mpeg4"
                  << "-q:v"
                  << "3"
                  << "-g" << QString::number(keyFrameEvery) << "-sc_threshold"
                  << "1000000000";
    }
    if (toneHz > 0 || bursts)
        arguments << "-c:a" << QString::fromStdString(soundCodec);
    // From the given second on, gte yields 1 and 1/TB is one second in time stamp units: with 5, a
    // stamp of 4.9 s stays and 5.0 s becomes 6.0 s. The backslash keeps the comma from ending the
    // filter.
    if (soundJumpAt > 0)
        arguments << "-af" << QStringLiteral("asetpts=PTS+gte(T\\,%1)/TB").arg(soundJumpAt);

    // The repeat counts are added to the name because the patching is not part of the ffmpeg
    // arguments; without them, films differing only in repeatAt would share one file.
    const QByteArray key
        = QCryptographicHash::hash(arguments.join(' ').toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString target = directory() + QStringLiteral("/film-") + QString::fromLatin1(key.left(16))
        + QStringLiteral("-%1-%2").arg(repeatAtEnd).arg(repeatAt) + (soundJumpAt > 0 ? ".mkv" : ".avi");
    if (!QFile::exists(target))
        runFfmpeg(arguments, target, *this);
    return target.toStdString();
}

int TestFilm::numberIn(const QImage& picture)
{
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        // The middle of the stripe, taken from the picture's own width so that scaling does not
        // matter: at width 320, bit 0 is read at x = 14 and bit 10 at 305. Reading far from the
        // edges and splitting at mid-grey tolerates lossy coding.
        const int x = (2 * bit + 1) * picture.width() / (2 * kBits);
        if (qGray(picture.pixel(x, picture.height() / 2)) > 128)
            number |= 1 << bit;
    }
    return number;
}

int TestFilm::numberIn(const AVFrame& picture)
{
    // The brightness plane comes first in every pixel layout the mpeg4 decoder gives.
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const int x = (2 * bit + 1) * picture.width / (2 * kBits);
        // Rows are linesize bytes apart, which can be more than the width.
        if (picture.data[0][(picture.height / 2) * picture.linesize[0] + x] > 128)
            number |= 1 << bit;
    }
    return number;
}

std::string TestFilm::damaged(const std::string& film, const std::string& how)
{
    QFile source(QString::fromStdString(film));
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + film);
    QByteArray bytes = source.readAll();
    std::mt19937 random(7);
    if (how == "empty") {
        bytes.clear();
    } else if (how == "garbage") {
        bytes = QByteArray(4096, '\0');
        for (char& c : bytes)
            c = char(random());
    } else if (how.rfind("cut", 0) == 0) {
        // "cut50": the first 50 per cent of the file
        bytes.truncate(bytes.size() * std::stoi(how.substr(3)) / 100);
    } else if (how == "scrambled") {
        // Every 97th byte after the headers changed: chunks, index and codec data all hit.
        for (qsizetype i = 4096; i < bytes.size(); i += 97)
            bytes[i] = char(random());
    } else if (how == "zeroed") {
        // The middle third is blanked and the length kept, so the start and the end of the file
        // stay intact.
        bytes.replace(bytes.size() / 3, bytes.size() / 3, QByteArray(bytes.size() / 3, '\0'));
    } else if (how == "header") {
        bytes.truncate(2048);
    } else {
        throw std::invalid_argument("unknown damage " + how);
    }
    const QString target = QString::fromStdString(film) + QStringLiteral(".") + QString::fromStdString(how)
        + QStringLiteral(".avi");
    // Written under a name of this process and then renamed, so a reader of the target never meets
    // a half-written copy.
    QFile out(target + QStringLiteral(".%1").arg(QCoreApplication::applicationPid()));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + target.toStdString());
    out.close();
    if (!QFile::rename(out.fileName(), target))
        QFile::remove(out.fileName());  // another test made the same copy first
    return target.toStdString();
}
