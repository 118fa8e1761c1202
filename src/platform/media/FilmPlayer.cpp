/*
 * Puts two buttons in front of a Playback and passes the film operations on to it. The button
 * clicks take the same path as calls to play() and stop(), and the buttons are set from the state
 * of the playback, never from the click itself. A film is opened in two steps: setFileName(), then
 * open().
 */
#include "FilmPlayer.h"

#include "FilmView.h"

#include <QFile>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

namespace media {

FilmPlayer::FilmPlayer(QWidget* parent)
    : QWidget(parent)
    , playButton_(new QToolButton(this))
    , stopButton_(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (auto [button, icon] :
        {std::pair{playButton_, QStyle::SP_MediaPlay}, std::pair{stopButton_, QStyle::SP_MediaStop}}) {
        button->setIcon(style()->standardIcon(icon));
        // A click leaves the keyboard focus with the widget that has it.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    connect(playButton_, &QToolButton::clicked, this, &FilmPlayer::play);
    connect(stopButton_, &QToolButton::clicked, this, &FilmPlayer::stop);
    connect(&playback_, &Playback::playingChanged, this, &FilmPlayer::updateButtons);
    updateButtons();
}

FilmPlayer::~FilmPlayer() = default;

void FilmPlayer::setDisplay(QWidget* display)
{
    delete view_;
    // Without a display there is no view, and the playback is told so below.
    view_ = display ? new FilmView(display) : nullptr;
    if (view_)
        view_->show();
    playback_.setView(view_);
}

void FilmPlayer::setFileName(const QString& fileName)
{
    // Only remembered here; a film already open stays as it is until the next open().
    fileName_ = fileName;
}

files::Result<void> FilmPlayer::open()
{
    // Also when something no one expects leaves the opening.
    const auto buttons = qScopeGuard([this] { updateButtons(); });
    // The guard runs after this call has finished, so the buttons show its outcome, a refusal
    // included.
    return playback_.open(QFile::encodeName(fileName_).toStdString());
}

void FilmPlayer::close()
{
    playback_.close();
    updateButtons();
}

int64_t FilmPlayer::length() const
{
    return playback_.length();
}

int64_t FilmPlayer::position() const
{
    return playback_.position();
}

void FilmPlayer::setPosition(int64_t frame)
{
    playback_.setPosition(frame);
}

void FilmPlayer::previewPosition(int64_t frame)
{
    playback_.previewPosition(frame);
}

bool FilmPlayer::isSeeking() const
{
    return playback_.isSeeking();
}

void FilmPlayer::play()
{
    playback_.play();
}

void FilmPlayer::stop()
{
    playback_.stop();
}

bool FilmPlayer::isPlaying() const
{
    return playback_.isPlaying();
}

// Depends on both isOpen() and isPlaying(). The playingChanged signal covers starting and
// stopping; open() and close() call this themselves, because a film can be opened or closed
// without playing.
void FilmPlayer::updateButtons()
{
    playButton_->setEnabled(playback_.isOpen() && !playback_.isPlaying());
    stopButton_->setEnabled(playback_.isPlaying());
}

}  // namespace media
