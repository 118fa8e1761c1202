// The lines edited: values changed, lines deleted and moved, as pure functions on a program; in
// the record, the page worked out again and each edit one step of undo among the cursor's steps.
#include "workspace/program/ProgramEdit.h"
#include "RandomProgram.h"
#include "workspace/program/PageRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One letter a line: the line's value is the letter's place in the alphabet, a Naprzód.
TPageProgram Letters(const std::string& letters, int cursor)
{
    TPageProgram program;
    program.StartPixels = std::make_shared<const std::vector<uint8_t>>(TSheet::kPixelCount, uint8_t{15});
    for (char letter : letters)
        program.Actions.emplace_back(TActionKind::Forward, letter - 'A' + 1);
    program.Cursor = cursor;
    return program;
}

std::string Written(const TPageProgram& program)
{
    std::string text;
    for (int i = 0; i < static_cast<int>(program.Actions.size()); ++i) {
        if (i == program.Cursor)
            text += '|';
        text += static_cast<char>('A' + program.Actions[static_cast<size_t>(i)].Value - 1);
    }
    return program.Cursor == static_cast<int>(program.Actions.size()) ? text + '|' : text;
}

TEST(ProgramEditTest, DeletesAndMovesBlocksKeepingTheLinesInForce)
{
    enum Op { Delete, Up, Down };
    struct Case {
        std::string program;
        int cursor;
        Op op;
        int first, count;
        std::string after;  // "" when refused
    };
    const std::vector<Case> cases = {
        {"ABCDE", 5, Delete, 1, 2, "ADE|"},
        {"ABCDE", 2, Delete, 3, 1, "AB|CE"},  // past the cursor: the cursor stays
        {"ABCDE", 4, Delete, 1, 1, "ACD|E"},  // before it: it follows its lines
        {"ABCDE", 2, Delete, 1, 3, "A|E"},  // around it: it comes to their place
        {"ABCDE", 5, Delete, 0, 5, "|"},
        {"ABCDE", 5, Delete, 4, 2, ""},
        {"ABCDE", 5, Delete, 2, 0, ""},
        {"ABCDE", 5, Up, 2, 2, "ACDBE|"},
        {"ABCDE", 5, Up, 0, 1, ""},  // nothing above the first line
        {"ABCDE", 2, Up, 2, 1, "ACB|DE"},  // between the lines that swap: all of them in force...
        {"ABCDE", 2, Up, 3, 1, "AB|DCE"},  // ...not when the cursor is outside
        {"ABCDE", 5, Down, 1, 2, "ADBCE|"},
        {"ABCDE", 5, Down, 3, 2, ""},  // nothing below the last line
        {"ABCDE", 2, Down, 1, 1, "ACB|DE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " cursor " + std::to_string(c.cursor) + " op " + std::to_string(c.op) + " "
            + std::to_string(c.first) + "+" + std::to_string(c.count));
        const TPageProgram program = Letters(c.program, c.cursor);
        const auto edited = c.op == Delete ? TProgramEdit::Delete(program, c.first, c.count)
            : c.op == Up                   ? TProgramEdit::MoveUp(program, c.first, c.count)
                                           : TProgramEdit::MoveDown(program, c.first, c.count);
        EXPECT_EQ(edited ? Written(*edited) : "", c.after);
    }
}

TEST(ProgramEditTest, ValuesStayInTheirSlidersRangeAndOnlyCommandsHaveOne)
{
    TPageProgram program = Letters("AB", 2);
    program.Actions.emplace_back(TActionKind::Right, 90);
    program.Actions.emplace_back(TActionKind::PenColor, 9);
    struct Case {
        TValueChange change;
        bool taken;
    };
    const std::vector<Case> cases
        = {{{0, 60}, true}, {{0, 0}, true}, {{0, 100}, true}, {{0, 101}, false}, {{0, -1}, false},
            {{2, 90}, true}, {{2, 91}, false}, {{3, 4}, false}, {{4, 1}, false}, {{-1, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.change.Index) + " = " + std::to_string(c.change.Value));
        const TValueChange changes[] = {{1, 5}, c.change};
        const auto edited = TProgramEdit::SetValues(program, changes);
        ASSERT_EQ(edited.has_value(), c.taken);
        if (edited) {
            EXPECT_EQ(edited->Actions[static_cast<size_t>(c.change.Index)].Value, c.change.Value);
            EXPECT_EQ(edited->Actions[1].Value, 5);
            EXPECT_EQ(edited->Cursor, 2);
        }
    }
}

