/*
 * Lists a chapter's sessions in List2 and charts that list. cmdGetChapter reads the chapter from
 * txtK, adds up to ten rows from the newest session back, sorts them and then pushes cmdGraph1.
 * The chart takes the rows in their present order, so the sorting has to come first. Values pass
 * through text fields, which keep those of the last row handled.
 */
#include "frmRemember.h"

#include "Chart123Data.h"
#include "HistoryTable.h"
#include "Values.h"

// The latest sessions of one chapter in List2, the chart of whatever List2 shows, and the
// column set-up and row order of both lists.

namespace {

constexpr int kMostSessions = 10;

QString sessionsPrefix(int listed)
{
    return listed == 1 ? QStringLiteral("Only Session For Chapter ")
                       : QStringLiteral("Last %1 Sessions For Chapter ").arg(listed);
}

} // namespace

void frmRemember::List1_Open()
{
    List1()->setColumnWidths(QStringLiteral("390"));
    for (int column = 1; column < List1()->ColumnCount(); ++column)
        List1()->setColumnAlignment(column, Qt::AlignRight);
}

void frmRemember::List2_Open()
{
    List2()->setColumnWidths(QStringLiteral("30, 420"));
    for (int column : {0, 2, 3})
        List2()->setColumnAlignment(column, Qt::AlignRight);
}

void frmRemember::List2_Change()
{
    cmdGraph1()->Push();
}

// Compares the running number and the score or average as numbers, since as text "10" would come
// before "9". The other columns return false and leave result untouched.
bool frmRemember::List2_CompareRows(int row1, int row2, int column, int &result)
{
    if (column != 0 && column != 2)
        return false;
    const qint64 first = countVal(List2()->Cell(row1, column));
    const qint64 second = countVal(List2()->Cell(row2, column));
    result = second < first ? 1 : first < second ? -1 : 0;
    return true;
}

void frmRemember::cmdGraph1_Action()
{
    MultiColumnListBox *list = List2();
    const int rows = list->ListCount();
    // A new table each time, so no earlier point stays; an empty List2 gives a table without rows.
    auto table = std::make_shared<Chart123Data>();
    table->setColumns(1);
    table->ColumnTitle[0] = QStringLiteral("Sales");
    QList<double> values(1);
    for (int row = 0; row < kMostSessions && row < rows; ++row) {
        txtMe()->setText(list->Cell(row, 2));
        txtColNum()->setText(list->Cell(row, 0));
        values[0] = double(countVal(txtMe()->text()));
        table->AddRow(txtColNum()->text(), QString(), values);
    }
    Chart123Canvas *chart = Chart123Canvas1();
    chart->iChart123->ChartType = 10;
    chart->iChart123->ChartData = table;
    chart->Redraw();
}

void frmRemember::cmdNext_Action()
{
    List2()->setListIndex(List2()->ListIndex() + 1);
}

void frmRemember::cmdGetChapter_Action()
{
    MultiColumnListBox *list = List2();
    // In the overall view columns 2 and 3 hold averages and session counts; that view sets its own
    // headings again when it is rebuilt.
    list->setHeading(3, QStringLiteral("Date"));
    list->setHeading(2, QStringLiteral("Score"));
    list->DeleteAllRows();

    rm = HistoryTable::forChapter(MOX5D, txtK()->text());
    const int count = rm.RecordCount();
    txtCount2()->setText(fmt0(count));
    if (count == 0) {
        // Nothing to list: an empty chart rather than rows copied from sessions that are not
        // there.
        lblGraph()->setText(QStringLiteral("No Results To Graph ") + userName());
        cmdGraph1()->Push();
        return;
    }

    rm.MoveLast();
    // With 14 sessions txtCount2 shows 14, but only ten are listed: the 14th back to the 5th.
    const int listed = qMin(count, kMostSessions);
    for (int k = 1; k <= listed; ++k) {
        if (k > 1)
            rm.MovePrevious();
        lblGraph()->setText(sessionsPrefix(k) + txtK()->text() + QStringLiteral(" For  ")
                            + userName());
        txtChapter()->setText(rm.Field(QStringLiteral("Chapter")));
        txtDate()->setText(rm.Field(QStringLiteral("Date")));
        txtScore()->setText(rm.Field(QStringLiteral("Score")));
        txtNum()->setText(fmt0(k));
        list->AddRow(
            {txtNum()->text(), txtChapter()->text(), txtScore()->text(), txtDate()->text()});
        CallSort();
    }
    cmdGraph1()->Push();
}

// Puts the highest number on top. Number 1 is the newest session, so list and chart run from
// oldest to newest.
void frmRemember::CallSort()
{
    List2()->setSortedColumn(0);
    List2()->setColumnSortDirection(0, -1);
    List2()->Sort();
}
