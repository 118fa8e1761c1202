/*
 * Opens a film, copies its frame count and rate, then empties a FilmPipeline's picture queue on
 * the calling thread, converting each picture to a QImage until the queue reports its end. The
 * header values are read first because the source is then moved into the pipeline.
 */
#include "FilmFrames.h"

#include "platform/media/FilmPipeline.h"
#include "platform/media/FrameConverter.h"

#include <chrono>
#include <stdexcept>
#include <thread>

FilmFrames FilmFrames::read(const std::string& path)
{
    using namespace std::chrono_literals;
    files::Result<std::unique_ptr<media::FilmSource>> source = media::FilmSource::open(path);
    if (!source)
        throw std::runtime_error(path + " refused: " + source.refusal().reason.toStdString());
    FilmFrames film;
    film.frameCount = (*source)->frameCount();
    film.framesPerSecond = av_q2d((*source)->frameRate());
    media::FilmPipeline pipeline(*std::move(source), nullptr, 8);
    media::FrameConverter converter;
    // Restarted by each picture, so the 30 s limit bounds the wait for one picture, not for the
    // whole film.
    auto lastProgress = std::chrono::steady_clock::now();
    while (!pipeline.frames().atEnd()) {
        if (std::optional<media::VideoFrame> frame = pipeline.frames().takeFirst()) {
            const AVFrame& picture = *frame->picture;
            film.pictures.push_back(converter.convert(picture, QSize(picture.width, picture.height)));
            lastProgress = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastProgress > 30s) {
            throw std::runtime_error(path + ": no picture within 30 s");
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
    return film;
}
