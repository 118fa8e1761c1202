#pragma once

#include "platform/files/Result.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace media {

// Writes one film: pictures of one size at a steady rate, coded as MPEG-4 part 2 in an AVI file,
// which clipshow and every common player decode. The bytes go to a temporary file beside the
// target, which takes the target's name only when finish() succeeds; a refusal, cancel() or the
// writer's end before finish() removes it, and an earlier file of that name stays as it was.
// Refusals carry a Polish message naming the file and FFmpeg's words as the reason, and are
// logged once in oze.media. One thread at a time; it starts no threads of its own that call back.
class FilmWriter {
public:
    static constexpr int kFramesPerSecond = 25;

    // size: the film's pictures, both sides even (the colour planes are half as large).
    static files::Result<std::unique_ptr<FilmWriter>> create(
        const QString& path, QSize size, int framesPerSecond = kFramesPerSecond);
    ~FilmWriter();
    FilmWriter(const FilmWriter&) = delete;
    FilmWriter& operator=(const FilmWriter&) = delete;

    // The next frame; a picture of another size is scaled to the film's. After a refusal the
    // film is lost: the writer takes nothing more and removes what it wrote.
    files::Result<void> write(const QImage& picture);
    // Codes the frames still held, closes the file and gives it the target's name.
    files::Result<void> finish();
    // Drops the film: nothing is left of it on disk.
    void cancel();

    QSize size() const { return size_; }
    int64_t framesWritten() const { return frames_; }

private:
    struct Encoder;
    FilmWriter(const QString& path, QSize size);
    // Drops the film; the reason is `what` with FFmpeg's words for the error, when there is one.
    files::Refusal refuse(const char* what, int error);

    QString path_;
    QSize size_;
    int64_t frames_ = 0;
    std::unique_ptr<Encoder> encoder_;  // null once finished, cancelled or refused
};

}  // namespace media
