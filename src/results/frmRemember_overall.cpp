#include "frmRemember.h"

#include "ChapterTable.h"
#include "Clock.h"
#include "HistoryTable.h"
#include "MessageService.h"
#include "QuestionDatabase.h"
#include "SpeechService.h"
#include "Values.h"
#include "frmContents.h"

// The overall view: the opening and the rebuild fill the chapter results table, list every
// chapter worst first with its chart, hand "All" to the table of contents' statistics and
// write the overall advice under a title with the overall score and the dates studied.

namespace {

const QString kAll = QStringLiteral("All");
// The high score of a chapter never tested; such a chapter is not listed.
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
    lblTitle()->setText(QStringLiteral("Study Results For ") + userName() + QStringLiteral("  -  ")
                        + frmContents::instance()->txtDScoreAll()->text() + QStringLiteral("%")
                        + dates);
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
    m_build = std::make_unique<ChapterHistory>(HistoryTable::sessions(MOX5D));
    rm = ChapterTable::list(MOX5D);
    int listed = 0;
    for (rm.MoveFirst(); !rm.isEOF(); rm.MoveNext()) {
        txtE()->setText(rm.Field(QStringLiteral("Line")));
        if (txtE()->text() == kNoHighScore)
            continue;
        txtNum()->setText(fmt0(++listed));
        const QString chapter = rm.Field(QStringLiteral("Chapter"));
        txtK()->setText(chapter);
        GetLowScore();
        txtHighScore()->setText(rm.Field(QStringLiteral("Line")));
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
    return listed;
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
