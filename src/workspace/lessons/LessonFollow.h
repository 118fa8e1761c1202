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
// happens on the sheet; the lesson neither undoes it nor counts it. A line done with a press that
// changed nothing ("Wróć" with the turtle in the middle, "Wyczyść" on a clean sheet) is done all
// the same, but made no line of the page's program; the lesson says so beside it, so that its
// numbers and the program's differ for a reason the child and the teacher can read. Plain value;
// one thread at a time.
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
    // Line `line` as the lesson's list shows it: its number and words, and once done with a
    // press that changed nothing, that it was so already ("1. Wróć – już tak było").
    QString LineText(int line) const;
    // Whether line `line` was done with a press that changed nothing.
    bool ChangedNothing(int line) const { return FChangedNothing.at(static_cast<size_t>(line)); }
    // How many lines are done; the next one waited for has this index.
    int Done() const { return FDone; }
    bool Finished() const { return FDone == static_cast<int>(FLines.size()); }
    // The line the last press was wrong at; none once a press matched again.
    std::optional<int> WrongAt() const { return FWrongAt; }

    // A press as the window performs it; `madeLine` is whether it became a line of the page's
    // program, which a press that changes nothing does not.
    TStep Take(const TAction& action, bool madeLine);

    // What the child is told after a wrong press: which press the lesson waits for.
    QString WaitsFor() const;
    // The word of praise that ends a lesson.
    static QString Praise();

private:
    const lessons::Lesson* FLesson;
    std::vector<lessons::Press> FLines;
    std::vector<bool> FChangedNothing;
    int FDone = 0;
    std::optional<int> FWrongAt;
};
