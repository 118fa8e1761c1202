#include "workspace/texts/WorkspaceTexts.h"

#include <cmath>
#include <numbers>

namespace {

// The heading keeps six significant digits and shows one decimal; a heading with more digits
// before the separator switches to scientific notation.
constexpr int kHeadingPrecision = 6;

QString WholeNumber(double value)
{
    double whole = std::trunc(value);
    if (whole == 0.0)
        whole = 0.0;  // -0.5 shows 0, not -0
    return QString::number(whole, 'f', 0);
}

}  // namespace

TWorkspaceTexts::TWorkspaceTexts(const QLocale& locale)
    : FDecimalPoint(locale.decimalPoint())
{
}

QString TWorkspaceTexts::TrackValue(int32_t position)
{
    return QString::number(position);
}

TStatusPanels TWorkspaceTexts::InitialPanels()
{
    return {"? / ?", "X = ??", "Y = ??", "K = ??"};
}

TStatusPanels TWorkspaceTexts::Panels(const TurtleState& turtle, int32_t currentPage, int32_t pageCount) const
{
    return {
        QString::number(static_cast<qint64>(currentPage) + 1) + " / " + QString::number(pageCount),
        "X = " + WholeNumber(turtle.X),
        "Y = " + WholeNumber(turtle.Y),
        "K = " + HeadingText(turtle.Heading),
    };
}

// QString::number always formats in the C locale (the C library would follow the user's locale once
// the application has taken it up, grouping and all), so only the separator is swapped in, at the end.
QString TWorkspaceTexts::HeadingText(double heading) const
{
    const double degrees = heading * 180.0 / std::numbers::pi;
    if (!std::isfinite(degrees))
        return QString::number(degrees);

    // The exponent after rounding to the precision tells how many digits stand before the point.
    const QString scientific = QString::number(degrees, 'e', kHeadingPrecision - 1);
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    QString text;
    if (exponent >= kHeadingPrecision)
        text = scientific.left(e) + "E+" + QString::number(exponent);
    else if (exponent == kHeadingPrecision - 1)
        text = QString::number(degrees, 'f', 0) + ".0";  // all six digits stand before the point
    else
        text = QString::number(degrees, 'f', 1);
    if (text == "-0.0")
        text = "0.0";  // a hair left of north is still north to the child
    return text.replace(u'.', FDecimalPoint);
}
