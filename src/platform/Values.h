#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QTime>

// How values are written to and read from the database and the controls. Every stored
// value is text; these fixed forms keep that text the same whatever the user's locale.

// The whole number that the text begins with: "", "E" and "abc" give 0, "12abc" 12.
qint64 val(const QString &text);
// The most that a count, score, tally or study time read from stored text can be, either way.
inline constexpr qint64 kMostCounted = 1'000'000'000'000;
// val() held to -kMostCounted ... kMostCounted: whatever the file holds, sums over many rows
// and the arithmetic of scores and times stay far inside 64 bits.
qint64 countVal(const QString &text);
// Plain decimal digits, with "-" only when negative.
QString fmt0(qint64 number);

// Colours are stored as "#RRGGBB"; unreadable text reads as black.
QString colorText(const QColor &color);
QColor colorFromText(const QString &text);

QString longDate(const QDate &date); // "Thursday, December 17, 2026"
QString shortDate(const QDate &date); // "12/17/26"
QString longTime(const QTime &time); // "9:05:07 AM"
