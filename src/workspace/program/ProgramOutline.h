#pragma once

#include "workspace/program/Action.h"

#include <QString>

#include <span>
#include <vector>

// One row of a program's outline: a line (one action), or a repeat of the same lines following
// each other. Indices are the actions' own (0-based), so a node says where in the record its
// lines are. Plain value; any thread.
struct TOutlineNode {
    // An own button's line is a Line: the lines it ran are in its action, not in the program, so
    // the panel opens it without the outline.
    enum class TKind { Line, Repeat };

    TKind Kind = TKind::Line;
    int First = 0;  // the first action it covers
    int Count = 1;  // the actions it covers, every repetition of a repeat
    int Times = 1;  // a repeat's repetitions
    int Period = 1;  // a repeat's actions per repetition
    // A repeat's first repetition (actions First to First + Period), itself outlined: the k-th
    // repetition is the same nodes k * Period further.
    std::vector<TOutlineNode> Body;

    bool IsRepeat() const { return Kind == TKind::Repeat; }
    int End() const { return First + Count; }
    bool operator==(const TOutlineNode&) const = default;
};

// Finds where the same lines follow each other, so that the panel shows four times "Naprzód 100,
// W prawo 90" as one line. It changes nothing: the record stays as the child made it.
// Greedy from the left: at each line the repeat that covers the most actions is taken (on a tie
// the shorter body, i.e. more repetitions), then its body is outlined the same way. A repeat has
// at least two repetitions and covers at least three lines ("A A" stays two lines, "A B A B" is
// a repeat), with at most kMaxPeriod lines per repetition: longer bodies are no longer lines a
// child reads as one. Time O(n * kMaxPeriod). Any thread.
class TProgramOutline {
public:
    static constexpr int kMaxPeriod = 64;

    // A page's outline: the lines in force and those past the cursor outlined apart, so that no
    // repeat is partly taken back.
    static std::vector<TOutlineNode> Outline(std::span<const TAction> actions, int cursor);

    // Whether a node still fits the actions: within them, and a repeat's repetitions all equal to
    // its first. A node found before the program changed may no longer.
    static bool Holds(const TOutlineNode& node, std::span<const TAction> actions);
    // What a node reads in the panel: a line's words (TProgramTexts::Line), or a repeat's
    // "Powtórz 4 × [Naprzód 100, W prawo 90]" with nested repeats written the same way inside.
    static QString Words(const TOutlineNode& node, std::span<const TAction> actions);
    // The node `delta` actions further, its body too: a repetition after the first.
    static TOutlineNode Shifted(const TOutlineNode& node, int delta);

    // Where a line of a node comes again: for the index of a line in a repeat's first repetition
    // (in a nested repeat, in its first repetition too), that index in every repetition, in
    // order. A line gives itself.
    static std::vector<int> Occurrences(const TOutlineNode& node, int index);
    // The lines of a node once each, nested repeats opened: the indices in the first repetition
    // that Occurrences expands. A line gives itself.
    static std::vector<int> DistinctLines(const TOutlineNode& node);
};
