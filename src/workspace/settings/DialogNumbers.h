#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// How the settings dialogs read and show numbers. A text that is no number gives nothing, and
// the setting it was meant for keeps its value.
class TDialogNumbers {
public:
    // A whole number: optional blanks around an optional sign and decimal digits, within 32 bits.
    static std::optional<int> WholeNumber(const QString& text);
    // A number in the child's locale (its decimal separator, fractions and exponents allowed, no
    // digit grouping); infinities and NaN are no numbers, so the turtle can never be sent there.
    static std::optional<double> Number(const QString& text, const QLocale& locale);
    // A value cut toward zero, as a plain decimal with a minus sign when negative.
    static QString Truncated(double value);
};
