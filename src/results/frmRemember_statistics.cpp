#include "frmRemember.h"

#include "HistoryTable.h"
#include "ResultsAdvice.h"
#include "SessionStatistics.h"
#include "Values.h"
#include "frmContents.h"

// The per-chapter statistics: each method reads the sessions of the chapter in txtK, leaves
// them in rs and writes one figure. SessionStatistics computes the figures; these methods
// only fetch the rows and leave the scratch fields as a walk over them would.

namespace {

const QString kChapter = QStringLiteral("Chapter");
const QString kDate = QStringLiteral("Date");
const QString kScore = QStringLiteral("Score");

void copySession(frmRemember &window, const ChapterSessions &sessions, int session)
{
    window.txtChapter()->setText(sessions.field(session, kChapter));
    window.txtDate()->setText(sessions.field(session, kDate));
    window.txtScore()->setText(sessions.field(session, kScore));
}

// A walk over every session, oldest first: the scratch fields keep the newest one.
const SessionStatistics &walkAll(frmRemember &window, const ChapterSessions &sessions,
                                 bool wholeRow)
{
    const int count = sessions.count();
    if (count > 0) {
        if (wholeRow)
            copySession(window, sessions, count - 1);
        else
            window.txtScore()->setText(sessions.field(count - 1, kScore));
    }
    return sessions.statistics;
}

// The newest `steps` sessions, newest first: the scratch fields keep the oldest one read,
// or are empty when the walk went past the oldest session.
void walkLatest(frmRemember &window, const ChapterSessions &sessions, int steps)
{
    const int count = sessions.count();
    if (count >= steps) {
        copySession(window, sessions, count - steps);
    } else {
        window.txtChapter()->clear();
        window.txtDate()->clear();
        window.txtScore()->clear();
    }
}

} // namespace

bool frmRemember::chapterSessions(ChapterSessions &sessions)
{
    if (m_build) {
        sessions = m_build->sessions(txtK()->text());
        return !m_build->failed();
    }
    // A query that could not run leaves every field as it was, so the caller writes nothing.
    rs = HistoryTable::forChapter(MOX5D, txtK()->text());
    if (rs.failed())
        return false;
    sessions = ChapterSessions::whole(rs);
    rs.moveTo(rs.RecordCount());
    return true;
}

// The chapter's row of the worst-first list: its running number, its name as its newest
// session stores it, its average and its number of sessions.
void frmRemember::cmdCalculate_Action()
{
    ChapterSessions sessions;
    if (!chapterSessions(sessions))
        return;
    txtCount2()->setText(fmt0(sessions.count()));
    txtAverage()->setText(fmt0(walkAll(*this, sessions, true).averageAll));
    // A chapter never tested has no score to rank, so the worst-first list leaves it out.
    if (sessions.count() > 0)
        List2()->AddRow(
            {txtNum()->text(), txtChapter()->text(), txtAverage()->text(), txtCount2()->text()});
}

void frmRemember::CalculateAverage()
{
    ChapterSessions sessions;
    if (!chapterSessions(sessions))
        return;
    txtCount2()->setText(fmt0(sessions.count()));
    txtAllSessions()->setText(fmt0(walkAll(*this, sessions, true).averageAll));
}

void frmRemember::Average10()
{
    ChapterSessions sessions;
    if (!chapterSessions(sessions))
        return;
    walkLatest(*this, sessions, 10);
    txtLast10()->setText(fmt0(sessions.statistics.averageLast10));
}

// Counts the scores from 50 to 69.
void frmRemember::Calculate70()
{
    ChapterSessions sessions;
    if (chapterSessions(sessions))
        txtUnder70()->setText(fmt0(walkAll(*this, sessions, false).under70));
}

void frmRemember::Average5()
{
    ChapterSessions sessions;
    if (!chapterSessions(sessions))
        return;
    walkLatest(*this, sessions, 5);
    txtLast5()->setText(fmt0(sessions.statistics.averageLast5));
}

