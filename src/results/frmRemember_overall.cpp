#include "frmRemember.h"

#include "ChapterTable.h"
#include "Clock.h"
#include "HistoryTable.h"
#include "MessageService.h"
#include "QuestionDatabase.h"
#include "SessionStatistics.h"
#include "SpeechService.h"
#include "Values.h"
#include "frmContents.h"

#include <algorithm>

// The overall view: the opening and the rebuild fill the chapter results table, list every
// chapter worst first with its chart, hand "All" to the table of contents' statistics and
// write the overall advice under a title with the overall score and the dates studied.

namespace {

const QString kAll = QStringLiteral("All");
// The high score of a chapter that no test of its own has scored above 0: a 0 never replaces
// it, and a test over every chapter stores none.
const QString kNoHighScore = QStringLiteral("E");
const QString kZero = QStringLiteral("0");

// Columns of the worst-first list.
enum WorstColumn { Average = 2, Sessions = 3 };

} // namespace

void frmRemember::Open()
{
    txtCount3()->clear();
    ResizeMode(0);
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;
    const int listed = buildChapterTable();
    const QString dates = sessionDateRange();
    lblName()->setText(QStringLiteral("This is a list of the top 10 worst scoring chapters for ")
                       + userName());
    if (listed == 0) {
        cmdWorst()->setEnabled(false);
        SpeechService::current().speak(
            userName()
                + QStringLiteral(" You have nothing to graph here yet.  Go back to the table of "
                                 "contents window and select a chapter to work on."),
            false);
        lblGraph()->setText(QStringLiteral("No Results To Graph ") + userName());
        MsgBox(userName()
               + QStringLiteral(" You have nothing to graph here sport. Go back to the Table Of "
                                "Contents window and select a chapter to work on."));
    } else {
        showWorstFirst();
    }
    txtSeconds()->setText(kZero);
    txtMinutes()->setText(kZero);
    txtHours()->setText(kZero);
    PushButton1_Action(); // the statistics of every chapter
    txtK()->setText(kAll);
    CallTotalResultsAll();
    // With nothing answered there is no overall score to show.
    const QString score = frmContents::instance()->txtDScoreAll()->text();
    lblTitle()->setText(
        QStringLiteral("Study Results For ") + userName()
        + (score.isEmpty() ? QString() : QStringLiteral("  -  ") + score + QStringLiteral("%"))
        + dates);
}

void frmRemember::showCurrent()
{
    if (m_historyBuilt != HistoryTable::generation()) {
        // Back to the state in which a new window opens, then its opening.
        List1()->DeleteAllRows();
        List2()->DeleteAllRows();
        List2()->setHeading(Sessions, QStringLiteral("Sessions"));
        List2()->setHeading(Average, QStringLiteral("Avg. Score"));
        cmdClearChapter()->setEnabled(false);
        cmdWorst()->setEnabled(true);
        Open();
    }
    Show();
}

void frmRemember::cmdWorst_Action()
{
    SpeechService::current().speak(QStringLiteral(" "), true);
    showOverallView();
}

void frmRemember::showOverallView()
{
    txtCount3()->clear();
    cmdClearChapter()->setEnabled(false);
    List1()->DeleteAllRows();
    List2()->DeleteAllRows();
    // A chapter's latest sessions renamed these columns.
    List2()->setHeading(Sessions, QStringLiteral("Sessions"));
    List2()->setHeading(Average, QStringLiteral("Avg. Score"));
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;
    buildChapterTable();
    showWorstFirst();
    PushButton1_Action(); // the statistics of every chapter
    const QString dates = sessionDateRange();
    lblName()->setText(QStringLiteral("This is a list of the top 10 worst scoring chapters for ")
                       + userName());
    lblTitle()->setText(QStringLiteral("Study Results For ") + userName() + dates);
    txtK()->setText(kAll);
    CallTotalResultsAll();
    cmdClearChapter()->setEnabled(false);
}

