#pragma once

#include "workspace/lessons/Lesson.h"
#include "workspace/program/Action.h"

#include <QString>

#include <optional>
#include <vector>

// A child following one of the teacher's lessons in the workspace, press by press. The lesson's
// lines are its presses with the repeats written out; each press the window takes is held
// against the next line: the same control with the same value moves on to the line after it,
// anything else is a wrong press and the lesson waits for the same line again. A wrong press still
// happens on the sheet; the lesson neither undoes it nor counts it. Plain value; one thread at a
// time.
class TLessonFollow {
public:
    enum class TOutcome {
        Matched,  // the press was the next line's
        Wrong,  // another press; the lesson waits for the line it waited for
        Finished,  // the press was the last line's: the lesson is done
        Over,  // the lesson was done already; the press is nothing to it
    };
    struct TStep {
        TOutcome Outcome;
        int Line;  // the line matched, or the one still waited for; -1 when over
    };

    explicit TLessonFollow(const lessons::Lesson& lesson);

    const lessons::Lesson& Lesson() const { return *FLesson; }
    const std::vector<lessons::Press>& Lines() const { return FLines; }
    // The words of line `line` as the child reads them ("Naprzód 50").
    QString LineWords(int line) const;
    // How many lines are done; the next one waited for has this index.
    int Done() const { return FDone; }
    bool Finished() const { return FDone == static_cast<int>(FLines.size()); }
    // The line the last press was wrong at; none once a press matched again.
    std::optional<int> WrongAt() const { return FWrongAt; }

    // A press as the window performs it.
    TStep Take(const TAction& action);

    // What the child is told after a wrong press: which press the lesson waits for.
    QString WaitsFor() const;
    // The word of praise that ends a lesson.
    static QString Praise();

private:
    const lessons::Lesson* FLesson;
    std::vector<lessons::Press> FLines;
    int FDone = 0;
    std::optional<int> FWrongAt;
};
