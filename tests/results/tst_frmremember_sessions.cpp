/*
 * Checks what the results window does for a single chapter: listing and charting its latest
 * sessions, sorting them, choosing and clearing a chapter, and switching views. Each test installs
 * a bank made of kBank plus its own SQL, shows the table of contents, then takes the results
 * window, which writes its choices back into the table of contents. Most tests go through open(),
 * which empties both lists so that row numbers are the test's own; the three that check the
 * opening's rows or state do those steps themselves. The windows are shared through instance(), so
 * cleanup() closes them after every test.
 */
#include "Chart123Data.h"
#include "Fixture.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmRemember.h"

#include <QHeaderView>

namespace {

// The user "Pat"; chapters with distinct high scores and study times. "Doors" has no
// session; "Roofs and Walls" only shares the beginning of a name.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Roofs');
INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'Pat');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Roofs', '55', '5', '1'),
  ('Walls', '88', '25', '4'), ('Doors', '70', '40', '2'), ('Roofs and Walls', '5', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo) VALUES
  ('Slate or tile?', 'a', 'b', 'c', 'd', 'A', 'Roofs', '1', '1', '1', '', '', '', '', 'R', ''),
  ('Brick or stone?', 'a', 'b', 'c', 'd', 'A', 'Walls', '1', '2', '1', '', '', '', 'A', 'X', '');
)";

// Session i of "Roofs": stored in mixed letter case, dated backwards so that the stored order
// and the dates disagree, and the first one with a score that is not a number.
QString chapterOf(int i)
{
    // Sessions 1, 5, 9 and so on are in capitals, so a lookup that minds letter case would lose
    // them, and the list has to show each name as stored.
    return i % 4 == 1 ? QStringLiteral("ROOFS") : QStringLiteral("Roofs");
}
QString dateOf(int i)
{
    // Session 0 is dated 1/28/26 and session 24 1/4/26, so ordering by date would turn the list
    // round. More than 28 sessions would run out of days.
    return QStringLiteral("1/%1/26").arg(28 - i);
}
QString scoreOf(int i)
{
    // The numeric scores rise with i, 42 for session 1 up to 88 for session 24, so each listed row
    // can be told apart by its score.
    return i == 0 ? QStringLiteral("n/a") : fmt0(40 + 2 * i);
}

// n sessions of "Roofs", each followed by one of a chapter whose name begins the same way.
QString roofSessions(int n)
{
    QString sql;
    // The row added after each session keeps the chapter's last ten apart from the table's last
    // ten: with 25 sessions the table holds 50 rows, and the ten wanted are spread over the last
    // 20. Values go into the SQL as they are, so they must not contain a quote.
    for (int i = 0; i < n; ++i)
        sql += QStringLiteral("INSERT INTO Remember (Score, Chapter, Date) VALUES ('%1', '%2', "
                              "'%3'), ('7', 'Roofs and Walls', '2/1/26');\n")
                   .arg(scoreOf(i), chapterOf(i), dateOf(i));
    return sql;
}

// Walls has three sessions here, one of them in small letters, with a Roofs session between them
// that must be left out. The best of them, 90, lies above the 88 stored in Chapters, which shows
// where a displayed high score comes from.
const char kWallsSessions[] = R"(
INSERT INTO Remember (Score, Chapter, Date) VALUES ('80', 'Walls', '3/2/26'),
  ('50', 'Roofs', '3/3/26'), ('90', 'walls', '3/4/26'), ('86', 'Walls', '3/5/26');
)";

// Reads as many cells as the list has columns, so a comparison also fails when a column is added
// or lost.
QStringList rowOf(MultiColumnListBox *list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->ColumnCount(); ++column)
        cells << list->Cell(row, column);
    return cells;
}

// Builds the twelve cells of a List1 row: the name in column 0, zeros in columns 1 to 10, and the
// session count in column 11, which the window copies to txtCount3.
QStringList chapterRow(const QString &chapter, const QString &sessions)
{
    QStringList cells{chapter};
    for (int column = 1; column < 11; ++column)
        cells << QStringLiteral("0");
    return cells << sessions;
}

} // namespace

class RememberSessionsTest : public QObject
{
    Q_OBJECT

