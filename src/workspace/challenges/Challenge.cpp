#include "workspace/challenges/Challenge.h"

#include "workspace/notebook/ChallengeProgress.h"
#include "workspace/program/ActionPlayer.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/turtle/CommandPath.h"

#include <algorithm>
#include <cmath>

// The notebook keeps a child's progress by the challenge's title.
static_assert(TChallenge::kMaxTitleBytes == TProgressBook::kMaxTitleBytes);

namespace {

// Within its limit of UTF-8 bytes and free of control characters, but for line breaks where
// they are allowed.
bool FitText(const QString& text, int minBytes, int maxBytes, bool lineBreaks)
{
    const qsizetype bytes = text.toUtf8().size();
    if (bytes < minBytes || bytes > maxBytes)
        return false;
    return std::ranges::none_of(text, [lineBreaks](QChar c) {
        return c.category() == QChar::Other_Control && !(lineBreaks && c == u'\n');
    });
}

bool OnSheet(double coordinate)
{
    return std::isfinite(coordinate) && std::fabs(coordinate) <= TCommandPath::kBorder;
}

}  // namespace

TChallenge TChallenge::FromPage(
    const TurtleState& start, std::span<const TAction> actions, QString title, QString goal, QString note)
{
    return {std::move(title), std::move(goal), std::move(note), start, {actions.begin(), actions.end()}};
}

int TChallenge::Stars(int targetLines, int childLines)
{
    if (childLines <= targetLines)
        return 3;
    return childLines <= 2 * targetLines ? 2 : 1;
}

bool TChallenge::ValidStart(const TurtleState& start)
{
    // The ranges are the controls' own, as the action table keeps them for the actions that set
    // each field.
    const TAction pen = [&] {
        TAction dialog(TActionKind::PenDialog);
        dialog.Pen = {start.PenMode, start.PenDown, start.PenWidth, start.ColorIndex};
        return dialog;
    }();
    return pen.Valid() && TAction(TActionKind::Background, start.BackgroundIndex).Valid()
        && TAction(TActionKind::Character, start.Character).Valid() && start.Hidden <= 1 && OnSheet(start.X)
        && OnSheet(start.Y) && std::isfinite(start.Heading);
}

bool TChallenge::Valid() const
{
    return FitText(Title, 1, kMaxTitleBytes, false) && FitText(Goal, 1, kMaxGoalBytes, true)
        && FitText(TeacherNote, 0, kMaxNoteBytes, true) && ValidStart(Start) && !Target.empty()
        && Target.size() <= size_t{kMaxActions}
    && std::ranges::all_of(Target, [](const TAction& action) { return action.Valid(); });
}

TSheet TChallenge::Drawn(const TurtleState& start, std::span<const TAction> actions, const TSheet& paper)
{
    TSheet sheet = paper;
    sheet.Fill(TSheetPalette::EntryOfIndex(start.BackgroundIndex));
    TurtleState turtle = start;
    for (const TAction& action : actions)
        TActionPlayer::Perform(action, turtle, sheet);
    return sheet;
}
