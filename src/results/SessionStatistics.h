#pragma once

#include <QStringList>

// The figures that describe one chapter's score history. Each score text is read with
// val() ("" and other text without leading digits read as 0); every figure is a whole
// number, written with fmt0().
struct SessionStatistics
{
    qint64 lowest = 100; // strictly lower scores replace it: 100 when nothing is lower
    qint64 highest = 0; // the best score; 0 when there is no session
    qint64 averageAll = 0; // every session, an empty score counting as 0
    qint64 averageLast10 = 0; // the non-empty scores among the newest 10 sessions
    qint64 averageLast5 = 0; // the non-empty scores among the newest 5 sessions
    // The bands keep the names of the fields they fill, which do not match their ranges.
    qint64 under50 = 0; // below 50, negative scores included
    qint64 under70 = 0; // 50 to 69
    qint64 over80 = 0; // 70 to 79
    qint64 over90 = 0; // 80 to 99
    qint64 got100 = 0; // exactly 100; a score above 100 is in no band
    qint64 count = 0; // the sessions, empty scores included
};

// A chapter's figures from its score texts, oldest first (the history's stored order).
// Averages keep the whole part of the quotient and are 0 when there is nothing to divide
// by, so that a chapter without sessions still shows a number.
SessionStatistics sessionStatistics(const QStringList &scores);

// The average of the non-empty scores among the newest `sessions` texts. An empty score is
// skipped without ending the walk, so the older sessions of the window still count.
qint64 latestAverage(const QStringList &scores, int sessions);
