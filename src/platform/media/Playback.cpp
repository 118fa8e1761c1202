#include "Playback.h"

#include "FilmRefusal.h"
#include "FilmView.h"
#include "Log.h"
#include "QtSoundDevice.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace media {
namespace {
// Half a second of pictures ahead is enough for any usual interleaving of sound and pictures
// in a file, and the pictures for it are the most the queue holds.
constexpr double kPicturesAheadSeconds = 0.5;
constexpr size_t kFewestPicturesAhead = 8;
// A second of sound of the richest layout the device takes.
constexpr size_t kSoundAheadSamples = 2 * 48000;
constexpr int kTickMs = 5;
// The pictures wait this long for the device to begin the sound of a new place...
constexpr int64_t kSoundBeginsUs = 500000;
// ...and a sound whose time stood still this long has stalled: the clock runs on without it.
constexpr int64_t kSoundStallsUs = 300000;
// The first picture of a film that can be read at all comes well within this.
constexpr auto kFirstPictureWithin = std::chrono::seconds(20);

size_t picturesAhead(AVRational rate)
{
    return std::max(kFewestPicturesAhead, size_t(std::ceil(av_q2d(rate) * kPicturesAheadSeconds)));
}

}  // namespace

Playback::Playback(QObject* parent)
    : QObject(parent)
    , device_(std::make_unique<QtSoundDevice>())
{
    ticker_.setTimerType(Qt::PreciseTimer);
    ticker_.setInterval(kTickMs);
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

void Playback::setSoundDevice(std::unique_ptr<SoundDevice> device)
{
    close();
    device_ = std::move(device);
}

void Playback::setClock(PlaybackClock::Source now)
{
    close();
    clock_ = PlaybackClock(std::move(now));
}

files::Result<void> Playback::open(const std::string& path)
{
    close();
    files::Result<void> opened = start(path);
    if (!opened)
        qCInfo(lcMedia).noquote() << "film" << QString::fromStdString(path)
                                  << "refused:" << opened.refusal().reason;
    return opened;
}

files::Result<void> Playback::start(const std::string& path)
{
    files::Result<std::unique_ptr<FilmSource>> opened = FilmSource::open(path);
    if (!opened)
        return opened.refusal();
    std::unique_ptr<FilmSource> source = *std::move(opened);
    const size_t ahead = picturesAhead(source->frameRate());
    std::optional<QAudioFormat> format;
    if (source->hasAudio() && device_)
        format = device_->formatFor(
            source->audioCodec()->sample_rate, source->audioCodec()->ch_layout.nb_channels);
    if (format) {
        sound_ = std::make_unique<AudioBuffer>(kSoundAheadSamples);
        sound_->setFormat(format->sampleRate(), format->channelCount());
        feed_ = std::make_unique<SoundFeed>(*sound_, *format, clock_.source());
        feed_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        soundPlaying_ = device_->start(*feed_);
    }
    if (!soundPlaying_) {
        qCInfo(lcMedia).noquote() << "film" << QString::fromStdString(path) << "plays without sound:"
                                  << (!source->hasAudio() ? "it has none"
                                             : !format    ? "the device takes no format for it"
                                                          : "the device does not start");
        feed_.reset();
        sound_.reset();
    }
    pipeline_ = std::make_unique<FilmPipeline>(std::move(source), sound_.get(), ahead);

    // The film opens showing its first picture.
    const auto deadline = std::chrono::steady_clock::now() + kFirstPictureWithin;
    std::optional<VideoFrame> first;
    while (!(first = pipeline_->frames().takeFirst()) && !pipeline_->frames().atEnd()
        && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(1);
    if (!first) {
        const bool ended = pipeline_->frames().atEnd();
        close();
        return filmRefusal::undecodable(path,
            ended ? "no picture decoded before the file ended"
                  : "no picture decoded within " + std::to_string(kFirstPictureWithin.count()) + " s");
    }
    show(*first);
    position_ = 0;
    followFrom(soundPlaying_ ? ClockSource::WaitingForSound : ClockSource::Steady);
    return {};
}

void Playback::close()
{
    ticker_.stop();
    // The device stops pulling before the sound it pulls goes away.
    if (device_)
        device_->stop();
    soundPlaying_ = false;
    pipeline_.reset();
    feed_.reset();
    sound_.reset();
    if (view_)
        view_->clear();
    pending_.reset();
    position_ = 0;
    atEnd_ = false;
    clockSource_.reset();
    setPlaying(false);
}

int64_t Playback::length() const
{
    return pipeline_ ? pipeline_->source().frameCount() : 0;
}

int64_t Playback::position() const
{
    return position_;
}

void Playback::setPosition(int64_t frame)
{
    seek(frame, true);
}

void Playback::previewPosition(int64_t frame)
{
    seek(frame, false);
}

void Playback::seek(int64_t frame, bool exact)
{
    if (!pipeline_)
        return;
    const int64_t target = std::clamp<int64_t>(frame, 0, std::max<int64_t>(length(), 0));
    position_ = target;
    atEnd_ = false;
    // A step forward to a picture already decoded (as with the slider's keys) needs no seek,
    // which on a film with far-apart key frames would decode hundreds of pictures.
    if (exact && !pending_ && target < length()) {
        if (std::optional<VideoFrame> picture = pipeline_->frames().takeAt(target)) {
            show(*picture);
            if (playing_)
                startClock(pipeline_->source().frameTimeUs(target));
            return;
        }
    }
    pending_ = pipeline_->seek(std::min(target, std::max<int64_t>(length() - 1, 0)), exact);
    seekPosition_ = target;
    ticker_.start();
}

void Playback::play()
{
    if (!pipeline_ || playing_)
        return;
    if (atEnd_)
        seek(0, true);
    setPlaying(true);
    if (!pending_)
        startClock(pipeline_->source().frameTimeUs(position_));
    ticker_.start();
}

void Playback::stop()
{
    if (sound_)
        sound_->pause();
    setPlaying(false);
}

void Playback::tick()
{
    if (pending_) {
        showSeekPicture();
        return;
    }
    if (!playing_) {
        ticker_.stop();
        return;
    }
    followSound();
    const int64_t nowUs = clock_.nowUs();
    FrameQueue& frames = pipeline_->frames();
    if (std::optional<VideoFrame> picture = frames.takeDue(pipeline_->source().frameAt(nowUs))) {
        show(*picture);
        position_ = picture->index;
    }
    if (const std::optional<int64_t> end = endUs(); end && frames.atEnd() && nowUs >= *end)
        finish();
}

void Playback::showSeekPicture()
{
    FrameQueue& frames = pipeline_->frames();
    std::optional<VideoFrame> picture = frames.takeFirst();
    if (!picture && !frames.atEnd())
        return;  // not decoded yet
    const bool exact = pending_->exact;
    pending_.reset();
    // Nothing there to show (a film that breaks off before it): the picture on screen stays.
    if (picture) {
        show(*picture);
        position_ = exact ? seekPosition_ : picture->index;
    }
    const int64_t length = this->length();
    if (length > 0 && position_ >= length) {
        atEnd_ = true;
        setPlaying(false);
    }
    if (playing_)
        startClock(pipeline_->source().frameTimeUs(exact || !picture ? position_ : picture->index));
}

void Playback::startClock(int64_t filmUs)
{
    clock_.start(filmUs);
    clockStartUs_ = filmUs;
    clockStartedAt_ = clock_.steadyUs();
    soundHeard_ = false;
    if (sound_)
        sound_->start(filmUs);
}

void Playback::followSound()
{
    if (!soundPlaying_)
        return;
    const int64_t now = clock_.steadyUs();
    const std::optional<SoundFeed::Heard> heard = feed_->heard();
    const bool flowing = heard && heard->serial == pipeline_->serial() && heard->movedAtUs >= clockStartedAt_
        && now - heard->movedAtUs < kSoundStallsUs;
    if (flowing) {
        soundHeard_ = true;
        followFrom(ClockSource::Sound);
        clock_.follow(heard->filmUs + (heard->advancing ? now - heard->atUs : 0));
    } else if (!soundHeard_ && now - clockStartedAt_ < kSoundBeginsUs) {
        followFrom(ClockSource::WaitingForSound);
        clock_.start(clockStartUs_);  // the device has not yet begun this place's sound
    } else {
        // Stalled: the device gets the sound of the clock's time when it takes sound again.
        followFrom(ClockSource::Stalled);
        sound_->skipTo(clock_.nowUs());
    }
}

void Playback::followFrom(ClockSource source)
{
    if (clockSource_ == source)
        return;
    clockSource_ = source;
    switch (source) {
    case ClockSource::Steady:
        qCInfo(lcMedia) << "film clock: the steady clock, no sound";
        break;
    case ClockSource::WaitingForSound:
        qCInfo(lcMedia) << "film clock: the steady clock, waiting for the device's sound";
        break;
    case ClockSource::Sound:
        qCInfo(lcMedia) << "film clock: the sound the device plays";
        break;
    case ClockSource::Stalled:
        qCInfo(lcMedia).nospace() << "film clock: the steady clock, the sound stalled at "
                                  << clock_.nowUs() / 1000 << " ms; queued " << pipeline_->frames().size()
                                  << " pictures, " << sound_->storedSamples() << " sound samples";
        break;
    }
}

std::optional<int64_t> Playback::endUs() const
{
    const std::optional<int64_t> pictures = pipeline_->frames().endIndex();
    if (!pictures)
        return std::nullopt;
    // The header's length counts the chunks at the end that only repeat the last picture.
    int64_t end = pipeline_->source().frameTimeUs(std::max(*pictures, length()));
    if (pipeline_->hasSound()) {
        const std::optional<int64_t> soundEnd = sound_->endUs();
        if (!soundEnd)
            return std::nullopt;
        end = std::max(end, *soundEnd);
    }
    return end;
}

void Playback::show(const VideoFrame& frame)
{
    if (view_)
        view_->showPicture(*frame.picture);
    emit pictureShown(frame.index);
}

void Playback::finish()
{
    // Sound ends on a sample, not on a frame: the frame it ends in counts.
    const FilmSource& source = pipeline_->source();
    const int64_t end = source.frameAt(endUs().value_or(0) + source.frameTimeUs(1) / 2);
    position_ = length() > 0 ? std::min(end, length()) : end;
    atEnd_ = true;
    if (sound_)
        sound_->pause();
    setPlaying(false);
    ticker_.stop();
}

void Playback::setPlaying(bool playing)
{
    if (playing_ == playing)
        return;
    playing_ = playing;
    emit playingChanged(playing);
}

}  // namespace media
