/*
 * Checks the texts that the status bar and the track bars show. A TWorkspaceTexts is built for one
 * locale, and its Panels turns a turtle state, a page index and a page count into four strings.
 * The placeholders and the track value are static and need no locale. The same values are run
 * under a Polish and an American locale, so that a separator or grouping mark slipping in from
 * either one is noticed.
 */
#include "workspace/texts/WorkspaceTexts.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Polish writes a decimal comma and English a point, which is what tells the two expected headings
// apart.
const QLocale kPolish(QLocale::Polish, QLocale::Poland);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Fields other than place and heading keep the defaults of TurtleState.
TurtleState At(double x, double y, double heading)
{
    TurtleState turtle;
    turtle.X = x;
    turtle.Y = y;
    turtle.Heading = heading;
    return turtle;
}

TEST(WorkspaceTexts, StatusBarBeforeItsFirstRefresh)
{
    const TStatusPanels panels = TWorkspaceTexts::InitialPanels();
    EXPECT_EQ(panels.Page, "? / ?");
    EXPECT_EQ(panels.X, "X = ??");
    EXPECT_EQ(panels.Y, "Y = ??");
    EXPECT_EQ(panels.Heading, "K = ??");
}

TEST(WorkspaceTexts, PageCountsFromOne)
{
    const TWorkspaceTexts texts(kPolish);
    EXPECT_EQ(texts.Panels(TurtleState{}, 0, 1).Page, "1 / 1");
    // The index passed in counts from 0 and the total is a plain count, so index 2 of 5 reads "3 /
    // 5".
    EXPECT_EQ(texts.Panels(TurtleState{}, 2, 5).Page, "3 / 5");
}

// The place is cut toward zero and never written with grouping, whatever the locale.
TEST(WorkspaceTexts, PlaceIsCutTowardZero)
{
    // -0.5 must give "0" and not "-0", and 99.99999999999999 must not round up to 100. 1e20 is
    // beyond a 64-bit integer, so the cut cannot go through a cast to one.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"}, {-0.5, "0"}, {-1.5, "-1"}, {99.99999999999999, "99"}, {127.9, "127"}, {-127, "-127"},
        {12345.6, "12345"}, {1e20, "100000000000000000000"},  // set by hand, far off
    };
    for (const QLocale& locale : {kPolish, kEnglish}) {
        const TWorkspaceTexts texts(locale);
        for (const Case& c : cases) {
            const TStatusPanels panels = texts.Panels(At(c.value, c.value, 0), 0, 1);
            EXPECT_EQ(panels.X, QString("X = ") + c.text) << c.value;
            EXPECT_EQ(panels.Y, QString("Y = ") + c.text) << c.value;
        }
    }
}

// Degrees, unwrapped, one decimal with the locale's separator, six significant digits at most.
TEST(WorkspaceTexts, HeadingInDegreesWithTheLocalesSeparator)
{
    // 1.5 radians are 85.94 degrees, shown as 85.9. With 123456.7 the six digits are used up
    // before the point, so it rounds to 123457 and the decimal is a bare 0. From seven digits
    // before the point the text changes to an exponent. The tiny negative heading must not show as
    // "-0.0".
    struct Case {
        double radians;
        const char* polish;
        const char* english;
    } cases[] = {
        {0, "0,0", "0.0"},
        {kPi / 2, "90,0", "90.0"},
        {kPi, "180,0", "180.0"},
        {-kPi / 2, "-90,0", "-90.0"},
        {2 * kPi + kPi / 2, "450,0", "450.0"},  // a square adds 360
        {1.5, "85,9", "85.9"},
        {-1e-17, "0,0", "0.0"},  // what is left of a left and a right turn
        {12345.67 * kPi / 180, "12345,7", "12345.7"},
        {123456.7 * kPi / 180, "123457,0", "123457.0"},
        {1234567.0 * kPi / 180, "1,23457E+6", "1.23457E+6"},
        {-2e9 * kPi / 180, "-2,00000E+9", "-2.00000E+9"},
    };
    const TWorkspaceTexts polish(kPolish), english(kEnglish);
    for (const Case& c : cases) {
        EXPECT_EQ(polish.Panels(At(0, 0, c.radians), 0, 1).Heading, QString("K = ") + c.polish) << c.radians;
        EXPECT_EQ(english.Panels(At(0, 0, c.radians), 0, 1).Heading, QString("K = ") + c.english)
            << c.radians;
    }
}

TEST(WorkspaceTexts, TrackValueIsThePlainPosition)
{
    EXPECT_EQ(TWorkspaceTexts::TrackValue(0), "0");
    EXPECT_EQ(TWorkspaceTexts::TrackValue(90), "90");
    EXPECT_EQ(TWorkspaceTexts::TrackValue(100), "100");
}

}  // namespace