TEST(ProgramEditTest, AnEditOfARepeatChangesEveryRepetition)
{
    // Powtórz 2 × [Powtórz 2 × [Naprzód 100, W prawo 90], Kolor]
    TPageProgram program = Letters("", 0);
    for (int k = 0; k < 2; ++k) {
        for (int j = 0; j < 2; ++j)
            program.Actions.insert(
                program.Actions.end(), {TAction(TActionKind::Forward, 100), TAction(TActionKind::Right, 90)});
        program.Actions.emplace_back(TActionKind::PenColor, 9);
    }
    program.Cursor = 10;
    const TOutlineNode repeat = TProgramOutline::Outline(program.Actions, program.Cursor).at(0);
    const std::vector<TEditField> fields = TProgramEdit::Fields(program, repeat);
    ASSERT_EQ(fields.size(), 2u) << "the colour has no value to change";
    EXPECT_EQ(fields[0].Indices, (std::vector<int>{0, 2, 5, 7}));
    EXPECT_EQ(fields[1].Indices, (std::vector<int>{1, 3, 6, 8}));

    const auto edited = TProgramEdit::Apply(program, repeat, {TLineEditChoice::Values, {60, 45}});
    ASSERT_TRUE(edited);
    for (int i : {0, 2, 5, 7})
        EXPECT_EQ(edited->Actions[static_cast<size_t>(i)], TAction(TActionKind::Forward, 60)) << i;
    for (int i : {1, 3, 6, 8})
        EXPECT_EQ(edited->Actions[static_cast<size_t>(i)], TAction(TActionKind::Right, 45)) << i;
    // The inner repeat's row on its own changes only its own repetitions.
    const auto inner = TProgramEdit::Apply(program, repeat.Body[0], {TLineEditChoice::Values, {10, 20}});
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Actions[2].Value, 10);
    EXPECT_EQ(inner->Actions[5].Value, 100);
    // The repeat deleted or moved as one block; a wrong count of values, or cancel, changes nothing.
    EXPECT_EQ(TProgramEdit::Apply(program, repeat, {TLineEditChoice::Delete, {}})->Actions.size(), 0u);
    EXPECT_FALSE(TProgramEdit::Apply(program, repeat, {TLineEditChoice::Up, {}}));
    EXPECT_FALSE(TProgramEdit::Apply(program, repeat, {TLineEditChoice::Values, {60}}));
    EXPECT_FALSE(TProgramEdit::Apply(program, repeat, {TLineEditChoice::Cancel, {60, 45}}));
}

// The record after each step equals a record made afresh from its program: the page is what its
// lines make, whatever the kept pages were.
void ExpectWorkedOut(const TPageRecord& record)
{
    const TPageRecord fresh(record.Program(), TSheet());
    EXPECT_EQ(record.Turtle(), fresh.Turtle());
    EXPECT_TRUE(std::ranges::equal(record.Sheet().AllPixels(), fresh.Sheet().AllPixels()));
}

