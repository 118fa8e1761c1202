// Finding the same lines that follow each other: a table of small programs, one letter a line.
#include "workspace/program/ProgramOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// F: Naprzód 100, f: Naprzód 60, R: W prawo 90, r: W prawo 91, C: Okrąg 50, P: a colour.
TAction Letter(char letter)
{
    using enum TActionKind;
    switch (letter) {
    case 'F':
        return {Forward, 100};
    case 'f':
        return {Forward, 60};
    case 'R':
        return {Right, 90};
    case 'r':
        return {Right, 91};
    case 'C':
        return {Circle, 50};
    default:
        return {PenColor, 9};
    }
}

std::vector<TAction> Program(const std::string& letters)
{
    std::vector<TAction> actions;
    for (char letter : letters)
        actions.push_back(Letter(letter));
    return actions;
}

// A repeat as "4x[FR]", lines as their letters; "|" where the cursor stands between nodes.
std::string Written(const std::vector<TOutlineNode>& nodes, const std::string& letters, int cursor = -1)
{
    std::string text;
    for (const TOutlineNode& node : nodes) {
        if (node.First == cursor)
            text += '|';
        if (node.IsRepeat())
            text += std::to_string(node.Times) + "x[" + Written(node.Body, letters) + "]";
        else
            text += letters[static_cast<size_t>(node.First)];
    }
    return text;
}

TEST(ProgramOutlineTest, FindsTheRepeatsThatCoverMostFromTheLeft)
{
    struct Case {
        std::string letters;
        int cursor;
        std::string outline;
    };
    const std::vector<Case> cases = {
        {"", 0, ""}, {"FRFRFRFR", 8, "4x[FR]"},  // the square of eight presses
        {"FF", 2, "FF"},  // two equal lines stay two lines
        {"FFF", 3, "3x[F]"}, {"FRFR", 4, "2x[FR]"},  // "A B A B" is a repeat
        {"FRFRF", 5, "2x[FR]F"}, {"RFRFRFR", 7, "3x[RF]R"}, {"CFRFRFR", 7, "C3x[FR]"},
        {"FFFF", 4, "4x[F]"},  // a tie: the shorter body
        {"FRFRfR", 6, "2x[FR]fR"},  // almost: the last Naprzód is shorter
        {"FRfRFR", 6, "FRfRFR"},  // almost, in the middle
        {"FRFrFR", 6, "FRFrFR"},  // almost: a degree more
        {"FRFRCFRFRC", 10, "2x[2x[FR]C]"},  // repeats within repeats
        {"FFFRFFFR", 8, "2x[3x[F]R]"}, {"FFRFFRFFR", 9, "3x[FFR]"},
        {"PFPFPF", 6, "3x[PF]"},  // any kind of line repeats
        {"FRFRFRFR", 4, "2x[FR]|2x[FR]"},  // none straddles the cursor
        {"FRFRFRFR", 3, "FRF|2x[RF]R"}, {"FRFRFRFR", 0, "|4x[FR]"},
        {"FRFRFRFRFR", 8, "4x[FR]|FR"},  // a repeat next to the cursor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters + " cursor " + std::to_string(c.cursor));
        const std::vector<TAction> actions = Program(c.letters);
        const std::vector<TOutlineNode> outline = TProgramOutline::Outline(actions, c.cursor);
        EXPECT_EQ(Written(outline, c.letters, c.cursor), c.outline);
        // The nodes cover every line once, in order, a repeat as its times its body.
        int next = 0;
        for (const TOutlineNode& node : outline) {
            EXPECT_EQ(node.First, next);
            EXPECT_EQ(node.Count, node.Times * node.Period);
            next = node.End();
        }
        EXPECT_EQ(next, static_cast<int>(actions.size()));
    }
}

TEST(ProgramOutlineTest, ABodyLongerThanTheLimitIsNoRepeat)
{
    std::vector<TAction> body;
    for (int i = 0; i <= TProgramOutline::kMaxPeriod; ++i)
        body.emplace_back(TActionKind::Forward, i);
    std::vector<TAction> twice = body;
    twice.insert(twice.end(), body.begin(), body.end());
    EXPECT_EQ(TProgramOutline::Outline(twice, static_cast<int>(twice.size())).size(), twice.size());
    body.pop_back();
    twice = body;
    twice.insert(twice.end(), body.begin(), body.end());
    ASSERT_EQ(TProgramOutline::Outline(twice, static_cast<int>(twice.size())).size(), 1u);
    EXPECT_EQ(TProgramOutline::Outline(twice, static_cast<int>(twice.size()))[0].Period,
        TProgramOutline::kMaxPeriod);
}

TEST(ProgramOutlineTest, ARepeatReadsAsItsLinesAndKnowsWhereEachComesAgain)
{
    const std::vector<TAction> actions = Program("FRFRCFRFRC");
    const std::vector<TOutlineNode> outline
        = TProgramOutline::Outline(actions, static_cast<int>(actions.size()));
    ASSERT_EQ(outline.size(), 1u);
    const TOutlineNode& repeat = outline[0];
    EXPECT_EQ(TProgramOutline::Words(repeat, actions),
        QString::fromUtf8("Powtórz 2 × [Powtórz 2 × [Naprzód 100, W prawo 90], Okrąg 50]"));
    EXPECT_EQ(TProgramOutline::DistinctLines(repeat), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(TProgramOutline::Occurrences(repeat, 1), (std::vector<int>{1, 3, 6, 8}));
    EXPECT_EQ(TProgramOutline::Occurrences(repeat, 4), (std::vector<int>{4, 9}));
    EXPECT_TRUE(TProgramOutline::Holds(repeat, actions));
    // A node found before the program changed may no longer fit it.
    EXPECT_FALSE(TProgramOutline::Holds(repeat, Program("FRFRCFRFRF")));
    EXPECT_FALSE(TProgramOutline::Holds(repeat, Program("FRFRCFRFR")));
    const TOutlineNode second = TProgramOutline::Shifted(repeat.Body[0], 5);
    EXPECT_EQ(second.First, 5);
    EXPECT_EQ(second.Body[1].First, 6);
    // Past the cursor, outlined apart, the indices are still the program's.
    const std::vector<TOutlineNode> split = TProgramOutline::Outline(actions, 5);
    ASSERT_EQ(split.size(), 4u);
    EXPECT_EQ(split[2].First, 5);
    EXPECT_EQ(split[3].First, 9);
}

}  // namespace