    frmRemember *open(const QString &sql)
    {
        // The bank has to be in place before either window opens, since both fill themselves from
        // it. An empty sql leaves the chapters of kBank without any session.
        Fixture::installFromSql(QString::fromUtf8(kBank) + sql);
        frmContents::instance()->Show();
        // Each test fills the lists itself: the opening's own rows are another test's.
        frmRemember *window = frmRemember::instance();
        // The tests address rows by number: row 1 in chooseChapter is Walls only because nothing
        // stands above the rows it adds.
        window->List1()->DeleteAllRows();
        window->List2()->DeleteAllRows();
        return window;
    }

private Q_SLOTS:
    void cleanup()
    {
        // A window left open would be handed to the next test by instance(), with its old lists
        // and fields.
        WindowRegistry::closeAll();
        m_messages.shown.clear();
        m_messages.asked.clear();
    }

    // The latest sessions of the chapter in txtK, oldest listed on top and "1", the newest
    // stored, at the bottom; the chart draws them in the same order.
    void latestSessions_data()
    {
        // "matches" says whether the asked text names the chapter; where it is false, no session
        // is expected however many are stored.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("matches");

        QTest::newRow("no session") << 0 << "Roofs" << true;
        QTest::newRow("one session") << 1 << "Roofs" << true;
        QTest::newRow("three, asked in capitals") << 3 << "ROOFS" << true;
        QTest::newRow("ten, asked in small letters") << 10 << "roofs" << true;
        QTest::newRow("twenty-five: the last ten stored") << 25 << "Roofs" << true;
        // "Roof" begins both chapter names in the history, so any match on part of a name would
        // list rows here.
        QTest::newRow("the beginning of a name") << 3 << "Roof" << false;
        // Pasted into a query as it stands, this text would close the quoted name and add a
        // condition true for every row. Taken as a plain name, it finds nothing.
        QTest::newRow("a name that would rewrite the query") << 3 << "x' OR 'a'='a" << false;
    }
    void latestSessions()
    {
        QFETCH(int, stored);
        QFETCH(QString, asked);
        QFETCH(bool, matches);

        frmRemember *window = open(roofSessions(stored));
        // The button takes the chapter from txtK, so the text has to be there before the push.
        window->txtK()->setText(asked);
        window->cmdGetChapter()->Push();

        const int sessions = matches ? stored : 0;
        const int listed = qMin(sessions, 10);
        MultiColumnListBox *list = window->List2();
        QCOMPARE(list->Heading(2), QStringLiteral("Score"));
        QCOMPARE(list->Heading(3), QStringLiteral("Date"));
        // txtCount2 counts every session of the chapter while the list stops at ten: 25 stored
        // give "25" here and ten rows below.
        QCOMPARE(window->txtCount2()->text(), fmt0(sessions));
        QCOMPARE(list->ListCount(), listed);

        const std::shared_ptr<Chart123Data> chart
            = window->Chart123Canvas1()->iChart123->ChartData.shared();
        QCOMPARE(window->Chart123Canvas1()->iChart123->ChartType, 10);
        // Rows() is the index of the last row, not a count: ten listed sessions give 9, and an
        // empty list gives -1.
        QCOMPARE(chart->Rows(), listed - 1);
        QCOMPARE(chart->ColumnTitle.value(0), QStringLiteral("Sales"));
        for (int row = 0; row < listed; ++row) {
            // With 25 stored and ten listed, row 0 is session 15, numbered "10", with score 70 and
            // date 1/13/26; row 9 is session 24, numbered "1".
            const int i = sessions - listed + row;
            const QString number = fmt0(listed - row);
            QCOMPARE(rowOf(list, row), (QStringList{number, chapterOf(i), scoreOf(i), dateOf(i)}));
            QCOMPARE(chart->RowTitle.value(row), number);
            // A score that is not a number still takes its place in the chart, so chart rows and
            // list rows keep matching one to one.
            QCOMPARE(chart->ChartData(row, 0), double(val(scoreOf(i))));
        }

        // The caption repeats the chapter as typed, not as stored: asking for "roofs" ends in "For
        // Chapter roofs For  Pat", with two spaces before the user's name. An unknown chapter and
        // one without sessions share the first text.
        const QString caption = listed == 0 ? QStringLiteral("No Results To Graph Pat")
            : listed == 1
            ? "Only Session For Chapter " + asked + " For  Pat"
            : QStringLiteral("Last %1 Sessions For Chapter ").arg(listed) + asked + " For  Pat";
        QCOMPARE(window->lblGraph()->text(), caption);
    }

