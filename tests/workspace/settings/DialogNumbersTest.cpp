/*
 * Checks how text typed into a dialog becomes a number and how a number becomes text for a field.
 * Both parsers hand back an optional, so refused text is told apart from a typed zero. Whole
 * numbers are read without a locale, while fractions need one passed in.
 */
#include "workspace/settings/DialogNumbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DialogNumbersTest, WholeNumbers)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Blanks around the number, a plus sign and leading zeros are accepted. 2147483647 is the
    // largest int, so 2147483648 yields no value instead of wrapping to a negative one.
    const Case cases[] = {
        {"4", 4},
        {"-12", -12},
        {"+7", 7},
        {" 9 ", 9},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", {}},
        {"", {}},
        {"-", {}},
        {"abc", {}},
        {"4.0", {}},
        {"1e2", {}},
        {"4 5", {}},
        {"0x10", {}},
        {"٣", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TDialogNumbers::WholeNumber(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(DialogNumbersTest, NumbersFollowTheLocalesDecimalSeparator)
{
    struct Case {
        QLocale::Language language;
        const char* text;
        std::optional<double> value;
    };
    // Group separators are refused in both languages: "1,000" in English is neither 1000 nor 1. An
    // exponent works, so "1,5e2" is 1.5 times 100.
    const Case cases[] = {
        {QLocale::Polish, "-12,5", -12.5},
        {QLocale::Polish, "12.5", {}},
        {QLocale::Polish, " 3 ", 3.0},
        {QLocale::Polish, "1,5e2", 150.0},
        {QLocale::Polish, "1 000", {}},
        {QLocale::English, "12.5", 12.5},
        {QLocale::English, "12,5", {}},
        {QLocale::English, "1,000", {}},
        {QLocale::English, "1e999", {}},
        {QLocale::English, "nan", {}},
        {QLocale::English, "inf", {}},
        {QLocale::English, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TDialogNumbers::Number(QString::fromUtf8(c.text), QLocale(c.language)), c.value);
    }
}

TEST(DialogNumbersTest, ValuesShowCutTowardZero)
{
    EXPECT_EQ(TDialogNumbers::Truncated(-12.7), "-12");
    EXPECT_EQ(TDialogNumbers::Truncated(12.7), "12");
    // The sign goes with the fraction: the result is "0", not "-0".
    EXPECT_EQ(TDialogNumbers::Truncated(-0.5), "0");
    EXPECT_EQ(TDialogNumbers::Truncated(1e12), "1000000000000");
}

}  // namespace
