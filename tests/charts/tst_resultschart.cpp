#include "Chart123Canvas.h"
#include "Shapes.h"
#include "TestMain.h"
#include "modThemeStyle.h"

#include <algorithm>
#include <cmath>

namespace {

// The results window's chart: a 622 x 332 canvas, type 10 over a fresh one-column table of
// scores, redrawn as the window does it.
struct ResultsChart
{
    Chart123Canvas canvas;

    // Rows titled T1, T2, ..., or by `titles`.
    explicit ResultsChart(const QList<double> &scores, const QStringList &titles = {})
    {
        canvas.resize(622, 332);
        canvas.AntiAlisis = false;
        Chart123 &chart = *canvas.iChart123;
        chart.ChartType = 10;
        chart.ChartData = std::make_shared<Chart123Data>();
        chart.ChartData->setColumns(1);
        chart.ChartData->ColumnTitle[0] = QStringLiteral("Sales");
        for (int i = 0; i < scores.size(); ++i)
            chart.ChartData->AddRow(titles.value(i, QStringLiteral("T%1").arg(i + 1)), QString(),
                                    {scores.at(i)});
        canvas.Redraw();
    }

    const Group2D &shapes() const { return *canvas.iChart123->ChartGraph->ChartObjs; }

    template<class T>
    QList<std::shared_ptr<T>> all() const
    {
        QList<std::shared_ptr<T>> found;
        for (int i = 0; i < shapes().Count(); ++i)
            if (auto shape = shapes().itemAs<T>(i))
                found << shape;
        return found;
    }

    QList<std::shared_ptr<StringShape>> texts(bool labels) const
    {
        QList<std::shared_ptr<StringShape>> found;
        for (const auto &text : all<StringShape>())
            if (text->Text.startsWith(u'T') != labels)
                found << text;
        return found;
    }

    Color pixel(int x, int y) const { return canvas.pblp.pixel(x, y) & 0xFFFFFF; }
};

bool near(double actual, double expected)
{
    return std::fabs(actual - expected) < 0.01;
}

} // namespace

class TestResultsChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threeScores()
    {
        ResultsChart chart({70, 85, 90});
        const ThemeStyle &plot = *chart.canvas.iChart123->ChartGraph->Style;
        QVERIFY(near(plot.x, 73.18) && near(plot.y, 64.3812) && near(plot.width, 540.64)
                && near(plot.height, 198.3576));
        QVERIFY(!plot.Gradient && !plot.Shadow);
        QCOMPARE(chart.canvas.pblp.size(), QSize(622, 332));

        const auto columns = chart.all<RoundRectShape>();
        QCOMPARE(columns.size(), 3);
        const double lefts[] = {61.20, 241.41, 421.63};
        const double rights[] = {223.39, 403.61, 583.82};
        const double tops[] = {112.91, 76.51, 64.38};
        for (int i = 0; i < 3; ++i) {
            const RoundRectShape &c = *columns.at(i);
            QVERIFY2(near(c.X - c.Width / 2, lefts[i]) && near(c.X + c.Width / 2, rights[i]),
                     qPrintable(QString::number(i)));
            QVERIFY2(near(c.Y - c.Height / 2, tops[i]) && near(c.Y + c.Height / 2, 282.74),
                     qPrintable(QString::number(i)));
        }

        const auto labels = chart.texts(true);
        QCOMPARE(labels.size(), 3);
        const QPointF labelAt[] = {{142.30, 132.91}, {322.51, 96.51}, {502.72, 84.38}};
        const char *values[] = {"70", "85", "90"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(labels.at(i)->Text, QString::fromLatin1(values[i]));
            QVERIFY(near(labels.at(i)->X, labelAt[i].x()) && near(labels.at(i)->Y, labelAt[i].y()));
        }
        const auto titles = chart.texts(false);
        QCOMPARE(titles.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(titles.at(i)->Text, QStringLiteral("T%1").arg(i + 1));
            QVERIFY(near(titles.at(i)->Y, 302.74));
        }

        // Each column in its row's colour: the front, the top face lighter by 10, the side
        // face darker by 60. Probes keep clear of outlines and labels.
        const Color fronts[] = {RGB(104, 174, 246), RGB(199, 199, 199), RGB(121, 150, 181)};
        for (int i = 0; i < 3; ++i) {
            const RoundRectShape &c = *columns.at(i);
            const int left = int(c.X - c.Width / 2);
            const int right = int(c.X + c.Width / 2);
            const int top = int(c.Y - c.Height / 2);
            const QByteArray which = QByteArray::number(i);
            QVERIFY2(chart.pixel(left + 20, 270) == fronts[i], which);
            QVERIFY2(chart.pixel(left + 40, top - 6)
                         == modThemeStyle::GetDarkerColor(fronts[i], 10),
                     which);
            QVERIFY2(chart.pixel(right + 5, 200) == modThemeStyle::GetDarkerColor(fronts[i], -60),
                     which);
        }
        // The first front's top face meets the clamp: blue cannot pass 255.
        QCOMPARE(chart.pixel(int(lefts[0]) + 40, int(tops[0]) - 6), RGB(113, 183, 255));
    }

    // The window meets no scores, one, the most it shows, and a chapter of zeros.
    void rowCounts_data()
    {
        QTest::addColumn<QList<double>>("scores");
        QTest::newRow("none") << QList<double>{};
        QTest::newRow("one") << QList<double>{75};
        QTest::newRow("ten") << QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        QTest::newRow("all zero") << QList<double>{0, 0, 0};
    }

    void rowCounts()
    {
        QFETCH(QList<double>, scores);
        ResultsChart chart(scores);
        QCOMPARE(chart.canvas.pblp.size(), QSize(622, 332));
        const auto columns = chart.all<RoundRectShape>();
        QCOMPARE(columns.size(), scores.size());
        QCOMPARE(chart.all<FigureShape>().size(), 2 * scores.size());
        QCOMPARE(chart.texts(true).size(), scores.size());
        QCOMPARE(chart.texts(false).size(), scores.size());

        const ThemeStyle &plot = *chart.canvas.iChart123->ChartGraph->Style;
        const double zeroLevel = double(plot.y) + plot.height + 20;
        double previousRight = -1e9;
        for (int i = 0; i < columns.size(); ++i) {
            const RoundRectShape &c = *columns.at(i);
            QVERIFY(allFinite(c.X, c.Y, c.Width, c.Height));
            // Side by side within the plot's width (shifted 30 left), standing on the zero level.
            QVERIFY(c.X - c.Width / 2 > previousRight);
            previousRight = c.X + c.Width / 2;
            QVERIFY(c.X - c.Width / 2 > plot.x - 30.01);
            QVERIFY(previousRight < plot.x + plot.width - 29.99);
            QVERIFY(near(c.Y + c.Height / 2, zeroLevel));
            QCOMPARE(chart.texts(true).at(i)->Text, numberText(scores.at(i)));
            // The tallest column reaches the plot's top.
            if (scores.at(i) == 100 || (scores.size() == 1 && scores.at(i) > 0))
                QVERIFY(near(c.Y - c.Height / 2, plot.y));
            if (scores.at(i) == 0)
                QCOMPARE(c.Height, 0.0);
        }
        for (const auto &face : chart.all<FigureShape>())
            for (const QLineF &l : face->lines())
                QVERIFY(allFinite(l.x1(), l.y1(), l.x2(), l.y2()));
    }

    // The window titles its rows with numbers: sessions 1, 2, ..., or the places of the
    // worst-first list. A label that stood 20 below the top of a column too short for it
    // joined the number under the column ("1" and "0" read "10", a score of 2 over the title
    // 2 one garbled glyph); it stands above the column's top face instead. The labels of
    // taller columns stay 20 below their tops.
    void labelsKeepOffTheRowTitles_data()
    {
        QTest::addColumn<QList<double>>("scores");
        QTest::newRow("worst first") << QList<double>{0, 0, 45, 80, 100};
        QTest::newRow("one zero") << QList<double>{0};
        QTest::newRow("a score of 2") << QList<double>{100, 2, 50};
        QTest::newRow("all zero") << QList<double>{0, 0, 0};
        QTest::newRow("ten") << QList<double>{0, 1, 2, 5, 10, 20, 40, 60, 90, 100};
    }

    void labelsKeepOffTheRowTitles()
    {
        QFETCH(QList<double>, scores);
        QStringList titles;
        for (int i = 0; i < scores.size(); ++i)
            titles << QString::number(i + 1);
        ResultsChart chart(scores, titles);

        // Each column is followed by its label, then its row title.
        QList<std::shared_ptr<RoundRectShape>> columns;
        QList<std::shared_ptr<StringShape>> labels;
        QList<std::shared_ptr<StringShape>> rowTitles;
        for (int i = 0; i < chart.shapes().Count(); ++i) {
            if (auto column = chart.shapes().itemAs<RoundRectShape>(i))
                columns << column;
            if (auto text = chart.shapes().itemAs<StringShape>(i))
                (labels.size() < columns.size() ? labels : rowTitles) << text;
        }
        QCOMPARE(columns.size(), scores.size());
        QCOMPARE(labels.size(), scores.size());
        QCOMPARE(rowTitles.size(), scores.size());

        // Texts on one line read as one unless a text's height or more lies between them.
        const auto joins = [](const QRectF &box, const QRectF &other) {
            return box.adjusted(-box.height(), 0, box.height(), 0).intersects(other);
        };
        for (int i = 0; i < scores.size(); ++i) {
            const StringShape &label = *labels.at(i);
            const RoundRectShape &column = *columns.at(i);
            QCOMPARE(label.Text, numberText(scores.at(i)));
            QCOMPARE(rowTitles.at(i)->Text, titles.at(i));
            const QByteArray which = QByteArray::number(i);
            for (const auto &title : std::as_const(rowTitles))
                QVERIFY2(!joins(label.bounds(), title->bounds()),
                         which + " meets " + title->Text.toUtf8());
            const double top = column.Y - column.Height / 2;
            QVERIFY2(near(label.X, column.X), which);
            if (!near(label.Y, top + 20)) {
                // Above the top face, which rises 12.
                QVERIFY2(label.bounds().bottom() <= top - 12, which);
                QVERIFY2(label.bounds().bottom() > top - 17, which);
                // Moved only when the place 20 below the top reached a title.
                StringShape first = label;
                first.Y = top + 20;
                QVERIFY2(std::any_of(rowTitles.cbegin(), rowTitles.cend(),
                                     [&](const auto &title) {
                                         return joins(first.bounds(), title->bounds());
                                     }),
                         which);
            }
        }
    }
};

TARNWICK_TEST_MAIN(TestResultsChart)
#include "tst_resultschart.moc"
