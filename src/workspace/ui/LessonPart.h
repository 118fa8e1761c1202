#pragma once

#include "workspace/lessons/LessonFollow.h"

#include <QObject>

#include <optional>

class QMainWindow;
class TBigViewPart;
class TLessonView;
class TProgramPart;
class TReadAloud;
class TWorkspace;
struct TAction;
struct TMainComponents;

// A teacher's lesson followed press by press: started from the help's "Ćwicz tę lekcję" or the
// menu, shown in the program panel in place of the page's lines. The window hands it every press
// it takes (TMainForm::Perform), so the buttons, the strips, the keys and the dialogs are all
// held against the lesson alike.
class TLessonPart : public QObject {
public:
    struct TNeighbours {
        TProgramPart& Program;
        TBigViewPart& BigView;
        TReadAloud& ReadAloud;
    };
    TLessonPart(
        QMainWindow& window, TMainComponents& components, const TWorkspace& workspace, TNeighbours parts);

    // `file` names one of the teacher's lessons ("lekcja01"); any other name is ignored. The
    // lesson starts on the page as it is, the panel opening when hidden; a lesson already followed
    // gives way to it.
    void Start(const QString& file);
    void End();
    // Holds a press the window took against the lesson's next line.
    void Follow(const TAction& action, bool madeLine);
    // The praise once the lesson's last press is done and nothing walks any more.
    void Update();

    const TLessonFollow* Lesson() const { return FLesson ? &*FLesson : nullptr; }
    TLessonView* View() const { return FView; }

private:
    QMainWindow& FWindow;
    TMainComponents& FComponents;
    const TWorkspace& FWorkspace;
    TNeighbours FParts;
    std::optional<TLessonFollow> FLesson;
    TLessonView* FView = nullptr;  // made on the first lesson; the program panel owns it
    bool FPraiseDue = false;  // the lesson was finished by a press still walking
};
