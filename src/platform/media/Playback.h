#pragma once

#include "AudioBuffer.h"
#include "FilmPipeline.h"
#include "PlaybackClock.h"
#include "SoundDevice.h"
#include "SoundFeed.h"

#include "platform/files/Result.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace media {

class FilmView;

// Plays one film: positions in frames, pictures shown on time in a FilmView and sound in step
// with them. Reading, decoding and sound run on threads of their own; seeks are posted to them
// and never wait, and the picture of a seek shows when it is ready. The clock follows the
// sound the device has played, and runs on its own only while no film sound is heard (a film
// without sound, no device, or a device that stopped taking sound). Every call, and every
// signal, belongs to the thread that owns this object.
class Playback : public QObject {
    Q_OBJECT
public:
    explicit Playback(QObject* parent = nullptr);
    ~Playback() override;

    void setView(FilmView* view);
    // The device of the films opened from now on; Qt Multimedia's default output unless set.
    void setSoundDevice(std::unique_ptr<SoundDevice> device);
    // The steady clock the films opened from now on are played by; tests set their own. The
    // sound device's thread reads it too (to time what it has played), so it must be safe to
    // call from any thread.
    void setClock(PlaybackClock::Source now);

    // Opens the film and shows its first picture; refused, and the refusal logged, when it
    // cannot be played. Any film open before is closed first. path: the file name's bytes.
    files::Result<void> open(const std::string& path);
    void close();
    bool isOpen() const { return pipeline_ != nullptr; }

    int64_t length() const;
    // The frame on screen, or the one a seek is taking the film to; the length once the film
    // has played to its end.
    int64_t position() const;
    // Shows exactly the given frame (the last one for the length or beyond, which is the end);
    // a playing film plays on from it.
    void setPosition(int64_t frame);
    // Shows the key frame nearest to the given frame at once, as while the slider is dragged;
    // a playing film plays on from it.
    void previewPosition(int64_t frame);
    // A seek's picture is not yet on screen.
    bool isSeeking() const { return pending_.has_value(); }

    // Plays from the position, from the start when the film stands at its end.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }

signals:
    // Playing started or stopped (also at the end of the film).
    void playingChanged(bool playing);
    // A picture went on screen: the frame it is.
    void pictureShown(int64_t index);

private:
    // What the clock follows; each change goes to the developer's log.
    enum class ClockSource { Steady, WaitingForSound, Sound, Stalled };

    // open() without the closing before and the log after.
    files::Result<void> start(const std::string& path);
    void seek(int64_t frame, bool exact);
    void tick();
    void showSeekPicture();
    void startClock(int64_t filmUs);
    void followSound();
    std::optional<int64_t> endUs() const;
    void show(const VideoFrame& frame);
    void finish();
    void setPlaying(bool playing);
    void followFrom(ClockSource source);

    std::unique_ptr<SoundDevice> device_;
    std::unique_ptr<AudioBuffer> sound_;
    std::unique_ptr<SoundFeed> feed_;
    bool soundPlaying_ = false;
    std::unique_ptr<FilmPipeline> pipeline_;
    PlaybackClock clock_;
    QTimer ticker_;
    QPointer<FilmView> view_;

    std::optional<SeekRequest> pending_;
    int64_t seekPosition_ = 0;  // where an exact seek takes the film
    int64_t position_ = 0;
    int64_t clockStartUs_ = 0;
    int64_t clockStartedAt_ = 0;  // steady clock
    bool soundHeard_ = false;  // the clock has followed the sound since it started
    std::optional<ClockSource> clockSource_;  // none before a film opens
    bool atEnd_ = false;
    bool playing_ = false;
};

}  // namespace media
