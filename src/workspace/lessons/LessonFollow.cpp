/*
 * Walks through a lesson's presses one at a time. The constructor writes the repeats out into
 * FLines, and Take compares each action with the line at FDone, moving on only when they match;
 * the text methods read the same lines and flags. Line indices start at 0, while LineText shows
 * them from 1.
 */
#include "workspace/lessons/LessonFollow.h"

// Keeps a pointer to the lesson, so the lesson must outlive this object.
TLessonFollow::TLessonFollow(const lessons::Lesson& lesson)
    : FLesson(&lesson)
    , FLines(lessons::pressesOf(lesson))
    , FChangedNothing(FLines.size(), false)
{
}

QString TLessonFollow::LineWords(int line) const
{
    return lessons::pressWords(FLines.at(static_cast<size_t>(line)));
}

QString TLessonFollow::LineText(int line) const
{
    const QString text = QString("%1. %2").arg(line + 1).arg(LineWords(line));
    if (!ChangedNothing(line))
        return text;
    return text + QString::fromUtf8(" – już tak było");
}

TLessonFollow::TStep TLessonFollow::Take(const TAction& action, bool madeLine)
{
    if (Finished())
        return {TOutcome::Over, -1};
    // Only the kind and its one value: the presses a lesson names carry nothing else, and a
    // dialog's or a picture's action never matches a line.
    const TAction expected = lessons::actionOf(FLines[static_cast<size_t>(FDone)]);
    if (action.Kind != expected.Kind || action.Value != expected.Value) {
        FWrongAt = FDone;
        return {TOutcome::Wrong, FDone};
    }
    FWrongAt.reset();
    // The matched index is taken before the increment, so Finished() below already counts this
    // line.
    const int line = FDone++;
    FChangedNothing[static_cast<size_t>(line)] = !madeLine;
    return {Finished() ? TOutcome::Finished : TOutcome::Matched, line};
}

QString TLessonFollow::WaitsFor() const
{
    if (Finished())
        return {};
    return QString::fromUtf8("Lekcja czeka na: %1").arg(LineWords(FDone));
}

QString TLessonFollow::Praise()
{
    return QString::fromUtf8("Brawo! Lekcja skończona.");
}