    // The chart follows List2 as displayed: at most its first ten rows, column 0 as titles.
    void chartOfTheList()
    {
        frmRemember *window = open({});
        for (int row = 0; row < 12; ++row)
            window->List2()->AddRow({fmt0(row + 1), "Chapter", fmt0(90 - row) + " %", "3"});
        // The chosen row lies beyond the ten that are charted, and choosing it must not move the
        // charted range.
        window->List2()->setListIndex(11);

        const std::shared_ptr<Chart123Data> chart
            = window->Chart123Canvas1()->iChart123->ChartData.shared();
        // Twelve rows are listed but the chart ends at index 9, titled "10", with 90 - 9 = 81. The
        // " %" after each score does not reach the chart's number.
        QCOMPARE(chart->Rows(), 9);
        QCOMPARE(chart->RowTitle.value(9), QStringLiteral("10"));
        QCOMPARE(chart->ChartData(0, 0), 90.0);
        QCOMPARE(chart->ChartData(9, 0), 81.0);
    }

    // The columns as the lists open: the named widths, numbers right-aligned.
    void columnSetup()
    {
        frmRemember *window = open({});
        const auto right = [](MultiColumnListBox *list) {
            QList<int> columns;
            // The mask drops the vertical flags, so a cell that is right-aligned and also centred
            // vertically still counts.
            for (int column = 0; column < list->ColumnCount(); ++column)
                if ((list->columnAlignment(column) & Qt::AlignHorizontal_Mask) == Qt::AlignRight)
                    columns << column;
            return columns;
        };
        QCOMPARE(right(window->List1()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(right(window->List2()), (QList<int>{0, 2, 3}));
        QCOMPARE(window->List1()->columnWidth(0), 390);
        QCOMPARE(window->List2()->columnWidth(0), 30);
        QCOMPARE(window->List2()->columnWidth(1), 420);
    }

    // Columns 0 and 2 compare by the number each cell begins with, the others are left to
    // the list's text order.
    void compareRows_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Where "decided" is false, the expected result is the test's own starting value of 99,
        // meaning that the method left the answer untouched.
        QTest::addColumn<bool>("decided");
        QTest::addColumn<int>("result");

        // Text order would put "10" before "9"; by number 9 is the smaller, hence -1.
        QTest::newRow("# by number") << 0 << "9"
                                     << "10" << true << -1;
        QTest::newRow("# larger first") << 0 << "10"
                                        << "9" << true << 1;
        QTest::newRow("score equal") << 2 << "75"
                                     << "75" << true << 0;
        QTest::newRow("score with text after") << 2 << "75 %"
                                               << "8" << true << 1;
        // A cell that does not begin with a number counts as 0, so it ties with "0" instead of
        // being left undecided.
        QTest::newRow("score without a number") << 2 << "n/a"
                                                << "0" << true << 0;
        QTest::newRow("negative score") << 2 << "-5"
                                        << "0" << true << -1;
        QTest::newRow("chapter by text") << 1 << "10"
                                         << "9" << false << 99;
        QTest::newRow("date by text") << 3 << "1/2/26"
                                      << "1/10/26" << false << 99;
    }
    void compareRows()
    {
        QFETCH(int, column);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, decided);
        QFETCH(int, result);

        frmRemember *window = open({});
        // The two rows differ in every column, so an answer taken from a column other than the
        // asked one can show up as a wrong result.
        QStringList one{"1", "A", "1", "1"}, two{"2", "B", "2", "2"};
        one[column] = first;
        two[column] = second;
        window->List2()->AddRow(one);
        window->List2()->AddRow(two);
        // 99 is none of the comparison results -1, 0 and 1, so it reveals whether the method wrote
        // an answer.
        int answer = 99;
        QCOMPARE(window->List2_CompareRows(0, 1, column, answer), decided);
        QCOMPARE(answer, result);
    }

    // Sorting through the list: numbers on 0 and 2, text on 1 and 3, in the list's direction.
    void sortList2_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("order"); // the sorted column from top to bottom

