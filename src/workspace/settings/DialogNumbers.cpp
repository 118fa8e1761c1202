/*
 * Parses typed text strictly and formats values for display; a result comes back only when the
 * whole trimmed text parses and its value is usable.
 */
#include "workspace/settings/DialogNumbers.h"

#include <cmath>

std::optional<int> TDialogNumbers::WholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype digitsFrom = trimmed.startsWith('-') || trimmed.startsWith('+') ? 1 : 0;
    // Catches both empty text (size 0, digitsFrom 0) and a lone sign (size 1, digitsFrom 1).
    if (trimmed.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < trimmed.size(); ++i)
        if (trimmed[i] < '0' || trimmed[i] > '9')
            return std::nullopt;
    bool ok = false;
    // Only the range can still fail here: 2147483648 passes the digit loop, but toInt clears ok.
    const int value = trimmed.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> TDialogNumbers::Number(const QString& text, const QLocale& locale)
{
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString TDialogNumbers::Truncated(double value)
{
    // Adding zero turns a negative zero into a plain one, so -0.5 shows "0", not "-0".
    return QString::number(std::trunc(value) + 0.0, 'f', 0);
}
