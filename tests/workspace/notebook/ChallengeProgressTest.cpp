/*
 * Plays short scripts of taking up, passing and leaving challenges against TProgressBook, with the
 * clock supplied by the test, and reads back stars, tries and seconds. The book has at most one
 * challenge open: TakeUp opens it and counts a try, while Pass and Leave act on whichever is open.
 * Time runs from taking up until leaving or the first pass. Further tests hand ready records to
 * Take, which accepts them by the same Valid rule that the book's own records must meet, and
 * follow Modified and Version through changes and saves.
 */
#include "workspace/notebook/ChallengeProgress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const QString kSquare = QStringLiteral("Kwadrat");
const QString kLine = QStringLiteral("Linia");

// What the child does, at which second of the clock.
struct Step {
    enum { TakeUp, Pass, Leave } What;
    double AtSecond;
    // Play reads this for TakeUp only. A Pass row names a title just to reach Stars, which comes
    // after it in the initializer; the pass itself goes to the open challenge.
    QString Title = kSquare;  // what is taken up
    int Stars = 0;  // what a pass earned
};

void Play(TProgressBook& book, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        // The book counts in whole milliseconds: 42.5 becomes 42500.
        const auto now = static_cast<int64_t>(step.AtSecond * 1000);
        switch (step.What) {
        case Step::TakeUp:
            book.TakeUp(step.Title, now);
            break;
        case Step::Pass:
            book.Pass(step.Stars, now);
            break;
        case Step::Leave:
            book.Leave(now);
            break;
        }
    }
}

TEST(ChallengeProgressTest, TriesStarsAndTimeFollowWhatTheChildDid)
{
    // The expected numbers are those of kSquare, even where the steps also take up kLine.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int stars, tries, seconds;
    };
    // In the second try case 30 seconds before leaving and 10 after coming back make 40. A pass
    // leaves the challenge open, so a better second pass raises the stars without a new try, while
    // the time stays at the 5 seconds of the first pass. When kLine is taken up at 20, kSquare
    // stops at 20 seconds and the later pass is not its own.
    const Case cases[] = {
        {"taken up only", {{Step::TakeUp, 0}}, 0, 1, 0},
        {"passed at once", {{Step::TakeUp, 0}, {Step::Pass, 42.5, kSquare, 3}}, 3, 1, 42},
        {"left, then passed on the second try",
            {{Step::TakeUp, 0}, {Step::Leave, 30}, {Step::TakeUp, 100}, {Step::Pass, 110, kSquare, 2}}, 2, 2,
            40},
        {"parts of seconds add up over leaves",
            {{Step::TakeUp, 0}, {Step::Leave, 0.6}, {Step::TakeUp, 10}, {Step::Pass, 10.6, kSquare, 1}}, 1, 2,
            0},
        {"passed again with fewer stars keeps the best",
            {{Step::TakeUp, 0}, {Step::Pass, 5, kSquare, 3}, {Step::Pass, 9, kSquare, 1}}, 3, 1, 5},
        {"passed again with more stars",
            {{Step::TakeUp, 0}, {Step::Pass, 5, kSquare, 1}, {Step::Pass, 9, kSquare, 3}}, 3, 1, 5},
        {"time after the first pass is not counted",
            {{Step::TakeUp, 0}, {Step::Pass, 5, kSquare, 2}, {Step::Leave, 500}, {Step::TakeUp, 600},
                {Step::Leave, 900}},
            2, 2, 5},
        {"another challenge taken up leaves this one",
            {{Step::TakeUp, 0}, {Step::TakeUp, 20, kLine}, {Step::Pass, 50, kSquare, 3}}, 0, 1, 20},
        {"a pass with nothing taken up", {{Step::Pass, 5, kSquare, 3}}, 0, 0, 0},
        {"a pass after leaving", {{Step::TakeUp, 0}, {Step::Leave, 3}, {Step::Pass, 5, kSquare, 3}}, 0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TProgressBook book;
        Play(book, c.steps);
        // A title without a record gives zeros here, as the case with nothing taken up expects.
        const TChallengeProgress square = book.Of(kSquare);
        EXPECT_EQ(square.Stars, c.stars);
        EXPECT_EQ(square.Done(), c.stars > 0);
        EXPECT_EQ(square.Tries, c.tries);
        EXPECT_EQ(square.Seconds, c.seconds);
        // Whatever the steps were, the book's own records must pass the check that Take makes, or
        // they could not be taken back.
        EXPECT_TRUE(TProgressBook::Valid(book.Progress()));
    }
}

