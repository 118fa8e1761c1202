#pragma once

#include "workspace/challenges/ChallengeRun.h"
#include "workspace/challenges/TargetOverlay.h"

#include <QImage>
#include <QObject>

#include <optional>
#include <vector>

class QMainWindow;
class TChallengeView;
class TPageOutputPart;
class TProgramPart;
class TReadAloud;
class TWorkspace;
class TWorkspaceView;
struct TMainComponents;

// Challenges, "draw this picture": "Pomoc › Zadania…" lists them and takes one up on a new page
// of its own, its target faintly on the floor and its goal above the page's lines; every change
// of the page's program is checked against the target by its shape, and the one difference is
// told in a child's words with the lines that made it marked, or the praise and the stars once
// the drawing is the same. Taking a challenge up, passing it and putting it aside go into the
// notebook's progress, whose stars the list shows. "Zeszyt › Zrób zadanie z tej strony" writes
// the shown page as a challenge file. Turning to another page ends the challenge.
class TChallengePart : public QObject {
public:
    struct TNeighbours {
        TProgramPart& Program;
        TPageOutputPart& Output;
        TReadAloud& ReadAloud;
    };
    TChallengePart(QMainWindow& window, TMainComponents& components, TWorkspace& workspace,
        TWorkspaceView& view, TNeighbours parts);

    void ShowList();
    void Open(const TChallenge& challenge);
    // A teacher's challenge file, read and taken up; one that cannot be read is told and left.
    void OpenFile(const QString& path);
    // The file is taken up once the workspace is up and idle: a file the program was started
    // with, by a double click on it.
    void OpenWhenReady(const QString& path) { FPendingFile = path; }
    void End();
    // "Znajdź różnicę": the program played again from its start up to the first line that leaves
    // the target, which stays marked.
    void FindDifference();
    void MakeFromPage();
    // The check once the page's program changed and the turtle stands.
    void Update();

    const TChallengeRun* Run() const { return FRun ? &*FRun : nullptr; }
    TChallengeView* View() const { return FChallengeView; }
    // What the floor shows beneath the child's lines while a challenge is taken up.
    const TTargetOverlay* Overlay() const { return FRun ? &FOverlay : nullptr; }

private:
    // The target's picture on its bare sheet, as the list and the view show it.
    QImage Picture(const TChallenge& challenge) const;
    std::vector<TAction> LinesInForce() const;
    // The stretch `line` drew off the target, in red, and the line marked.
    void ShowStray(std::span<const TAction> lines, int line);
    void ShowFloor();

    QMainWindow& FWindow;
    TMainComponents& FComponents;
    TWorkspace& FWorkspace;
    TWorkspaceView& FView;
    TNeighbours FParts;
    std::optional<TChallengeRun> FRun;
    TTargetOverlay FOverlay;
    int FPage = -1;  // the challenge's page, while the notebook keeps its pages as they were
    int FPageCount = 0;
    std::optional<uint64_t> FCheckedVersion;  // the notebook's version the last check saw
    bool FPassed = false;  // the last check passed
    int FStrayLine = -1;  // "Znajdź różnicę" found this line: shown once its replay is over
    TChallengeView* FChallengeView = nullptr;  // made on the first challenge; the panel owns it
    QString FPendingFile;
};