// Counts the scores below 50.
void frmRemember::Calculate50()
{
    ChapterSessions sessions;
    if (chapterSessions(sessions))
        txtUnder50()->setText(fmt0(walkAll(*this, sessions, false).under50));
}

void frmRemember::GetLowScore()
{
    ChapterSessions sessions;
    if (chapterSessions(sessions))
        txtLowScore()->setText(fmt0(walkAll(*this, sessions, false).lowest));
}

// Nothing calls this: it repeats the first part of choosing a row of List1.
void frmRemember::DoItBaby()
{
    showChosenChapter();
}

// Counts the scores from 70 to 79.
void frmRemember::Over80()
{
    ChapterSessions sessions;
    if (chapterSessions(sessions))
        txtOver80()->setText(fmt0(walkAll(*this, sessions, false).over80));
}

// Counts the scores from 80 to 99.
void frmRemember::Over90()
{
    ChapterSessions sessions;
    if (chapterSessions(sessions))
        txtOver90()->setText(fmt0(walkAll(*this, sessions, false).over90));
}

// Counts the scores of exactly 100.
void frmRemember::Got100()
{
    ChapterSessions sessions;
    if (chapterSessions(sessions))
        txt100()->setText(fmt0(walkAll(*this, sessions, false).got100));
}

void frmRemember::CallTotalResultsAll()
{
    const frmContents *contents = frmContents::instance();
    OverallInputs in;
    in.name = userName();
    in.sessions = txtCount3()->text();
    in.hours = contents->txtDHours()->text();
    in.minutes = contents->txtDMinutes()->text();
    in.totalQuestions = contents->txtDTotalQuestions()->text();
    in.totalAnswered = contents->txtDTotalAnswered()->text();
    in.incorrect = contents->txtDIncorrect()->text();
    in.correct = contents->txtDCorrect()->text();
    in.score = contents->txtDScoreAll()->text();
    in.unanswered = contents->txtDUnanswered()->text();
    in.chapterCount = txtNum()->text();
    // Every row: the user may have sorted the list by another column.
    const MultiColumnListBox *list = List2();
    for (int row = 0; row < list->ListCount(); ++row)
        in.worst.append({list->Cell(row, 1), list->Cell(row, 2), list->Cell(row, 0)});
    txtCoach()->setPlainText(overallSummary(in));
}

void frmRemember::CallTotalResultsChapter()
{
    const MultiColumnListBox *table = List1();
    const int row = table->ListIndex();
    if (row < 0)
        return;
    const frmContents *contents = frmContents::instance();
    ChapterInputs in;
    in.chapter = table->Cell(row, 0);
    in.lowScore = table->Cell(row, 1);
    in.highScore = table->Cell(row, 2);
    in.average10 = table->Cell(row, 3);
    in.average5 = table->Cell(row, 4);
    in.average = table->Cell(row, 5);
    in.calculate50 = table->Cell(row, 6);
    in.calculate70 = table->Cell(row, 7);
    in.over80 = table->Cell(row, 8);
    in.over90 = table->Cell(row, 9);
    in.got100 = table->Cell(row, 10);
    in.sessions = table->Cell(row, 11);
    in.hours = contents->txtDHours()->text();
    in.minutes = contents->txtDMinutes()->text();
    in.questionsChapter = contents->txtDQuestionsChapter()->text();
    in.totalAnswered = contents->txtDTotalAnswered()->text();
    in.incorrect = contents->txtDIncorrect()->text();
    in.correct = contents->txtDCorrect()->text();
    in.unanswered = contents->txtDUnanswered()->text();
    in.score = contents->txtDScoreAll()->text();
    const QString trend = chapterTrendAmount(in);
    if (!trend.isEmpty())
        txtX()->setText(trend);
    txtCoach()->setPlainText(chapterNarrative(in));
}

// Adds the sessions that CalculateAverage last counted to the running total.
void frmRemember::GetTotalSessionNumber()
{
    txtCount3()->setText(fmt0(countVal(txtCount3()->text()) + countVal(txtCount2()->text())));
}