TEST(ChallengeProgressTest, RecordsStayWithinTheirLimits)
{
    TProgressBook book;
    for (int i = 0; i < TProgressBook::kMaxChallenges; ++i)
        book.TakeUp(QString::number(i), 0);
    // The book is full, so this title gets no record. The pass after it must not fall to the
    // challenge opened just before, which is why that one is checked for not being done.
    book.TakeUp(kSquare, 0);
    book.Pass(3, 1000);
    EXPECT_EQ(book.Progress().size(), size_t{TProgressBook::kMaxChallenges}) << "the one past the last";
    EXPECT_EQ(book.Of(kSquare).Tries, 0);
    EXPECT_FALSE(book.Of(QString::number(TProgressBook::kMaxChallenges - 1)).Done());

    // The single record stands in place of the full book and starts at the edge: one more try
    // would pass kMaxTries, and 1000 more seconds would pass kMaxSeconds. Both stop at the limit.
    book.Take({{kSquare, 0, TProgressBook::kMaxTries, TProgressBook::kMaxSeconds - 1}});
    book.TakeUp(kSquare, 0);
    book.Leave(int64_t{1000} * 1000);
    EXPECT_EQ(book.Of(kSquare).Tries, TProgressBook::kMaxTries);
    EXPECT_EQ(book.Of(kSquare).Seconds, TProgressBook::kMaxSeconds);
    EXPECT_TRUE(TProgressBook::Valid(book.Progress()));
}

TEST(ChallengeProgressTest, TakesOnlyRecordsItCouldHaveMade)
{
    const TChallengeProgress good{kSquare, 2, 3, 60};
    // Copies the good record and changes one thing, so a refused case has one broken rule to
    // blame.
    const auto with = [&](std::function<void(TChallengeProgress&)> edit) {
        TChallengeProgress record = good;
        edit(record);
        return std::vector<TChallengeProgress>{record};
    };
    struct Case {
        const char* what;
        std::vector<TChallengeProgress> progress;
        bool valid;
    };
    // The title limit is in UTF-8 bytes, not letters: ż takes two, hence half as many of them,
    // while each 'a' takes one. Two records may not share a title, but titles differing in case
    // count as two.
    const Case cases[] = {
        {"none", {}, true},
        {"one", {good}, true},
        {"a Polish title of the most bytes",
            with([](auto& r) { r.Title = QString(TProgressBook::kMaxTitleBytes / 2, QChar(u'ż')); }), true},
        {"a title a byte too long",
            with([](auto& r) { r.Title = QString(TProgressBook::kMaxTitleBytes + 1, 'a'); }), false},
        {"no title", with([](auto& r) { r.Title.clear(); }), false},
        {"a title of two lines", with([](auto& r) { r.Title = "Kwa\ndrat"; }), false},
        {"four stars", with([](auto& r) { r.Stars = 4; }), false},
        {"no try", with([](auto& r) { r.Tries = 0; }), false},
        {"tries past the limit", with([](auto& r) { r.Tries = TProgressBook::kMaxTries + 1; }), false},
        {"seconds below zero", with([](auto& r) { r.Seconds = -1; }), false},
        {"two of one title", {good, good}, false},
        {"titles differing in case", {good, {kSquare.toUpper(), 0, 1, 0}}, true},
        {"one record too many", std::vector<TChallengeProgress>(TProgressBook::kMaxChallenges + 1, good),
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TProgressBook::Valid(c.progress), c.valid);
        TProgressBook book;
        book.Take(c.progress);
        // A refused list is dropped whole: two good records of one title leave this new book
        // empty, not with one of them.
        EXPECT_EQ(book.Progress().size(), c.valid ? c.progress.size() : 0u);
    }
}

TEST(ChallengeProgressTest, ModifiedUntilMarkedSaved)
{
    TProgressBook book;
    EXPECT_FALSE(book.Modified());
    book.TakeUp(kSquare, 0);
    EXPECT_TRUE(book.Modified()) << "a try is a change";
    book.MarkSaved();
    // Read after saving, so that the growth checked below comes from the pass alone. Both passes
    // are at time 0, so no seconds are added and the stars are the one thing that can change.
    const uint64_t version = book.Version();
    book.Pass(2, 0);
    EXPECT_TRUE(book.Modified()) << "a pass is a change";
    EXPECT_GT(book.Version(), version);
    book.MarkSaved();
    // Two stars are already kept, so one star leaves the record as it was and the book still
    // counts as saved.
    book.Pass(1, 0);
    EXPECT_FALSE(book.Modified()) << "fewer stars change nothing";
}

}  // namespace
