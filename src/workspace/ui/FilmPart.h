#pragma once

#include "platform/files/Result.h"

#include <QObject>

#include <memory>
#include <optional>

class TPageOutputPart;
class TWorkspace;
class TWorkspaceView;
struct TFilmRecording;
struct TMainComponents;

// "Eksportuj film…": the shown page's program played again in the 3D view, frame by frame on the
// film's own clock, and written as an AVI film while a box with a bar and "Anuluj" shows how far
// it got.
class TFilmPart : public QObject {
public:
    TFilmPart(TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view,
        const TPageOutputPart& output);
    ~TFilmPart() override;

    void Export();
    // One frame of the film, called by the frame loop while the workspace films; true when a frame
    // was written, so the loop does not wait for the screen.
    bool Frame();
    // A close came during the film: true when the child chose to stop it, which ends it as
    // "Anuluj" does; otherwise the film goes on.
    bool StopToClose();

private:
    // The film is over, written or not; the window shows the page as it was before it.
    void End(const std::optional<files::Refusal>& failure);
    // The view as the screen shows it, pixel for pixel, with even sides.
    QSize Size() const;

    TMainComponents& FComponents;
    TWorkspace& FWorkspace;
    TWorkspaceView& FView;
    const TPageOutputPart& FOutput;
    std::unique_ptr<TFilmRecording> FFilm;  // while a film is written
};