        // "x" counts as 0 and therefore stands before "1" going up and after it going down.
        QTest::newRow("# ascending") << 0 << 1 << QStringList{"x", "1", "9", "10"};
        QTest::newRow("# descending") << 0 << -1 << QStringList{"10", "9", "1", "x"};
        QTest::newRow("sessions as text") << 3 << 1 << QStringList{"1", "10", "9", "x"};
    }
    void sortList2()
    {
        QFETCH(int, column);
        QFETCH(int, direction);
        QFETCH(QStringList, order);

        frmRemember *window = open({});
        MultiColumnListBox *list = window->List2();
        // The starting order equals none of the expected ones, so a sort that does nothing fails.
        // The same cell goes into columns 0, 2 and 3, which lets one set of rows serve number and
        // text columns.
        for (const QString &cell : QStringList{"9", "x", "10", "1"})
            list->AddRow({cell, "Chapter", cell, cell});
        // Sort() takes no arguments: column and direction have to be set on the list first.
        list->setSortedColumn(column);
        list->setColumnSortDirection(column, direction);
        list->Sort();
        QStringList sorted;
        for (int row = 0; row < list->ListCount(); ++row)
            sorted << list->Cell(row, column);
        QCOMPARE(sorted, order);
    }

    // A chapter chosen in List1 (rows the test adds): its sessions, its high score, the table
    // of contents switched to it with its own study time, and the title with its date range.
    void chooseChapter_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("highScore");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");

        // The range runs from the first stored session of the chapter to today, which the
        // TestClock supplies. Doors has no session, so its title ends after the user's name.
        const QString walls
            = QStringLiteral("Chapter Results - Walls For Pat\r Between 3/2/26 And 12/17/26");
        // Three sessions are listed because "walls" counts as Walls. The high score is the
        // chapter's stored 88, although one of those sessions reached 90.
        QTest::newRow("chart view") << 0 << 1 << walls << 3 << "88"
                                    << "4"
                                    << "25";
        QTest::newRow("statistics view") << 2 << 1 << walls << 3 << "88"
                                         << "4"
                                         << "25";
        QTest::newRow("advice view, no session")
            << 1 << 2 << "Chapter Results - Doors For Pat" << 0 << "70"
            << "2"
            << "40";
    }
    void chooseChapter()
    {
        QFETCH(int, view);
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(int, listed);
        QFETCH(QString, highScore);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);

        TestClock clock;
        RecordingSpeech speech;
        frmRemember *window = open(QString::fromUtf8(kWallsSessions));
        frmContents *contents = frmContents::instance();
        // The view is set before the chapter is chosen, so the last checks can show that the
        // choice leaves the view alone.
        window->Seg1()->setSelected(view);
        window->Seg1_Action(view);
        window->List1()->AddRow(chapterRow("Roofs", "1"));
        window->List1()->AddRow(chapterRow("Walls", "7"));
        window->List1()->AddRow(chapterRow("Doors", "0"));
        const QString chapter = window->List1()->Cell(row, 0);

        // Choosing the row is the whole trigger: everything checked below must follow from it
        // without a button being pushed.
        window->List1()->setListIndex(row);

        QCOMPARE(speech.said.value(0), QStringLiteral("[stop]"));
        QCOMPARE(window->txtK()->text(), chapter);
        QVERIFY(window->cmdClearChapter()->isEnabled());
        QCOMPARE(window->lblName()->text(),
                 QStringLiteral("This table shows the testing results for the last 10 sessions "
                                "for the currently displayed chapter."));
        QCOMPARE(window->txtHighScore()->text(), highScore);
        QCOMPARE(window->List2()->ListCount(), listed);
        // The added Walls row claims 7 sessions while the history holds 3, so this shows that the
        // field copies the table's cell rather than counting again.
        QCOMPARE(window->txtCount3()->text(), window->List1()->Cell(row, 11));
        QCOMPARE(window->lblTitle()->text(), title);

        QCOMPARE(contents->txtK()->text(), chapter);
        QCOMPARE(contents->txtChapter()->text(), chapter);
        QCOMPARE(contents->txtDHours()->text(), hours);
        QCOMPARE(contents->txtDMinutes()->text(), minutes);
        QVERIFY(!contents->staCount()->text().isEmpty());
        QCOMPARE(window->staCount()->text(), contents->staCount()->text());
        // The test does not show this window, so isVisible() would be false for every control;
        // isHidden() tells what the view itself has hidden.
        QCOMPARE(window->staCount()->isHidden(), view != 2);
        const QSize now = window->content()->size(), design = window->initialSize();
        // The scale is cut to a whole percentage before it is applied, and the order of the
        // integer steps matters: a width of 1255 on a design of 1000 gives 125, then 125 * 726 /
        // 100 = 907, where an exact scale would give 911.
        QCOMPARE(window->staCount()->pos(),
                 QPoint(now.width() * 100 / design.width() * 726 / 100,
                        now.height() * 100 / design.height() * 391 / 100));
        QCOMPARE(window->Seg1()->selectedIndex(), view);

        // Further passes keep the statistics label at that place of the design.
        const auto records = window->controlRecords();
        const auto record = std::find_if(records.begin(), records.end(), [&](const auto &r) {
            return r.control() == window->staCount();
        });
        // A failed check leaves the test here, so the end iterator is not dereferenced below.
        QVERIFY(record != records.end());
        // The record holds design coordinates, not scaled ones, so the expected numbers do not
        // depend on the window's present size.
        QCOMPARE(QPoint(record->Left(), record->Top()), QPoint(726, 391));
    }

    // At the opening nothing is chosen, the field above the table reads "All", and no row of
    // the table looks chosen: none is its current row, also once the keyboard is in it.
    void nothingLooksChosenAtOpening()
    {
        // open() would delete the very rows this test looks at, so the steps are done here without
        // it.
        Fixture::installFromSql(QString::fromUtf8(kBank) + QString::fromUtf8(kWallsSessions));
        frmContents::instance()->Show();
        frmRemember *window = frmRemember::instance();
        MultiColumnListBox *list = window->List1();
        QVERIFY(list->ListCount() >= 2);
        window->Show();
        // A control can hold the keyboard focus only in an active window, so the test waits for
        // that before setting it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        list->setFocus(Qt::TabFocusReason);
        // Qt sets this attribute when the focus moves by key, but not for setFocus() called from
        // code. Styles may leave out the focus frame without it, and the drawing check would then
        // prove little.
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        QVERIFY(list->hasFocus());

        QCOMPARE(window->txtK()->text(), QStringLiteral("All"));
        QCOMPARE(list->ListIndex(), -1);
        // Current row and selection are separate in Qt's item views: a row can be current, and
        // drawn with a focus frame, while nothing is selected.
        QVERIFY(!list->currentIndex().isValid());
        // The first row is drawn as the second one is, right of its text.
        const QImage image = list->viewport()->grab().toImage();
        const auto fill = [&](int row) {
            const QRect r = list->visualItemRect(list->topLevelItem(row));
            return image.pixelColor(r.right() - 3, r.center().y());
        };
        QCOMPARE(fill(0), fill(1));
    }

    // A cleared selection stops speech and empties txtK; what the chapter showed stays.
    void clearSelection()
    {
        TestClock clock;
        frmRemember *window = open(QString::fromUtf8(kWallsSessions));
        window->List1()->AddRow(chapterRow("Walls", "3"));
        window->List1()->setListIndex(0);
        // Choosing the chapter enables this button, so it is disabled by hand to show that
        // clearing the selection enables it as well.
        window->cmdClearChapter()->setEnabled(false);
        const QString title = window->lblTitle()->text();
        // The recorder starts only after the choice, which stops speech too; the single "[stop]"
        // expected below is therefore the clearing's own.
        RecordingSpeech speech;

        window->List1()->setListIndex(-1);

        QVERIFY(!window->List1()->currentIndex().isValid());
        QCOMPARE(speech.said, QStringList{"[stop]"});
        QCOMPARE(window->txtK()->text(), QString());
        QCOMPARE(window->txtCount3()->text(), QString());
        QVERIFY(window->cmdClearChapter()->isEnabled());
        QCOMPARE(window->List2()->ListCount(), 3);
        QCOMPARE(window->lblTitle()->text(), title);
        // The table of contents stays on Walls: an emptied txtK is not passed on to it.
        QCOMPARE(frmContents::instance()->txtK()->text(), QStringLiteral("Walls"));
    }

    // Each item of Seg1 shows its own view; other indexes change nothing.
    void switchView_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<bool>>("shown"); // chart, caption, advice, statistics

        QTest::newRow("Show Graph") << 0 << QList<bool>{true, true, false, false};
        QTest::newRow("Coach Me") << 1 << QList<bool>{false, false, true, false};
        QTest::newRow("View Statistics") << 2 << QList<bool>{false, false, false, true};
        // The advice shows here because the test starts from that view, not because index 3
        // selects it.
        QTest::newRow("no such item") << 3 << QList<bool>{false, false, true, false};
    }
    void switchView()
    {
        QFETCH(int, index);
        QFETCH(QList<bool>, shown);

        frmRemember *window = open({});
        QCOMPARE(window->Seg1()->selectedIndex(), 0);
        // Index 0 is already the view at the opening, so the test moves to the advice first;
        // otherwise "Show Graph" would pass without doing anything.
        window->Seg1_Action(1);
        // The text changes after the window has opened, so the statistics view has to fetch it at
        // the moment of switching.
        frmContents::instance()->staCount()->setText(QStringLiteral("Statistics of the bank"));
        window->Seg1_Action(index);

        const QList<bool> now{!window->Chart123Canvas1()->isHidden(),
                              !window->lblGraph()->isHidden(), !window->txtCoach()->isHidden(),
                              !window->staCount()->isHidden()};
        QCOMPARE(now, shown);
        if (index == 2)
            QCOMPARE(window->staCount()->text(), QStringLiteral("Statistics of the bank"));
    }

    // The chapter this window makes current, or "All", is the table of contents' current
    // chapter in every figure: the chosen row, the Source field and the high score.
    void theTableOfContentsFollows()
    {
        RecordingSpeech speech;
        Fixture::installFromSql(QString::fromUtf8(kBank) + QString::fromUtf8(kWallsSessions));
        frmContents *contents = frmContents::instance();
        contents->Show();
        // "All" stands for no chapter: no chosen row, an empty Source field, and no score, label
        // or percent sign. A failed check returns from this lambda only, so it is recorded while
        // the test may go on.
        const auto shows = [contents](const QString &chapter, const QString &highScore) {
            QCOMPARE(contents->txtK()->text(), chapter);
            const QString row = chapter == QLatin1String("All") ? QString() : chapter;
            QCOMPARE(contents->List1()->chosenText(), row);
            QCOMPARE(contents->txtNewChapter()->text(), row);
            QCOMPARE(contents->txtLastScore()->text(), highScore);
            QCOMPARE(contents->lblScore()->text(),
                     highScore.isEmpty() ? QString() : QStringLiteral("High Score -->"));
            QCOMPARE(contents->lblPercent()->isVisibleTo(contents), !highScore.isEmpty());
        };
        // Before the results window exists, the table of contents is on Roofs, the chapter saved
        // in Settings1, with its stored 55.
        shows(QStringLiteral("Roofs"), QStringLiteral("55"));

        frmRemember *window = frmRemember::instance();
        // Opening the results window is enough to move the table of contents to "All".
        shows(QStringLiteral("All"), QString());
        // The row is looked up by name, so the test does not depend on the table's order. Were
        // Walls not listed, -1 would remain and the check below would stop the test before it
        // cleared the selection instead.
        int walls = -1;
        for (int row = 0; row < window->List1()->ListCount(); ++row)
            if (window->List1()->Cell(row, 0) == QLatin1String("Walls"))
                walls = row;
        QVERIFY(walls >= 0);
        window->List1()->setListIndex(walls);
        shows(QStringLiteral("Walls"), QStringLiteral("88"));
        window->cmdWorst()->Push();
        shows(QStringLiteral("All"), QString());
    }

    // The lower list keeps the rows' face in its headings whatever it lists and however it is
    // sorted: the worst-first list, a chapter's sessions, a heading clicked, the rebuild.
    void lowerListKeepsOneFace()
    {
        RecordingSpeech speech;
        Fixture::installFromSql(QString::fromUtf8(kBank) + QString::fromUtf8(kWallsSessions));
        frmContents::instance()->Show();
        frmRemember *window = frmRemember::instance();
        MultiColumnListBox *list = window->List2();
        QCOMPARE(list->font().pixelSize(), 13);
        const auto oneFace = [list](const char *when) {
            // QFontInfo reports the font really in use, while font() gives the one requested, so a
            // heading drawn in a substitute of another size is caught.
            QVERIFY2(QFontInfo(list->header()->font()).pixelSize() == 13, when);
            QVERIFY2(list->font().pixelSize() == 13, when);
        };
        oneFace("opening");
        window->List1()->setListIndex(1);
        oneFace("chapter chosen");
        // Emitting the header's signal takes the path of a click on the Score heading without
        // needing a window on screen.
        Q_EMIT list->header()->sectionClicked(2);
        oneFace("heading clicked");
        window->cmdWorst()->Push();
        oneFace("rebuilt");
        Q_EMIT list->header()->sectionClicked(0);
        oneFace("heading clicked in the worst-first list");
    }

private:
    ScriptedMessages m_messages;
};

// The class is declared in a source file rather than a header, so the moc output has to be
// included after it.
TARNWICK_WINDOW_TEST_MAIN(RememberSessionsTest)
#include "tst_frmremember_sessions.moc"
