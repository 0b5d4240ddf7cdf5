#include "SessionStatistics.h"

#include "Values.h"

namespace {

// Whole part of the quotient (C++ division truncates toward zero, as the whole part of the
// double quotient does); nothing to divide by gives 0.
qint64 wholeAverage(qint64 sum, qint64 count)
{
    return count == 0 ? 0 : sum / count;
}

} // namespace

qint64 latestAverage(const QStringList &scores, int sessions)
{
    qint64 sum = 0;
    qint64 counted = 0;
    const qsizetype oldest = qMax<qsizetype>(0, scores.size() - sessions);
    for (qsizetype i = scores.size() - 1; i >= oldest; --i) {
        if (scores.at(i).isEmpty())
            continue;
        sum += countVal(scores.at(i));
        ++counted;
    }
    return wholeAverage(sum, counted);
}

SessionStatistics sessionStatistics(const QStringList &scores)
{
    SessionStatistics figures;
    qint64 sum = 0;
    for (const QString &text : scores) {
        const qint64 score = countVal(text);
        sum += score;
        if (score < figures.lowest)
            figures.lowest = score;
        // The first score is the best so far, whatever it is.
        if (score > figures.highest || figures.count == 0)
            figures.highest = score;
        ++figures.count;
        if (score < 50)
            ++figures.under50;
        else if (score < 70)
            ++figures.under70;
        else if (score < 80)
            ++figures.over80;
        else if (score < 100)
            ++figures.over90;
        else if (score == 100)
            ++figures.got100;
    }
    figures.averageAll = wholeAverage(sum, figures.count);
    figures.averageLast10 = latestAverage(scores, 10);
    figures.averageLast5 = latestAverage(scores, 5);
    return figures;
}
