/*
 * Folds a program's list of actions into rows, and answers questions about those rows. Outline
 * first gives equal actions equal numbers, then searches the numbers for runs that repeat, and
 * searches one repetition of each run again for repeats nested inside. The other methods walk the
 * resulting tree: a repeat's body describes its first repetition only, and the later ones are
 * reached by adding multiples of its period.
 */
#include "workspace/program/ProgramOutline.h"

#include "workspace/program/ProgramTexts.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Equal actions get equal numbers, so that finding repeats compares numbers; a picture's bytes
// are compared once per distinct picture rather than at every step of the search.
std::vector<int> Numbered(std::span<const TAction> actions)
{
    using TKey = std::tuple<int, int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double>;
    // The key sorts actions by their plain fields; those sharing a key are then compared in full
    // with one known action per number. The pointers lead into the caller's span, which outlives
    // the map.
    std::map<TKey, std::vector<std::pair<const TAction*, int>>> seen;
    std::vector<int> numbers;
    numbers.reserve(actions.size());
    int next = 0;
    for (const TAction& action : actions) {
        const TKey key{static_cast<int>(action.Kind), action.Value, action.Pen.Mode, action.Pen.Down,
            action.Pen.Width, action.Pen.ColorIndex, action.Place.X, action.Place.Y, action.Place.Heading};
        auto& same = seen[key];
        const auto found = std::find_if(
            same.begin(), same.end(), [&](const auto& known) { return *known.first == action; });
        if (found != same.end()) {
            numbers.push_back(found->second);
        } else {
            same.emplace_back(&action, next);
            numbers.push_back(next++);
        }
    }
    return numbers;
}

// The outline of numbers[from, to), whose indices are the program's less `offset`.
std::vector<TOutlineNode> FindIn(const std::vector<int>& numbers, int from, int to, int offset)
{
    std::vector<TOutlineNode> nodes;
    // A repeat needs two repetitions, so no period longer than half the span can fit.
    const int maxPeriod = std::min(TProgramOutline::kMaxPeriod, (to - from) / 2);
    // runEnd[p]: from the line looked at, the first index t where numbers[t] != numbers[t + p]
    // (or to - p): the lines up to there repeat with period p. Recomputed only once passed, so
    // each period scans the span once.
    std::vector<int> runEnd(static_cast<size_t>(maxPeriod) + 1, -1);
    int at = from;
    while (at < to) {
        int bestCount = 1;
        int bestPeriod = 1;
        for (int p = 1; p <= maxPeriod && at + 2 * p <= to; ++p) {
            int& end = runEnd[static_cast<size_t>(p)];
            // An end still at or past this line holds from here too, since the pairs up to it are
            // already known to match.
            if (end < at) {
                end = at;
                while (end < to - p
                    && numbers[static_cast<size_t>(end)] == numbers[static_cast<size_t>(end + p)])
                    ++end;
            }
            // Matching pairs from at to end mean one repetition more than the whole periods
            // between them. In A B A B A with p = 2, end is 3 and count is (1 + 3 / 2) * 2 = 4;
            // the last A becomes a row of its own.
            const int count = (1 + (end - at) / p) * p;
            // With no match at all count is still p, so count >= 2 * p is what asks for a real
            // repetition. As p rises, the strict > leaves a tie with the shorter period: A A A A
            // is 4 times one line, not 2 times two.
            if (count > bestCount && count >= 2 * p && count >= 3) {
                bestCount = count;
                bestPeriod = p;
            }
        }
        TOutlineNode node;
        node.First = at + offset;
        if (bestCount > 1) {
            node.Kind = TOutlineNode::TKind::Repeat;
            node.Count = bestCount;
            node.Period = bestPeriod;
            node.Times = bestCount / bestPeriod;
            // The body is at most half of this span, so the recursion ends; a single line has no
            // period left to try.
            node.Body = FindIn(numbers, at, at + bestPeriod, offset);
        }
        nodes.push_back(std::move(node));
        at += bestCount;
    }
    return nodes;
}

}  // namespace

