#include "workspace/program/PageRecord.h"
#include "RandomProgram.h"
#include "workspace/program/ActionPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Page {
    TurtleState turtle;
    std::vector<uint8_t> pixels;
};

// The page after each number of actions, 0 to all of them, done one by one from the start.
std::vector<Page> PagesAlong(const TPageProgram& program)
{
    TurtleState turtle = program.StartState;
    TSheet sheet;
    std::copy(program.StartPixels->begin(), program.StartPixels->end(), sheet.AllPixels().begin());
    TActionPlayer::TakePen(turtle, sheet);
    std::vector<Page> pages;
    const auto keep = [&] {
        pages.push_back({turtle, {sheet.AllPixels().begin(), sheet.AllPixels().end()}});
    };
    keep();
    for (const TAction& action : program.Actions) {
        TActionPlayer::Perform(action, turtle, sheet);
        keep();
    }
    return pages;
}

void ExpectPage(const TPageRecord& record, const std::vector<Page>& pages, int cursor)
{
    SCOPED_TRACE(testing::Message() << "cursor " << cursor);
    ASSERT_EQ(record.Cursor(), cursor);
    EXPECT_EQ(record.Turtle(), pages[static_cast<size_t>(cursor)].turtle);
    EXPECT_TRUE(std::ranges::equal(record.Sheet().AllPixels(), pages[static_cast<size_t>(cursor)].pixels));
}

// Cursors in random order, with the places around every checkpoint, each end, and steps of one
// back and forth as undo and redo take them.
std::vector<int> Cursors(int count, std::mt19937& random)
{
    std::vector<int> cursors = {0, count, 1, count - 1};
    for (int k = TPageRecord::kCheckpointEvery; k < count; k += TPageRecord::kCheckpointEvery)
        cursors.insert(cursors.end(), {k - 1, k, k + 1});
    for (int i = 0; i < 10; ++i)
        cursors.push_back(std::uniform_int_distribution<int>(0, count)(random));
    std::ranges::shuffle(cursors, random);
    std::vector<int> withSteps;
    for (const int cursor : cursors) {
        withSteps.push_back(cursor);
        if (cursor % 3 == 0)
            withSteps.insert(withSteps.end(), {std::max(0, cursor - 1), cursor});
    }
    return withSteps;
}

TEST(PageRecord, AnyCursorGivesThePageOfThatManyActionsReplayedFromTheStart)
{
    TRandomProgram random(11);
    TPageProgram program = random.Program(300);
    program.Cursor = 150;  // a program read from a file may be taken back part of the way
    const std::vector<Page> pages = PagesAlong(program);

    TPageRecord record(program, TSheet());
    ExpectPage(record, pages, 150);
    EXPECT_EQ(record.Count(), 300);

    std::mt19937 order(5);
    for (const int cursor : Cursors(300, order)) {
        record.MoveCursor(cursor);
        ExpectPage(record, pages, cursor);
    }
    EXPECT_EQ(record.Program().Actions, program.Actions) << "moving the cursor drops nothing";

    record.MoveCursor(-5);
    EXPECT_EQ(record.Cursor(), 0);
    record.MoveCursor(1000);
    EXPECT_EQ(record.Cursor(), 300);
}

// A new action after an undo drops what could have been redone; checkpoints kept past the cut
// showed pages of the dropped actions and must not be used for the new ones.
TEST(PageRecord, AnActionAfterUndoDropsTheRestAndThePagesPastItFollowTheNewActions)
{
    for (const int cut : {100, 128, 299}) {
        SCOPED_TRACE(testing::Message() << "cut at " << cut);
        TRandomProgram random(static_cast<uint32_t>(cut + 1));
        const TPageProgram program = random.Program(300);
        TPageRecord record(program, TSheet());

        record.MoveCursor(cut);
        const TAction first = random.Next();
        record.Append(first);
        ASSERT_EQ(record.Count(), cut + 1);
        EXPECT_EQ(record.Program().Actions.back(), first);
        // Undone: the dropped actions come back to redo, the page from the kept ones before.
        record.Undo();
        EXPECT_EQ(record.Program().Actions, program.Actions);
        ExpectPage(record, PagesAlong(program), cut);
        record.Redo();
        ASSERT_EQ(record.Count(), cut + 1);
        for (int i = 0; i < 150; ++i)
            record.Append(random.Next());
        EXPECT_EQ(record.Count(), cut + 151);

        const std::vector<Page> pages = PagesAlong(record.Program());
        ExpectPage(record, pages, record.Count());
        std::mt19937 order(static_cast<uint32_t>(cut));
        for (const int cursor : Cursors(record.Count(), order)) {
            record.MoveCursor(cursor);
            ExpectPage(record, pages, cursor);
        }
    }
}

}  // namespace
