/*
 * Stateless conversions from numbers to colours, ints and label text.
 */
#include "ChartValues.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>

Color RGB(int red, int green, int blue)
{
    const auto channel = [](int value) { return Color(std::clamp(value, 0, 255)); };
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

QColor toQColor(Color colour, double opacityPercent)
{
    const double opacity = qIsFinite(opacityPercent) ? std::clamp(opacityPercent, 0.0, 100.0) : 0;
    // Per cent becomes alpha, rounded to nearest: 50 gives 127.5, stored as 128.
    return QColor(redOf(colour), greenOf(colour), blueOf(colour),
                  int(std::lround(opacity * 255 / 100)));
}

int toInt32(double value)
{
    // std::clamp would let NaN through, and converting NaN to int is undefined.
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(value, lowest, highest)));
}

QString numberText(double value)
{
    if (value == 0) // also -0
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString hashText(double value)
{
    if (!qIsFinite(value))
        return QStringLiteral("0");
    // The sign goes before rounding and halves round up, so -2.5 gives "3".
    const double whole = std::round(std::fabs(value));
    // Below this limit the value surely fits qint64.
    if (whole < 1e15)
        return QString::number(qint64(whole));
    return QString::number(whole, 'f', 0);
}