std::vector<TOutlineNode> TProgramOutline::Outline(std::span<const TAction> actions, int cursor)
{
    cursor = std::clamp(cursor, 0, static_cast<int>(actions.size()));
    // The numbers cover the whole program, so both searches work with the program's own indices
    // and need no offset.
    const std::vector<int> numbers = Numbered(actions);
    std::vector<TOutlineNode> nodes = FindIn(numbers, 0, cursor, 0);
    std::vector<TOutlineNode> past = FindIn(numbers, cursor, static_cast<int>(actions.size()), 0);
    nodes.insert(nodes.end(), std::make_move_iterator(past.begin()), std::make_move_iterator(past.end()));
    return nodes;
}

std::vector<int> TProgramOutline::Occurrences(const TOutlineNode& node, int index)
{
    if (!node.IsRepeat())
        return index == node.First ? std::vector<int>{index} : std::vector<int>{};
    const auto inside = std::find_if(node.Body.begin(), node.Body.end(),
        [index](const TOutlineNode& line) { return index >= line.First && index < line.End(); });
    // An index outside the first repetition is in no body node and gives nothing.
    if (inside == node.Body.end())
        return {};
    const std::vector<int> once = Occurrences(*inside, index);
    std::vector<int> all;
    all.reserve(once.size() * static_cast<size_t>(node.Times));
    // For a repeat from 4 with period 2 and 3 times, index 5 gives 5, 7 and 9. A nested repeat's
    // places are found first, then carried over by the outer period.
    for (int k = 0; k < node.Times; ++k)
        for (int i : once)
            all.push_back(i + k * node.Period);
    return all;
}

std::vector<int> TProgramOutline::DistinctLines(const TOutlineNode& node)
{
    if (!node.IsRepeat())
        return {node.First};
    std::vector<int> lines;
    for (const TOutlineNode& line : node.Body) {
        const std::vector<int> inner = DistinctLines(line);
        lines.insert(lines.end(), inner.begin(), inner.end());
    }
    return lines;
}

bool TProgramOutline::Holds(const TOutlineNode& node, std::span<const TAction> actions)
{
    if (node.First < 0 || node.Count < 1 || node.End() > static_cast<int>(actions.size()))
        return false;
    if (!node.IsRepeat())
        return node.Count == 1;
    if (node.Period < 1 || node.Times < 2 || node.Count != node.Times * node.Period)
        return false;
    // Comparing each action with the one a period earlier ties every repetition back to the first.
    for (int i = node.First + node.Period; i < node.End(); ++i)
        if (!(actions[static_cast<size_t>(i)] == actions[static_cast<size_t>(i - node.Period)]))
            return false;
    // The body must fill the first repetition exactly: each node starts where the one before
    // ended, and the last ends at the period.
    int next = node.First;
    for (const TOutlineNode& line : node.Body) {
        if (line.First != next || !Holds(line, actions))
            return false;
        next = line.End();
    }
    return next == node.First + node.Period;
}

QString TProgramOutline::Words(const TOutlineNode& node, std::span<const TAction> actions)
{
    if (!node.IsRepeat())
        return TProgramTexts::Line(actions[static_cast<size_t>(node.First)]);
    QStringList body;
    for (const TOutlineNode& line : node.Body)
        body.push_back(Words(line, actions));
    // The body goes in last, so that a percent marker inside a button's name is not taken for one
    // of this text's own.
    return QString::fromUtf8("Powtórz %1 × [%2]").arg(node.Times).arg(body.join(", "));
}

TOutlineNode TProgramOutline::Shifted(const TOutlineNode& node, int delta)
{
    TOutlineNode moved = node;
    // Times, Count and Period are relative to First, so only the starts move, here and in the
    // body.
    moved.First += delta;
    for (TOutlineNode& line : moved.Body)
        line = Shifted(line, delta);
    return moved;
}
