#include "frmRemember.h"

#include "ChapterTable.h"
#include "Clock.h"
#include "HistoryTable.h"
#include "SpeechService.h"
#include "Values.h"
#include "frmContents.h"

// Choosing a chapter in the results table, the hand-off of the current chapter to the table
// of contents' statistics, and the switch between the chart, the advice and the statistics.

namespace {

const QString kAll = QStringLiteral("All");
// Where the statistics text stands in the display area, in design coordinates.
constexpr int kStatisticsLeft = 726;
constexpr int kStatisticsTop = 391;

enum View { ShowGraph = 0, CoachMe = 1, ViewStatistics = 2 };

} // namespace

void frmRemember::List1_Change()
{
    SpeechService::current().speak(QStringLiteral(" "), true);
    txtCount3()->clear();
    cmdClearChapter()->setEnabled(true);
    lblName()->setText(QStringLiteral("This table shows the testing results for the last 10 "
                                      "sessions for the currently displayed chapter."));
    if (!showChosenChapter())
        return;
    Over80();

    // The narrative reads the summary that the hand-off recomputes for this chapter.
    cmdGetStuff()->Push();
    CallTotalResultsChapter();
    frmContents::instance()->GetLastScore();
    txtCount3()->setText(List1()->Cell(List1()->ListIndex(), 11));
}

void frmRemember::cmdGetStuff_Action()
{
    frmContents *contents = frmContents::instance();
    contents->txtK()->setText(txtK()->text());
    contents->txtChapter()->setText(txtK()->text());
    // cmdGet copies the study time from the labels that GetLastScore loads: load the
    // chosen chapter's first, or its statistics would report the previous chapter's time.
    contents->GetLastScore();
    contents->cmdGet()->Push();
    staCount()->setText(contents->staCount()->text());
    moveControl(staCount(), kStatisticsLeft, kStatisticsTop);
    staCount()->setVisible(Seg1()->selectedIndex() == ViewStatistics);

    const QDate today = Clock::current().now().date();
    const RecordSet sessions = HistoryTable::forChapter(MOX5D, txtK()->text());
    QString title = QStringLiteral("Chapter Results - ") + txtK()->text() + QStringLiteral(" For ")
        + userName();
    // A chapter without sessions has no first date to show a range from.
    if (sessions.RecordCount() > 0)
        title += QStringLiteral("\r Between ") + sessions.Field(QStringLiteral("Date"))
            + QStringLiteral(" And ") + shortDate(today);
    lblTitle()->setText(title);
}

void frmRemember::PushButton1_Action()
{
    frmContents *contents = frmContents::instance();
    contents->txtK()->setText(kAll);
    contents->txtChapter()->setText(kAll);
    contents->cmdGet()->Push();
    staCount()->setText(contents->staCount()->text());
    moveControl(staCount(), kStatisticsLeft, kStatisticsTop);
    staCount()->setVisible(Seg1()->selectedIndex() == ViewStatistics);
}

void frmRemember::Seg1_Open()
{
    Seg1()->setSelected(ShowGraph);
}

void frmRemember::Seg1_Action(int index)
{
    if (index < ShowGraph || index > ViewStatistics)
        return;
    const bool graph = index == ShowGraph;
    Chart123Canvas1()->setVisible(graph);
    lblGraph()->setVisible(graph);
    txtCoach()->setVisible(index == CoachMe);
    if (index == ViewStatistics)
        staCount()->setText(frmContents::instance()->staCount()->text());
    staCount()->setVisible(index == ViewStatistics);
    if (index == CoachMe) {
        if (txtK()->text() == kAll)
            CallTotalResultsAll();
        else
            CallTotalResultsChapter();
    }
}

bool frmRemember::showChosenChapter()
{
    const int row = List1()->ListIndex();
    txtK()->setText(row < 0 ? QString() : List1()->Cell(row, 0));
    if (txtK()->text().isEmpty())
        return false;
    rs = ChapterTable::find(MOX5D, txtK()->text());
    txtHighScore()->setText(rs.Field(QStringLiteral("Line")));
    cmdGetChapter()->Push();
    CalculateAverage();
    GetLowScore();
    Average10();
    Average5();
    Calculate70();
    Calculate50();
    return true;
}
