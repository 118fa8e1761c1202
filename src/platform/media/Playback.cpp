#include "Playback.h"

#include "FilmError.h"
#include "FilmView.h"

#include <algorithm>
#include <cmath>

namespace media {
namespace {
// Half a second of pictures ahead is enough for any usual interleaving of sound and pictures
// in a file, and the pictures for it are the most the queue holds.
constexpr double picturesAheadSeconds = 0.5;
constexpr size_t fewestPicturesAhead = 8;
constexpr size_t soundAheadSamples = 2 * 48000;
constexpr int tickMs = 5;

size_t picturesAhead(AVRational rate)
{
    return std::max(fewestPicturesAhead, size_t(std::ceil(av_q2d(rate) * picturesAheadSeconds)));
}
}  // namespace

Playback::Playback(QObject* parent)
    : QObject(parent), frames_(fewestPicturesAhead), sound_(soundAheadSamples)
{
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setInterval(tickMs);
    connect(&ticker_, &QTimer::timeout, this, &Playback::tick);
}

Playback::~Playback()
{
    close();
}

void Playback::setView(FilmView* view)
{
    view_ = view;
}

void Playback::open(const std::string& path)
{
    close();
    auto decoder = std::make_unique<FilmDecoder>(path);
    audioFormat_.reset();
    if (decoder->hasAudio())
        audioFormat_ = AudioOutput::formatFor(decoder->audioSampleRate(), decoder->audioChannels());
    if (audioFormat_)
        decoder->setAudioOutput(audioFormat_->sampleRate(), audioFormat_->channelCount());
    std::optional<VideoFrame> first = decoder->seek(0);
    if (!first)
        throw FilmError("No picture of the film \"" + path + "\" can be decoded.");

    decoder_ = std::move(decoder);
    frames_.setCapacity(picturesAhead(decoder_->frameRate()));
    worker_ = std::make_unique<DecodeWorker>(*decoder_, frames_, sound_);
    show(*first);
    position_ = 0;
}

void Playback::close()
{
    stopEngine();
    worker_.reset();
    decoder_.reset();
    audioFormat_.reset();
    if (view_)
        view_->clear();
    position_ = 0;
    shown_ = -1;
    atEnd_ = false;
    decoderMoved_ = false;
    setPlaying(false);
}

int64_t Playback::length() const
{
    return decoder_ ? decoder_->frameCount() : 0;
}

int64_t Playback::position() const
{
    return position_;
}

void Playback::setPosition(int64_t frame)
{
    if (!decoder_)
        return;
    const bool resume = playing_;
    stopEngine();
    const int64_t target = std::clamp<int64_t>(frame, 0, std::max<int64_t>(length(), 0));
    if (std::optional<VideoFrame> picture = decoder_->seek(target))
        show(*picture);
    decoderMoved_ = false;
    position_ = target;
    atEnd_ = length() > 0 && target >= length();
    if (resume && !atEnd_)
        startEngine();
    else
        setPlaying(false);
}

void Playback::play()
{
    if (!decoder_ || playing_)
        return;
    if (atEnd_)
        setPosition(0);
    else if (decoderMoved_)
        setPosition(position_);
    startEngine();
    setPlaying(true);
}

void Playback::stop()
{
    stopEngine();
    setPlaying(false);
}

std::optional<int64_t> Playback::heardUs() const
{
    return output_.heardUs();
}

void Playback::startEngine()
{
    frames_.clear();
    const int64_t startUs = decoder_->frameTimeUs(position_);
    if (audioFormat_) {
        sound_.reset(startUs, audioFormat_->sampleRate(), audioFormat_->channelCount());
        output_.start(*audioFormat_, startUs);
    } else {
        sound_.reset(startUs, 1, 1);
    }
    clock_.start(startUs);
    decoderMoved_ = true;
    worker_->start();
    ticker_.start();
}

void Playback::stopEngine()
{
    ticker_.stop();
    if (worker_)
        worker_->stop();
    output_.stop();
    frames_.clear();
    sound_.reset(0, 1, 1);
}

void Playback::tick()
{
    output_.feed(sound_);
    if (const std::optional<int64_t> heard = output_.heardUs())
        clock_.follow(*heard);
    // Only the film's fixed rate is read here; the decoding thread does not change it.
    const int64_t due = decoder_->frameAt(clock_.nowUs());
    if (std::optional<VideoFrame> picture = frames_.takeDue(due)) {
        show(*picture);
        position_ = picture->index;
    }
    if (frames_.atEnd() && due > shown_)
        finish();
}

void Playback::show(const VideoFrame& frame)
{
    shown_ = frame.index;
    if (view_)
        view_->showPicture(*frame.picture);
}

void Playback::finish()
{
    stopEngine();
    const int64_t end = shown_ + 1;
    position_ = length() > 0 ? std::min(end, length()) : end;
    atEnd_ = true;
    setPlaying(false);
}

void Playback::setPlaying(bool playing)
{
    if (playing_ == playing)
        return;
    playing_ = playing;
    emit playingChanged(playing);
}

}  // namespace media
