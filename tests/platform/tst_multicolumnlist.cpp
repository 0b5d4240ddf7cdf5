/*
 * Checks MultiColumnListBox through its public calls, its Change signal and simulated mouse
 * clicks. Qt Test runs the private slots one after another, and the tests with a matching _data
 * slot once for each row of that table. Each test builds a list of its own, so no state passes
 * between tests. Most start from shownList, fill rows, act on the list and read the outcome back
 * through Cell, ListIndex or the header. The sorting tests install their comparison before they
 * sort, because the list consults it while ordering rows.
 */
#include "MultiColumnListBox.h"
#include "TestMain.h"
#include "Values.h"

#include <QHeaderView>

#include <memory>

using Cells = QList<QStringList>;

class MultiColumnListTest : public QObject
{
    Q_OBJECT

    // A borderless list shown at `width`, so the columns share a known width.
    static std::unique_ptr<MultiColumnListBox> shownList(int columns, int width = 400)
    {
        // The caller owns the list, which is destroyed when the test's pointer goes out of scope.
        // Headings are named by index, H0, H1 and so on, so a test can tell which one it reads.
        auto list = std::make_unique<MultiColumnListBox>();
        QStringList headings;
        for (int column = 0; column < columns; ++column)
            headings << QStringLiteral("H%1").arg(column);
        list->setHeadings(headings);
        // A frame would take pixels from the viewport, and the expected widths in columnWidths add
        // up to the full list width.
        list->setFrameShape(QFrame::NoFrame);
        list->resize(width, 240);
        list->show();
        // QVERIFY returns void when it fails, so it can't be used in a helper that returns a
        // value. A list that was not exposed is only warned about and is still returned.
        if (!QTest::qWaitForWindowExposed(list.get()))
            qWarning("list not exposed");
        return list;
    }
    static QStringList cellsOf(const MultiColumnListBox &list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list.ListCount(); ++row)
            cells << list.Cell(row, column);
        return cells;
    }
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport rather
    // than to the list. The row must exist and be in view.
    static void clickRow(MultiColumnListBox &list, int row)
    {
        const QRect rect = list.visualItemRect(list.topLevelItem(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }
    static void clickHeading(MultiColumnListBox &list, int column)
    {
        QHeaderView *heading = list.header();
        // Aims at the middle of the section, away from the edges where a press would start a
        // resize. With four equal columns in 400 pixels, column 2 is hit at 200 + 50 = 250.
        const QPoint at(heading->sectionViewportPosition(column) + heading->sectionSize(column) / 2,
                        heading->height() / 2);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, at);
    }
    // Numbers in columns 0 and 2, the list's own text order elsewhere.
    static void compareNumbers(MultiColumnListBox &list)
    {
        // The function captures the list by reference and is stored in that same list, so the list
        // must stay at its address while the function is in use.
        list.CompareRows = [&list](int row1, int row2, int column, int &result) {
            // False means the function has not decided and leaves result untouched, so the list
            // falls back on its own text order.
            if (column != 0 && column != 2)
                return false;
            const qint64 a = val(list.Cell(row1, column));
            const qint64 b = val(list.Cell(row2, column));
            // Only the sign of the ascending order is given, and 0 for a tie. The sort direction
            // is left to the list, so this function must not apply it as well.
            result = b < a ? 1 : a < b ? -1 : 0;
            return true;
        };
    }

private Q_SLOTS:
    void design()
    {
        QWidget parent;
        const QStringList headings{"#", "Chapter Name", "Avg. Score", "Sessions"};
        for (bool border : {true, false}) {
            const ControlDesign spec
                = MultiColumnListBox::design("List2", {20, 404, 599, 290}, headings, border);
            QCOMPARE(spec.kind(), ControlDesign::Custom);
            auto *list = qobject_cast<MultiColumnListBox *>(spec.maker()(&parent));
            QVERIFY(list);
            QCOMPARE(list->ColumnCount(), 4);
            QCOMPARE(list->Heading(1), "Chapter Name");
            // Index 4 is one past the last heading and must read as empty.
            QCOMPARE(list->Heading(4), "");
            // Comparing two truth values covers both passes: no frame without a border, and some
            // frame with one.
            QCOMPARE(list->frameShape() == QFrame::NoFrame, !border);
        }
    }

    void columnWidths_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("widths");
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<QList<int>>("expected");
        // The unnamed columns share what is left: 1237 - 390 = 847, and 847 / 11 = 77 exactly.
        QTest::newRow("one named, eleven share")
            << 12 << "390" << 1237 << QList<int>{390, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77, 77};
        // 599 - 450 leaves 149 for two columns. The odd pixel goes to the earlier one, giving 75
        // and 74, so the columns still fill the list.
        QTest::newRow("two named, odd rest")
            << 4 << "30, 420" << 599 << QList<int>{30, 420, 75, 74};
        QTest::newRow("blanks around") << 4 << " 30 ,420 " << 599 << QList<int>{30, 420, 75, 74};
        // The percentage is of the list width: half of 400 is 200, and the other two columns split
        // the remaining 200.
        QTest::newRow("percent") << 3 << "50%" << 400 << QList<int>{200, 100, 100};
        QTest::newRow("none named") << 3 << "" << 300 << QList<int>{100, 100, 100};
        // The named widths total 450 in a list of 300. They are kept as given, and the unnamed
        // column gets 0 rather than a negative width.
        QTest::newRow("named beyond the width")
            << 3 << "250, 200" << 300 << QList<int>{250, 200, 0};
    }
    void columnWidths()
    {
        QFETCH(int, columns);
        QFETCH(QString, widths);
        QFETCH(int, listWidth);
        QFETCH(QList<int>, expected);
        auto list = shownList(columns, listWidth);
        list->setColumnWidths(widths);
        // Confirms that neither a frame nor a scroll bar narrows the viewport, as the expected
        // widths rely on that.
        QCOMPARE(list->viewport()->width(), listWidth);
        QList<int> actual;
        for (int column = 0; column < columns; ++column)
            actual << list->columnWidth(column);
        QCOMPARE(actual, expected);
        // Every column follows the list when it is resized, the named ones in proportion, as
        // the resizing base scales a window's controls.
        list->resize(listWidth * 2, 240);
        QCOMPARE(list->columnWidth(0), expected.first() * 2);
    }

    void alignment()
    {
        auto list = shownList(3);
        list->AddRow({"a", "1", "2"});
        // Set between the two AddRow calls, so that both a row already present and one added later
        // must take the alignment.
        list->setColumnAlignment(1, Qt::AlignRight);
        list->AddRow({"b", "3", "4"});
        QCOMPARE(list->columnAlignment(1), Qt::AlignRight);
        QCOMPARE(list->columnAlignment(0), Qt::AlignLeft | Qt::AlignVCenter);
        // Items may carry a vertical flag too, so only the horizontal part is compared.
        const auto horizontal = [](int alignment) { return alignment & Qt::AlignHorizontal_Mask; };
        QCOMPARE(horizontal(list->headerItem()->textAlignment(1)), Qt::AlignRight);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(horizontal(list->topLevelItem(row)->textAlignment(1)), Qt::AlignRight);
            QVERIFY(!(list->topLevelItem(row)->textAlignment(2) & Qt::AlignRight));
        }
    }

    void rowsAndCells()
    {
        auto list = shownList(3);
        list->AddRow({"a", "b", "c"});
        // A row shorter than the column count is accepted, and its missing cells read as empty.
        list->AddRow({"d"});
        QCOMPARE(list->ListCount(), 2);
        QCOMPARE(list->Cell(0, 2), "c");
        QCOMPARE(list->Cell(1, 0), "d");
        QCOMPARE(list->Cell(1, 1), "");
        // One step outside each end: row -1, row 2 of two, column -1 and column 3 of three.
        // Writing there must do nothing harmful, and reading gives an empty string.
        for (auto [row, column] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 3}}) {
            list->setCell(row, column, "x");
            QCOMPARE(list->Cell(row, column), "");
        }
        list->setCell(1, 2, "f");
        QCOMPARE(list->Cell(1, 2), "f");
        // Adding rows selects none of them, and -1 stands for no selection.
        QCOMPARE(list->ListIndex(), -1);
        list->setListIndex(1);
        QCOMPARE(list->ListIndex(), 1);
        list->setListIndex(-1);
        QCOMPARE(list->ListIndex(), -1);
        list->setListIndex(0);
        list->DeleteAllRows();
        QCOMPARE(list->ListCount(), 0);
        QCOMPARE(list->ListIndex(), -1);
        QCOMPARE(list->Heading(2), "H2");
    }

    void change()
    {
        auto list = shownList(2);
        for (const char *name : {"3", "1", "2"})
            list->AddRow({name, "x"});
        // Naming the sorted column must not reorder the rows yet: the click on row 2 below has to
        // land on "2", which Sort then moves to row 1.
        list->setSortedColumn(0);
        QSignalSpy spy(list.get(), &MultiColumnListBox::Change);
        // Reads and clears the count, so each check sees only the signals raised since the one
        // before.
        const auto raised = [&spy] {
            const qsizetype count = spy.count();
            spy.clear();
            return int(count);
        };
        list->setListIndex(1);
        QCOMPARE(raised(), 1);
        list->setListIndex(1);
        QCOMPARE(raised(), 0);
        clickRow(*list, 2);
        QCOMPARE(list->ListIndex(), 2);
        QCOMPARE(raised(), 1);
        // The same row, moved by a sort, is no change.
        list->Sort();
        QCOMPARE(list->ListIndex(), 1);
        QCOMPARE(list->Cell(list->ListIndex(), 0), "2");
        QCOMPARE(raised(), 0);
        list->setListIndex(-1);
        QCOMPARE(raised(), 1);
        list->setListIndex(0);
        QCOMPARE(raised(), 1);
        // Clearing the list drops the selection without raising Change. The same index 0 chosen
        // afterwards must raise it again, so the old choice can't be remembered.
        list->DeleteAllRows();
        QCOMPARE(raised(), 0);
        list->AddRow({"4", "y"});
        list->setListIndex(0);
        QCOMPARE(raised(), 1);
    }

    void sort_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("expected");
        // "7a" and "7b" are both 7 to the comparison: their order tells whether ties keep theirs.
        QTest::newRow("numbers") << 0 << 1 << QStringList{"10", "9", "1"}
                                 << QStringList{"1", "9", "10"};
        QTest::newRow("not a number is 0")
            << 2 << 1 << QStringList{"5", "x", "2"} << QStringList{"x", "2", "5"};
        QTest::newRow("ties keep order")
            << 2 << 1 << QStringList{"7b", "3", "7a"} << QStringList{"3", "7b", "7a"};
        // Ten rows set number order apart from text order, which would put "10" right beside "1".
        QTest::newRow("descending 1 to 10")
            << 0 << -1 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
            << QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
        // Descending must reverse the comparison, not the finished list: reversing 4a, 4b, 9 would
        // give 9, 4b, 4a and swap the tie.
        QTest::newRow("descending ties keep order")
            << 0 << -1 << QStringList{"4a", "9", "4b"} << QStringList{"9", "4a", "4b"};
        // Column 3 is not compared as numbers, so "10" comes before "9" by its first character.
        QTest::newRow("text") << 3 << 1 << QStringList{"9", "10"} << QStringList{"10", "9"};
        QTest::newRow("text, capitals first")
            << 1 << 1 << QStringList{"b", "B", "a"} << QStringList{"B", "a", "b"};
        QTest::newRow("text descending")
            << 3 << -1 << QStringList{"10", "9", "11"} << QStringList{"9", "11", "10"};
    }
    void sort()
    {
        QFETCH(int, column);
        QFETCH(int, direction);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, expected);
        auto list = shownList(4);
        compareNumbers(*list);
        // Another column keeps each row's first place, to show that rows move whole.
        const int tag = column == 3 ? 0 : 3;
        for (int row = 0; row < cells.size(); ++row) {
            QStringList values(4);
            values[column] = cells.at(row);
            values[tag] = QString::number(row);
            list->AddRow(values);
        }
        list->setSortedColumn(column);
        list->setColumnSortDirection(column, direction);
        list->Sort();
        QCOMPARE(cellsOf(*list, column), expected);
        QStringList moved;
        // Each tag is the row's original position, so it leads back to the cell that row began
        // with. For 7b, 3, 7a the tags end as 1, 0, 2, which gives 3, 7b, 7a; a sort that moved
        // only the sorted column's cells would fail here.
        for (const QString &tagged : cellsOf(*list, tag))
            moved << cells.at(tagged.toInt());
        QCOMPARE(moved, expected);
    }

    void headingClick()
    {
        auto list = shownList(4);
        compareNumbers(*list);
        for (const char *number : {"2", "10", "1"})
            list->AddRow({"", "", number, ""});
        // No sorted column was set beforehand: the first click both picks the column and sorts it
        // ascending, and a second click on it flips the direction.
        clickHeading(*list, 2);
        QCOMPARE(list->SortedColumn(), 2);
        QCOMPARE(list->ColumnSortDirection(2), 1);
        QCOMPARE(cellsOf(*list, 2), (QStringList{"1", "2", "10"}));
        clickHeading(*list, 2);
        QCOMPARE(list->ColumnSortDirection(2), -1);
        QCOMPARE(cellsOf(*list, 2), (QStringList{"10", "2", "1"}));
        // Another heading sorts in its own direction.
        clickHeading(*list, 0);
        QCOMPARE(list->SortedColumn(), 0);
        QCOMPARE(list->ColumnSortDirection(0), 1);
        // Directions are held per column, so column 2 stays descending while column 0 is sorted.
        QCOMPARE(list->ColumnSortDirection(2), -1);
    }
    // A sorted heading shows whole in the rows' face: its arrow shows beside it where there is
    // room, and is left out where there is not, rather than the headings' face made smaller.
    void sortedHeadingShowsWhole()
    {
        auto list = shownList(2);
        const QString text = QStringLiteral("Avg. Score");
        list->setHeading(0, text);
        QHeaderView *heading = list->header();
        const int margin = heading->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heading);
        const int arrow
            = heading->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, heading) + margin;
        // Measured in the list's font, since that is the face the heading is expected to use.
        const int textWidth = QFontMetrics(list->font()).horizontalAdvance(text);
        list->AddRow({"2", ""});
        list->AddRow({"1", ""});
        list->setSortedColumn(0);
        // The first width fits the text and its two margins exactly, the second adds the arrow.
        // With a text of 60, a margin of 4 and a mark of 16, these would be 68 and 88.
        for (const int room : {textWidth + 2 * margin, textWidth + 2 * margin + arrow}) {
            list->setColumnWidth(0, room);
            list->Sort();
            QCOMPARE(QFontInfo(heading->font()).pixelSize(), QFontInfo(list->font()).pixelSize());
            // The header keeps the sorted section even when the arrow is hidden, so the two are
            // checked separately.
            QCOMPARE(heading->sortIndicatorSection(), 0);
            QCOMPARE(heading->isSortIndicatorShown(), room >= textWidth + 2 * margin + arrow);
        }
        // A click on another heading moves the arrow there and keeps the face.
        clickHeading(*list, 1);
        QCOMPARE(heading->sortIndicatorSection(), 1);
        QVERIFY(heading->isSortIndicatorShown());
        QCOMPARE(QFontInfo(heading->font()).pixelSize(), QFontInfo(list->font()).pixelSize());
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it for the meta-object code to be built.
TARNWICK_TEST_MAIN(MultiColumnListTest)
#include "tst_multicolumnlist.moc"
