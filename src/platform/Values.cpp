/*
 * Turns numbers, colours, dates and times into fixed text, and reads numbers and colours back.
 * Reading has no failure result: text without a leading number gives 0, and text that is no colour
 * gives black.
 */
#include "Values.h"

#include <QLocale>

#include <algorithm>
#include <limits>

qint64 val(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 number = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        // Stops before the next digit could overflow: up to 922337203685477579, ten times the
        // number plus 9 still fits. Longer input keeps the digits read so far, so twenty nines
        // give eighteen.
        if (number > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        number = number * 10 + (text.at(i).unicode() - u'0');
    }
    return negative ? -number : number;
}

qint64 countVal(const QString &text)
{
    return std::clamp<qint64>(val(text), -kMostCounted, kMostCounted);
}

QString fmt0(qint64 number)
{
    return QString::number(number);
}

QString colorText(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

QColor colorFromText(const QString &text)
{
    // QColor also reads colour names such as "red", not just the "#RRGGBB" that colorText()
    // writes.
    const QColor color = QColor::fromString(text.trimmed());
    return color.isValid() ? color : QColor(Qt::black);
}

namespace {
const QLocale &english()
{
    // Day and month names and AM/PM come from this locale, not from the user's.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
} // namespace

QString longDate(const QDate &date)
{
    return english().toString(date, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString shortDate(const QDate &date)
{
    return english().toString(date, QStringLiteral("M/d/yy"));
}

QString longTime(const QTime &time)
{
    return english().toString(time, QStringLiteral("h:mm:ss AP"));
}
