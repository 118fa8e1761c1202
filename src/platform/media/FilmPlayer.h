#pragma once

#include "Playback.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QToolButton;

namespace media {

class FilmView;

// The film player control: a Play and a Stop button side by side, and the film operations a
// window uses — a file name, open, length and position in frames, seeking, play and stop. The
// pictures go to the display widget. Play is enabled while an open film stands still, Stop
// while it plays.
class FilmPlayer : public QWidget {
    Q_OBJECT
public:
    explicit FilmPlayer(QWidget* parent = nullptr);
    ~FilmPlayer() override;

    void setDisplay(QWidget* display);
    void setFileName(const QString& fileName);
    QString fileName() const { return fileName_; }

    // Opens the named film; refused, and the refusal logged, when it cannot be played.
    files::Result<void> open();
    void close();

    int64_t length() const;
    int64_t position() const;
    void setPosition(int64_t frame);
    void previewPosition(int64_t frame);
    bool isSeeking() const;
    void play();
    void stop();
    bool isPlaying() const;

    QToolButton* playButton() const { return playButton_; }
    QToolButton* stopButton() const { return stopButton_; }
    Playback& playback() { return playback_; }

private:
    void updateButtons();

    Playback playback_;
    FilmView* view_ = nullptr;
    QToolButton* playButton_;
    QToolButton* stopButton_;
    QString fileName_;
};

}  // namespace media
