#include "workspace/challenges/BuiltInChallenges.h"

#include "workspace/program/ActionPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Whether a replay ever came to the sheet's border: a move that meets it is cut short there, and
// a circle that reaches it runs off the sheet, so the picture would not be the one planned.
class TBorderWatch : public TTraceObserver {
public:
    bool Met = false;

    void LineBegins(const TAction&, const TurtleState&, const TSheet&) override { }
    void Planned(const TCommandPath& path) override
    {
        for (const TCommandPath::TLeg& leg : path.Legs()) {
            if (leg.Kind == TCommandPath::TLeg::Move)
                Watch(std::max(
                    {std::fabs(leg.FromX), std::fabs(leg.FromY), std::fabs(leg.ToX), std::fabs(leg.ToY)}));
            else if (leg.Kind == TCommandPath::TLeg::Sweep)
                Watch(std::max(std::fabs(leg.FromX), std::fabs(leg.FromY)) + leg.Radius);
        }
    }
    void Drawn(const TPathSegment&, const TSheet&) override { }
    void LineEnds(const TurtleState&, const TSheet&) override { }

private:
    void Watch(double reach) { Met = Met || reach >= TCommandPath::kBorder - 1.0; }
};

TEST(BuiltInChallengesTest, TheFirstIsTheSquareOfSide100DrawnWithRightTurns)
{
    ASSERT_FALSE(BuiltInChallenges().empty());
    const TChallenge& first = BuiltInChallenges().front();
    EXPECT_EQ(first.Title, QString::fromUtf8("Kwadrat"));
    EXPECT_EQ(first.Goal, QString::fromUtf8("Narysuj kwadrat o boku 100, skręcając w prawo."));
    EXPECT_EQ(first.Start, TurtleState{});
    const std::vector<TAction> square{{TActionKind::Forward, 100}, {TActionKind::Right, 90},
        {TActionKind::Forward, 100}, {TActionKind::Right, 90}, {TActionKind::Forward, 100},
        {TActionKind::Right, 90}, {TActionKind::Forward, 100}, {TActionKind::Right, 90}};
    EXPECT_EQ(first.Target, square);
}

// Each is drawn on a blank sheet as the workspace would: every line changes the page (a press
// that changes nothing is no line, so the target's count is what a child presses), nothing
// comes to the border, and the picture is not blank nor flooded.
TEST(BuiltInChallengesTest, EachDrawsItsPictureInsideTheSheetWithLinesAChildCouldPress)
{
    const auto all = BuiltInChallenges();
    EXPECT_GE(all.size(), 20u);
    std::set<QString> titles;
    for (const TChallenge& challenge : all) {
        SCOPED_TRACE(challenge.Title.toStdString());
        EXPECT_TRUE(challenge.Valid());
        EXPECT_TRUE(titles.insert(challenge.Title).second) << "two challenges of one title";
        EXPECT_FALSE(challenge.TeacherNote.isEmpty());

        TurtleState turtle = challenge.Start;
        TSheet sheet;
        TActionPlayer::TakePen(turtle, sheet);
        sheet.Clear();
        const TSheet blank = sheet;
        TBorderWatch border;
        for (const TAction& line : challenge.Target) {
            EXPECT_TRUE(TActionPlayer::Changes(line, turtle, sheet)) << "a line that changes nothing";
            TActionPlayer::Perform(line, turtle, sheet, &border);
        }
        EXPECT_FALSE(border.Met);
        EXPECT_FALSE(std::ranges::equal(sheet.AllPixels(), blank.AllPixels())) << "nothing drawn";
        // A fill outside a closed figure would paint the sheet itself.
        EXPECT_GT(std::ranges::count(sheet.AllPixels(), sheet.Background()), TSheet::kPixelCount / 2);
    }
}

}  // namespace
