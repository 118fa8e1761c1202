#pragma once

#include "workspace/program/Action.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <QString>

#include <span>
#include <vector>

// "Draw this picture": the picture as the actions that draw it, where the turtle starts, and
// what the child and the teacher read of it. A challenge is drawn on a sheet of its start's
// background colour with nothing on it. A plain value; any thread.
struct TChallenge {
    QString Title;  // short, for the list: "Kwadrat"
    QString Goal;  // for the child, said aloud: "Narysuj kwadrat o boku 100, skręcając w prawo."
    QString TeacherNote;  // for the teacher: what it practises
    TurtleState Start;  // where and how the turtle starts (place, heading, pen, colour, width)
    std::vector<TAction> Target;  // the actions that draw the target picture

    // The limits a challenge keeps, in UTF-8 bytes and lines; the challenge file holds no more.
    static constexpr int kMaxTitleBytes = 80;
    static constexpr int kMaxGoalBytes = 500;
    static constexpr int kMaxNoteBytes = 2000;
    static constexpr int kMaxActions = 10'000;

    bool operator==(const TChallenge&) const = default;

    // What a teacher makes of a page: the page's start and the actions in force on it.
    static TChallenge FromPage(const TurtleState& start, std::span<const TAction> actions, QString title,
        QString goal, QString note);

    // Stars for a passed challenge, by how many lines the child's program took against the
    // target's: 3 for no more lines than the target, 2 for up to twice as many, else 1. Fewer
    // lines than the target (a repeat, an own button) still earn 3.
    static int Stars(int targetLines, int childLines);
    // The sheet `actions` leave, done from `start` on a bare sheet of the start's background
    // colour with `paper`'s palette: the target's picture, or the child's lines as far as asked.
    static TSheet Drawn(const TurtleState& start, std::span<const TAction> actions, const TSheet& paper);

    // Everything a challenge file can keep: a title of 1 to kMaxTitleBytes on one line, a goal of
    // 1 to kMaxGoalBytes and a note of up to kMaxNoteBytes (both may break lines), none with any
    // other control character; a start the turtle can have (pen, colours, width, character and
    // mode in the ranges the controls give them, a place on the sheet, a finite heading); and 1
    // to kMaxActions target actions, each TAction::Valid().
    bool Valid() const;
    // The start's part of Valid().
    static bool ValidStart(const TurtleState& start);
};