int frmRemember::buildChapterTable()
{
    // Every figure of the build reads this one copy of the history.
    m_historyBuilt = HistoryTable::generation();
    m_build = std::make_unique<ChapterHistory>(HistoryTable::sessions(MOX5D));
    rm = ChapterTable::list(MOX5D);
    QList<std::pair<QString, QString>> chapters; // chapter and high score, in stored order
    for (rm.MoveFirst(); !rm.isEOF(); rm.MoveNext()) {
        const QString chapter = rm.Field(QStringLiteral("Chapter"));
        const QString highScore = rm.Field(QStringLiteral("Line"));
        if (highScore != kNoHighScore)
            chapters.append({chapter, highScore});
        // A chapter without a high score may still have sessions: tests over every chapter
        // store none, and a 0 never replaces the "E". Its sessions list it, with the best of
        // them as its high score.
        else if (const ChapterSessions sessions = m_build->sessions(chapter); sessions.count() > 0)
            chapters.append({chapter, fmt0(sessions.statistics.highest)});
    }
    if (rm.RecordCount() > 0)
        txtE()->setText(rm.valueAt(rm.RecordCount() - 1, QStringLiteral("Line")));

    // The per-chapter methods pass each figure through a field, and every text set costs a
    // layout: thousands of them made up most of the build. So the rows of every chapter but
    // the last come straight from the history's figures, and the last chapter's go through
    // the methods, which leave the fields as a build through all of them would. Without the
    // history every chapter goes through the methods, as before.
    const int direct = m_build->failed() ? 0 : std::max(0, int(chapters.size()) - 1);
    qint64 sessionsListed = 0;
    for (int i = 0; i < direct; ++i) {
        const auto &[chapter, highScore] = chapters.at(i);
        const ChapterSessions sessions = m_build->sessions(chapter);
        const SessionStatistics &figures = sessions.statistics;
        List1()->AddRow({chapter, fmt0(figures.lowest), highScore, fmt0(figures.averageLast10),
                         fmt0(figures.averageLast5), fmt0(figures.averageAll),
                         fmt0(figures.under50), fmt0(figures.under70), fmt0(figures.over80),
                         fmt0(figures.over90), fmt0(figures.got100), fmt0(sessions.count())});
        // As cmdCalculate lists it: by the name its newest session stores.
        if (sessions.count() > 0)
            List2()->AddRow({fmt0(i + 1),
                             sessions.field(sessions.count() - 1, QStringLiteral("Chapter")),
                             fmt0(figures.averageAll), fmt0(sessions.count())});
        sessionsListed += sessions.count();
    }
    if (direct > 0)
        txtCount3()->setText(fmt0(countVal(txtCount3()->text()) + sessionsListed));
    for (int i = direct; i < chapters.size(); ++i) {
        const auto &[chapter, highScore] = chapters.at(i);
        txtNum()->setText(fmt0(i + 1));
        txtK()->setText(chapter);
        GetLowScore();
        txtHighScore()->setText(highScore);
        Average10();
        Average5();
        CalculateAverage();
        Calculate50();
        Calculate70();
        Over80();
        Over90();
        Got100();
        GetTotalSessionNumber();
        List1()->AddRow({chapter, txtLowScore()->text(), txtHighScore()->text(),
                         txtLast10()->text(), txtLast5()->text(), txtAllSessions()->text(),
                         txtUnder50()->text(), txtUnder70()->text(), txtOver80()->text(),
                         txtOver90()->text(), txt100()->text(), txtCount2()->text()});
        cmdCalculate()->Push();
    }
    m_build.reset();
    return int(chapters.size());
}

void frmRemember::showWorstFirst()
{
    List2()->setSortedColumn(Average);
    List2()->setColumnSortDirection(Average, 1);
    List2()->Sort();
    cmdGraph1()->Push();
    lblGraph()->setText(QStringLiteral("Lowest Scored Chapters For ") + userName());
}

QString frmRemember::sessionDateRange()
{
    const RecordSet first = HistoryTable::first(MOX5D);
    if (first.RecordCount() == 0)
        return {};
    return QStringLiteral("\r Between ") + first.Field(QStringLiteral("Date"))
        + QStringLiteral(" And ") + shortDate(Clock::current().now().date());
}
