/*
 * Fills small chart tables and reads back their size, titles, cells and value range, then checks
 * the number and colour helpers used with them. Each table test makes its own table, so nothing
 * carries over between slots. Where a slot has a partner ending in _data, Qt Test runs that one
 * first to fill rows, then the slot once per row. Rows() and Columns() are highest indices, not
 * counts, so -1 means empty.
 */
#include "Chart123Data.h"
#include "ChartValues.h"
#include "TestMain.h"

#include <QDomDocument>

#include <cmath>
#include <limits>

class TestChartData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newTable()
    {
        // The range starts lopsided: the highest value is far below zero so that ordinary data
        // replaces it, while the lowest starts at 0 and stays there for positive data.
        const Chart123Data table;
        QCOMPARE(table.Rows(), -1);
        QCOMPARE(table.Columns(), -1);
        QCOMPARE(table.MaxValue, -100000.0);
        QCOMPARE(table.MinValue, 0.0);
        QCOMPARE(table.StackedMaxValue, 0.0);
        QVERIFY(table.RowTitle.isEmpty() && table.ColumnTitle.isEmpty()
                && table.RowStyle.isEmpty());
    }

    void addRowCopiesAndWidens()
    {
        Chart123Data table;
        QList<double> values{5, -3};
        QCOMPARE(table.AddRow(QStringLiteral("a"), QString(), values), 0);
        values[0] = 99; // the table keeps its own copy
        QCOMPARE(table.Rows(), 0);
        // Two values have indices 0 and 1, yet the highest column index is 2: a spare column
        // follows the data, reads 0 and has an empty title, hence three titles.
        QCOMPARE(table.Columns(), 2);
        QCOMPARE(table.ChartData(0, 0), 5.0);
        QCOMPARE(table.ChartData(0, 1), -3.0);
        QCOMPARE(table.ChartData(0, 2), 0.0);
        QCOMPARE(table.ColumnTitle, QStringList(3, QString()));
        QCOMPARE(table.MaxValue, 5.0);
        QCOMPARE(table.MinValue, -3.0);
        QCOMPARE(table.RowDataPointer.value(0, -1), 0);
        QCOMPARE(table.RowStyle.size(), 1);
        QCOMPARE(table.RowStyle.at(0)->FillTransparent, 100);
        // Outside the table values read 0 and writes go nowhere.
        table.setChartData(5, 0, 1);
        QCOMPARE(table.ChartData(5, 0), 0.0);
        QCOMPARE(table.ChartData(-1, 0), 0.0);
    }

    void emptyListSetsNoWidth()
    {
        Chart123Data table;
        table.AddRow(QStringLiteral("a"), QString(), {4});
        table.AddRow(QStringLiteral("b"), QString(), {});
        // An empty list still sets the width: one value had made it 1, no values make it 0. The
        // range keeps the 4 of the first row.
        QCOMPARE(table.Columns(), 0);
        QCOMPARE(table.MaxValue, 4.0);
        QCOMPARE(table.MinValue, 0.0);
    }

    void narrowerRowNarrowsTheTable()
    {
        Chart123Data table;
        table.AddRow(QStringLiteral("a"), QString(), {1, 2, 3, 4});
        table.AddRow(QStringLiteral("b"), QString(), {5, 6});
        // The row added last decides the width, even after a wider one: four columns shrink to
        // two. Index 2 is still in reach, index 3 is not and reads 0.
        QCOMPARE(table.Columns(), 2);
        QCOMPARE(table.ChartData(0, 2), 3.0); // kept in the spare column
        QCOMPARE(table.ChartData(0, 3), 0.0);
        QCOMPARE(table.ColumnTitle.size(), 3);
        table.AddRow(QStringLiteral("c"), QString(), {7, 8, 9});
        QCOMPARE(table.Columns(), 3);
        QCOMPARE(table.ChartData(1, 2), 0.0);
        QCOMPARE(table.ChartData(2, 2), 9.0);
    }

    void raisingRowsGivesStyleRecords()
    {
        Chart123Data table;
        // 4 is the highest index, so there are five rows, and the per-row lists hold five entries.
        table.setRows(4);
        QCOMPARE(table.RowStyle.size(), 5);
        for (const auto &style : table.RowStyle)
            QVERIFY(style.get() != nullptr);
        table.RowStyle[2] = nullptr; // a caller cannot leave a hole
        QVERIFY(table.RowStyle.at(2).get() != nullptr);
        QCOMPARE(table.RowTitle.size(), 5);
        QCOMPARE(table.RowDataPointer.size(), 5);
    }

    void clearStartsTheRangeAtZero()
    {
        Chart123Data table;
        table.AddRow(QStringLiteral("a"), QString(), {10, -2});
        table.Clear();
        QCOMPARE(table.Rows(), -1);
        QCOMPARE(table.Columns(), -1);
        // Clear leaves 0 here, not the -100000 of a new table, so the following row of -5 and -7
        // cannot pull the highest value below 0.
        QCOMPARE(table.MaxValue, 0.0);
        QCOMPARE(table.MinValue, 0.0);
        table.AddRow(QStringLiteral("b"), QString(), {-5, -7});
        QCOMPARE(table.MaxValue, 0.0);
        QCOMPARE(table.MinValue, -7.0);
    }

    void stackedRange_data()
    {
        QTest::addColumn<QList<QList<double>>>("rows");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("lowest");
        // Sums run down each column: 1 + 3 = 4 and 2 - 5 = -3. In the next row they are 4 and 6,
        // but the lowest stays at 0.
        QTest::newRow("mixed") << QList<QList<double>>{{1, 2}, {3, -5}} << 4.0 << -3.0;
        QTest::newRow("positive") << QList<QList<double>>{{1, 2}, {3, 4}} << 6.0 << 0.0;
        QTest::newRow("empty") << QList<QList<double>>{} << 0.0 << 0.0;
    }
    void stackedRange()
    {
        QFETCH(QList<QList<double>>, rows);
        QFETCH(double, highest);
        QFETCH(double, lowest);
        Chart123Data table;
        for (const auto &row : rows)
            table.AddRow(QString(), QString(), row);
        table.CalculateStackedMinMax();
        QCOMPARE(table.StackedMaxValue, highest);
        QCOMPARE(table.StackedMinValue, lowest);
    }

    void samples()
    {
        Chart123Data table;
        table.LoadSampleGroup();
        QCOMPARE(table.Rows(), 3);
        QCOMPARE(table.Columns(), 4);
        QCOMPARE(table.ColumnTitle, (QStringList{"Maple", "Spruce", "Larch", "Poplar", QString()}));
        QCOMPARE(table.RowTitle.at(1), QStringLiteral("Business Loan"));
        QCOMPARE(table.RowDataPointer, (QList<int>{0, 1, 1, 0}));
        QCOMPARE(table.MaxValue, 120.0);
        QCOMPARE(table.ChartData(1, 3), 70.0);

        // Loading over a filled table replaces it: five titles become two, the spare one included.
        table.LoadSampleSimple();
        QCOMPARE(table.Rows(), 11);
        QCOMPARE(table.Columns(), 1);
        QCOMPARE(table.ColumnTitle, QStringList(2, QString()));
        QCOMPARE(table.MaxValue, 152.0);
        QCOMPARE(table.RowTitle.at(11), QStringLiteral("Dec"));
        QCOMPARE(table.ChartData(11, 0), 59.0);
    }

    void xmlOperations()
    {
        Chart123Data table;
        table.AddRow(QStringLiteral("a"), QString(), {1});
        table.LoadXML(QStringLiteral("/nonexistent.xml"));
        table.SaveXML(QStringLiteral("/nonexistent.xml"));
        QCOMPARE(table.Rows(), 0);
        table.LoadXML(QDomDocument());
        QCOMPARE(table.Rows(), -1);
    }

    // What the results window puts in: one column titled "Sales" and a row per score.
    void scoresTable()
    {
        Chart123Data table;
        // The width comes first because it creates the title entries; ColumnTitle[0] would be out
        // of range in an empty list.
        table.setColumns(1);
        table.ColumnTitle[0] = QStringLiteral("Sales");
        // One list is refilled for each score, which works because the table copies it: row 1
        // still reads 85 after 90 has been added.
        QList<double> score{0};
        for (double value : {70.0, 85.0, 90.0}) {
            score[0] = value;
            table.AddRow(QStringLiteral("12/1/26"), QString(), score);
        }
        QCOMPARE(table.Rows(), 2);
        QCOMPARE(table.Columns(), 1);
        QCOMPARE(table.ColumnTitle, (QStringList{"Sales", QString()}));
        QCOMPARE(table.ChartData(1, 0), 85.0);
        QCOMPARE(table.ChartData(1, 1), 0.0);
        QCOMPARE(table.MaxValue, 90.0);
        QCOMPARE(table.MinValue, 0.0);
    }

    void conversions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hash");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("whole") << 85.0 << 85 << "85"
                               << "85";
        // toInt32 cuts towards zero, numberText keeps up to 15 significant digits, and hashText
        // rounds to a whole number without its sign: -2.7 gives -2, "-2.7" and "3".
        QTest::newRow("fraction") << 5.976 << 5 << "5.976"
                                  << "6";
        QTest::newRow("negative") << -2.7 << -2 << "-2.7"
                                  << "3";
        QTest::newRow("zero") << 0.0 << 0 << "0"
                              << "0";
        QTest::newRow("long") << 1.0 / 3 << 0 << "0.333333333333333"
                              << "0";
        // Values beyond the range of int stop at its ends instead of wrapping.
        QTest::newRow("huge") << 1e300 << std::numeric_limits<int>::max() << "1e+300"
                              << QString::number(1e300, 'f', 0);
        QTest::newRow("nan") << nan << 0 << "nan"
                             << "0";
        QTest::newRow("-inf") << -inf << std::numeric_limits<int>::min() << "-inf"
                              << "0";
    }
    void conversions()
    {
        QFETCH(double, value);
        QTEST(toInt32(value), "whole");
        QTEST(numberText(value), "text");
        QTEST(hashText(value), "hash");
    }

    void colours()
    {
        // 104, 174 and 246 are 0x68, 0xAE and 0xF6, so red is the high byte and blue the low one.
        // Parts outside 0 to 255 are clamped: 300 becomes 255 and -4 becomes 0.
        QCOMPARE(RGB(104, 174, 246), Color(0x68AEF6));
        QCOMPARE(RGB(300, -4, 0), Color(0xFF0000));
        QCOMPARE(redOf(RGB(1, 2, 3)), 1);
        QCOMPARE(blueOf(RGB(1, 2, 3)), 3);
    }
};

TARNWICK_TEST_MAIN(TestChartData)
#include "tst_chartdata.moc"
