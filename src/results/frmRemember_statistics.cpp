#include "frmRemember.h"

#include "ChapterTable.h"
#include "HistoryTable.h"
#include "SessionStatistics.h"
#include "Values.h"

// The per-chapter statistics: each method reads the sessions of the chapter in txtK, leaves
// them in rs and writes one figure. SessionStatistics computes the figures; these methods
// only fetch the rows and leave the scratch fields as a walk over them would.

namespace {

const QString kChapter = QStringLiteral("Chapter");
const QString kDate = QStringLiteral("Date");
const QString kScore = QStringLiteral("Score");

QStringList scoresOf(const RecordSet &sessions)
{
    QStringList scores;
    scores.reserve(sessions.RecordCount());
    for (int row = 0; row < sessions.RecordCount(); ++row)
        scores << sessions.valueAt(row, kScore);
    return scores;
}

void copyRow(frmRemember &window, const RecordSet &sessions, int row)
{
    window.txtChapter()->setText(sessions.valueAt(row, kChapter));
    window.txtDate()->setText(sessions.valueAt(row, kDate));
    window.txtScore()->setText(sessions.valueAt(row, kScore));
}

// Selects the chapter's sessions into rs. A query that could not run leaves every field as
// it was, so the caller writes nothing.
bool selectSessions(frmRemember &window)
{
    window.rs = HistoryTable::forChapter(window.MOX5D, window.txtK()->text());
    return !window.rs.failed();
}

// A walk over every row, oldest first: the scratch fields keep the newest row, rs ends past it.
SessionStatistics walkAll(frmRemember &window, bool wholeRow)
{
    const int count = window.rs.RecordCount();
    if (count > 0) {
        if (wholeRow)
            copyRow(window, window.rs, count - 1);
        else
            window.txtScore()->setText(window.rs.valueAt(count - 1, kScore));
    }
    window.rs.moveTo(count);
    return sessionStatistics(scoresOf(window.rs));
}

// The newest `steps` rows, newest first: the scratch fields keep the oldest row read, or are
// empty when the walk went past the oldest session; rs stays where the walk stopped.
qint64 walkLatest(frmRemember &window, int steps)
{
    const int count = window.rs.RecordCount();
    if (count >= steps) {
        copyRow(window, window.rs, count - steps);
    } else {
        window.txtChapter()->clear();
        window.txtDate()->clear();
        window.txtScore()->clear();
    }
    window.rs.moveTo(count - steps - 1);
    return latestAverage(scoresOf(window.rs), steps);
}

} // namespace

void frmRemember::cmdCalculate_Action() {}
void frmRemember::cmdWorst_Action() {}

void frmRemember::CalculateAverage()
{
    if (!selectSessions(*this))
        return;
    txtCount2()->setText(fmt0(rs.RecordCount()));
    txtAllSessions()->setText(fmt0(walkAll(*this, true).averageAll));
}

void frmRemember::Average10()
{
    if (selectSessions(*this))
        txtLast10()->setText(fmt0(walkLatest(*this, 10)));
}

// Counts the scores from 50 to 69.
void frmRemember::Calculate70()
{
    if (selectSessions(*this))
        txtUnder70()->setText(fmt0(walkAll(*this, false).under70));
}

void frmRemember::Average5()
{
    if (selectSessions(*this))
        txtLast5()->setText(fmt0(walkLatest(*this, 5)));
}

// Counts the scores below 50.
void frmRemember::Calculate50()
{
    if (selectSessions(*this))
        txtUnder50()->setText(fmt0(walkAll(*this, false).under50));
}

void frmRemember::GetLowScore()
{
    if (selectSessions(*this))
        txtLowScore()->setText(fmt0(walkAll(*this, false).lowest));
}

// Nothing calls this: it repeats the first part of choosing a row of List1.
void frmRemember::DoItBaby()
{
    showChosenChapter();
}

// Counts the scores from 70 to 79.
void frmRemember::Over80()
{
    if (selectSessions(*this))
        txtOver80()->setText(fmt0(walkAll(*this, false).over80));
}

// Counts the scores from 80 to 99.
void frmRemember::Over90()
{
    if (selectSessions(*this))
        txtOver90()->setText(fmt0(walkAll(*this, false).over90));
}

// Counts the scores of exactly 100.
void frmRemember::Got100()
{
    if (selectSessions(*this))
        txt100()->setText(fmt0(walkAll(*this, false).got100));
}

void frmRemember::CallTotalResultsAll() {}
void frmRemember::CallTotalResultsChapter() {}

// Adds the sessions that CalculateAverage last counted to the running total.
void frmRemember::GetTotalSessionNumber()
{
    txtCount3()->setText(fmt0(val(txtCount3()->text()) + val(txtCount2()->text())));
}
