#pragma once

#include "AudioBuffer.h"
#include "AudioOutput.h"
#include "DecodeWorker.h"
#include "FilmDecoder.h"
#include "FrameQueue.h"
#include "PlaybackClock.h"

#include <QAudioFormat>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace media {

class FilmView;

// Plays one film: positions in frames, seeking to the exact frame, pictures shown on time in a
// FilmView and sound in step with them. The decoding runs ahead on its own thread while the
// film plays; everything else, and every call, happens on the thread that owns this object.
class Playback : public QObject {
    Q_OBJECT
public:
    explicit Playback(QObject* parent = nullptr);
    ~Playback() override;

    void setView(FilmView* view);

    // Opens the film and shows its first picture; FilmError when it cannot be played. Any film
    // open before is closed first.
    void open(const std::string& path);
    void close();
    bool isOpen() const { return decoder_ != nullptr; }

    int64_t length() const;
    // The frame on screen; the length once the film has played to its end.
    int64_t position() const;
    // Shows the given frame (the end for the length or beyond); a playing film plays on from it.
    void setPosition(int64_t frame);

    // Plays from the position, from the start when the film stands at its end.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }

    // The film time of the sound heard now, while sound is heard; for checking that pictures
    // and sound keep in step.
    std::optional<int64_t> heardUs() const;

signals:
    // Playing started or stopped (also at the end of the film).
    void playingChanged(bool playing);

private:
    void tick();
    void show(const VideoFrame& frame);
    void startEngine();
    void stopEngine();
    void finish();
    void setPlaying(bool playing);

    std::unique_ptr<FilmDecoder> decoder_;
    std::optional<QAudioFormat> audioFormat_;
    FrameQueue frames_;
    AudioBuffer sound_;
    std::unique_ptr<DecodeWorker> worker_;
    AudioOutput output_;
    PlaybackClock clock_;
    QTimer ticker_;
    QPointer<FilmView> view_;

    int64_t position_ = 0;
    int64_t shown_ = -1;      // frame number of the picture on screen
    bool atEnd_ = false;
    bool decoderMoved_ = false;  // the decoder ran ahead of the picture on screen
    bool playing_ = false;
};

}  // namespace media