// An edit, and a press that drops lines taken back, are each one step of undo that brings back
// the lines as they were; the cursor's steps go between them.
TEST(ProgramEditTest, AnEditOrAPressDroppingLinesIsOneStepOfUndoAmongTheCursorsSteps)
{
    enum Step { Press, Edit, Undo, Redo };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string after;
        bool canRedo;
    };
    // Press adds the next letter; Edit makes the second line Z.
    const std::vector<Case> cases = {
        {"press ABC, edit", {Press, Press, Press, Edit}, "AZC|", false},
        {"undo the edit", {Press, Press, Press, Edit, Undo}, "ABC|", true},
        {"then the cursor", {Press, Press, Press, Edit, Undo, Undo}, "AB|C", true},
        {"redo the cursor", {Press, Press, Press, Edit, Undo, Undo, Redo}, "ABC|", true},
        {"redo the edit", {Press, Press, Press, Edit, Undo, Undo, Redo, Redo}, "AZC|", false},
        {"a press drops the redo", {Press, Press, Press, Edit, Undo, Undo, Press}, "ABD|", false},
        {"a press after the edit", {Press, Press, Press, Edit, Press, Undo}, "AZC|D", true},
        {"...then the edit", {Press, Press, Press, Edit, Press, Undo, Undo}, "ABC|", true},
        {"two edits", {Press, Press, Press, Edit, Edit, Undo}, "AZC|", true},
        {"two edits undone", {Press, Press, Press, Edit, Edit, Undo, Undo}, "ABC|", true},
        {"edit at a cursor", {Press, Press, Press, Undo, Edit}, "AZ|C", true},
        {"...undone", {Press, Press, Press, Undo, Edit, Undo}, "AB|C", true},
        {"a press drops two lines", {Press, Press, Press, Undo, Undo, Press}, "AD|", false},
        {"...undone: back to redo", {Press, Press, Press, Undo, Undo, Press, Undo}, "A|BC", true},
        {"...then the cursor", {Press, Press, Press, Undo, Undo, Press, Undo, Undo}, "|ABC", true},
        {"...redone", {Press, Press, Press, Undo, Undo, Press, Undo, Redo}, "AD|", false},
        {"a press at the start drops all", {Press, Press, Undo, Undo, Press, Undo}, "|AB", true},
        {"the edit's redo stays gone", {Press, Press, Press, Edit, Undo, Undo, Press, Undo}, "AB|C", true},
        {"a dropping press, a line, both undone", {Press, Press, Press, Undo, Press, Press, Undo, Undo},
            "AB|C", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPageRecord record(Letters("", 0), TSheet());
        char next = 'A';
        int edits = 0;
        for (Step step : c.steps) {
            switch (step) {
            case Press:
                record.Append(TAction(TActionKind::Forward, next++ - 'A' + 1));
                break;
            case Edit: {
                // The first edit makes Z, a second Y.
                const TValueChange change[] = {{1, 26 - edits++}};
                record.Edit(*TProgramEdit::SetValues(record.Program(), change));
                break;
            }
            case Undo:
                ASSERT_TRUE(record.CanUndo());
                record.Undo();
                break;
            case Redo:
                ASSERT_TRUE(record.CanRedo());
                record.Redo();
                break;
            }
        }
        EXPECT_EQ(Written(record.Program()), c.after);
        EXPECT_EQ(record.CanRedo(), c.canRedo);
        ExpectWorkedOut(record);
    }
}

TEST(ProgramEditTest, ALongPageIsWorkedOutAgainFromTheKeptPageBeforeTheEdit)
{
    TRandomProgram random(7);
    TPageProgram program = random.Program(300);
    program.Cursor = 250;
    TPageRecord record(program, TSheet());
    for (const int at : {0, 63, 64, 200, 299}) {
        SCOPED_TRACE(at);
        const TPageProgram before = record.Program();
        TPageProgram edited = before;
        edited.Actions[static_cast<size_t>(at)] = random.Next();
        record.Edit(edited);
        ExpectWorkedOut(record);
        record.Undo();
        EXPECT_EQ(record.Program(), before);
        ExpectWorkedOut(record);
        record.Redo();
        EXPECT_EQ(record.Program(), edited);
        record.MoveCursor(300);
        ExpectWorkedOut(record);
        record.MoveCursor(at / 2);
        ExpectWorkedOut(record);
    }
}

}  // namespace
