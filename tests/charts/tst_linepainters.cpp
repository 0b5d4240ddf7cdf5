/*
 * Checks the shapes that Chart123Graph produces for draw types 5, 14, 6, 15, 7 and 16: flat and
 * 3-D lines, areas and stacked areas. A test fills a Chart fixture, calls draw() to get a Group2D,
 * then reads shapes by index with at() and compares their points, colours and opacities with
 * numbers worked out by hand. The order of shapes in the group is part of what is tested, since it
 * decides what covers what. kinds() reduces a group to one string, chainDiff() compares outlines,
 * and dump() compares whole drawings. The slots ending in _data supply the tables for the tests of
 * the same name.
 */
#include "TestMain.h"

#include "Chart123Graph.h"
#include "Shapes.h"
#include "modThemeStyle.h"

#include <QObject>
#include <QPainter>

#include <cmath>
#include <limits>

using Rows = QList<QList<double>>;
using Chain = QList<QPointF>;
// The test tables carry outlines as QVariant values, so Qt's metatype system has to know the type.
Q_DECLARE_METATYPE(Chain)

namespace {

// Rows take these two colours in turn, even rows kRow0 and odd rows kRow1, so a shape's fill tells
// which row it came from.
const Color kRow0 = RGB(100, 150, 200);
const Color kRow1 = RGB(40, 90, 60);

// A graph over a plot box, with the column titles' band at (300, 400).
struct Chart
{
    // The image must stay declared before the painter: members are destroyed in reverse order, and
    // a QPainter has to end before its paint device goes away.
    QImage image{16, 16, QImage::Format_ARGB32};
    QPainter painter{&image};
    Chart123Graph graph;
    std::shared_ptr<Chart123Data> data = std::make_shared<Chart123Data>();

    // Leaving out the rows gives an empty table to be filled later through data; the row colours,
    // markers and titles set below then apply to nothing. The marker value goes to each row added
    // here.
    Chart(float x, float y, float w, float h, const Rows &rows = {}, int marker = 0)
    {
        graph.Style->x = x;
        graph.Style->y = y;
        graph.Style->width = w;
        graph.Style->height = h;
        graph.xAxis->x = 300;
        graph.xAxis->y = 400;
        for (const QList<double> &values : rows)
            data->AddRow(QString(), QString(), values);
        // Rows() is the index of the last row, negative when there are none, hence the <=.
        // Columns() further down is a plain count, hence the < there.
        for (int i = 0; i <= data->Rows(); ++i) {
            data->RowStyle[i]->FillColor = i % 2 ? kRow1 : kRow0;
            data->RowDataPointer[i] = marker;
        }
        for (int j = 0; j < data->Columns(); ++j)
            data->ColumnTitle[j] = QStringLiteral("c%1").arg(j);
        graph.ChartData = data;
    }
    // The group is kept in the fixture so that the returned reference and those from at() stay
    // usable. The next draw() replaces it, so anything needed from an earlier drawing has to be
    // copied out first.
    const Group2D &draw(int type) { return *(group = graph.Draw(painter, type)); }
    template<class T>
    const T &at(int index) const
    {
        const auto shape = group->itemAs<T>(index);
        if (shape)
            return *shape;
        // The comparisons that follow then fail on the default shape.
        QTest::qFail(qPrintable(QStringLiteral("shape %1 is not of the expected kind").arg(index)),
                     __FILE__, __LINE__);
        // QTest::qFail records the failure but does not leave the function, so something must
        // still be returned. The object is static because the caller receives a reference that
        // outlives this call.
        static const T none;
        return none;
    }
    std::shared_ptr<Group2D> group;
};

// The shapes of a group in order, so that a whole group compares as one string.
QString kinds(const Group2D &group)
{
    QStringList names;
    for (int i = 0; i < group.Count(); ++i) {
        // Bold text becomes "$", which keeps the dollar markers apart from the column titles, both
        // being StringShape objects.
        const Object2D *shape = group.Item(i).get();
        if (const auto *text = dynamic_cast<const StringShape *>(shape))
            names << (text->Bold ? QStringLiteral("$") : QStringLiteral("text"));
        else if (dynamic_cast<const FigureShape *>(shape))
            names << QStringLiteral("fig");
        else if (dynamic_cast<const RoundRectShape *>(shape))
            names << QStringLiteral("rrect");
        else if (dynamic_cast<const OvalShape *>(shape))
            names << QStringLiteral("oval");
        else
            names << QStringLiteral("other");
    }
    // An empty group gives an empty string, which is what the "empty table" rows of edges()
    // expect.
    return names.join(QLatin1Char(','));
}

// Joins without a trailing comma, so callers add their own between parts: repeat("fig", 3) is
// "fig,fig,fig". Zero times gives an empty string.
QString repeat(const QString &kind, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << kind;
    return list.join(QLatin1Char(','));
}

QString text(const Chain &chain)
{
    QStringList points;
    for (const QPointF &p : chain)
        points << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return points.join(QLatin1Char(' '));
}

// Empty when the figure's segments run point to point along the chain, to 1e-3.
QString chainDiff(const FigureShape &figure, const Chain &expected)
{
    // The first segment contributes both its ends and each later one only its far end, so n
    // segments give n + 1 points. A closed outline therefore has to repeat its first point in the
    // expected chain, and an open one must not.
    Chain actual;
    bool chained = true;
    for (const QLineF &line : figure.lines()) {
        if (actual.isEmpty())
            actual << line.p1();
        else
            chained = chained && (line.p1() - actual.last()).manhattanLength() < 1e-3;
        actual << line.p2();
    }
    // The size test comes first because the loop indexes both lists with the same i. A NaN
    // coordinate fails the <= comparisons and so counts as a difference.
    bool same = chained && actual.size() == expected.size();
    for (int i = 0; same && i < actual.size(); ++i)
        same = qAbs(actual[i].x() - expected[i].x()) <= 1e-3
            && qAbs(actual[i].y() - expected[i].y()) <= 1e-3;
    return same
        ? QString()
        : QStringLiteral("got %1%2, expected %3")
              .arg(text(actual), chained ? QString() : QStringLiteral(" (broken)"), text(expected));
}

// A macro rather than a function, so that a failing QVERIFY2 returns from the test itself and
// reports the caller's line. The variadic part accepts either a QPointF or two plain numbers. ax
// and ay are pasted several times, so pass expressions without side effects.
#define COMPARE_POINT(ax, ay, ...)                                                                 \
    do {                                                                                           \
        const QPointF expected(__VA_ARGS__);                                                       \
        QVERIFY2(qAbs((ax)-expected.x()) <= 1e-3 && qAbs((ay)-expected.y()) <= 1e-3,               \
                 qPrintable(QStringLiteral("got (%1, %2), expected %3")                            \
                                .arg(ax)                                                           \
                                .arg(ay)                                                           \
                                .arg(text({expected}))));                                          \
    } while (false)

// The expected chain is variadic because the preprocessor splits a braced list at its commas.
// Literal points go in braces, giving Chain {...}; an existing chain goes in parentheses, giving
// Chain (outline), which copies it.
#define COMPARE_CHAIN(figure, ...)                                                                 \
    do {                                                                                           \
        const QString diff = chainDiff(figure, Chain __VA_ARGS__);                                 \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                                \
    } while (false)

// The finite test alone is not enough: a value such as 1e300 is finite but far outside what can be
// drawn, so the size is limited to 1e7 as well.
bool sane(double value)
{
    return std::isfinite(value) && std::fabs(value) <= 1e7;
}

// Whether every shape of the group lies at finite, drawable coordinates.
bool allSane(const Group2D &group)
{
    // Segments are checked besides X and Y because a figure's outline is held in its lines. Widths
    // and heights are not looked at.
    for (int i = 0; i < group.Count(); ++i) {
        const Object2D &shape = *group.Item(i);
        if (!sane(shape.X) || !sane(shape.Y))
            return false;
        if (const auto *figure = dynamic_cast<const FigureShape *>(&shape))
            for (const QLineF &line : figure->lines())
                if (!sane(line.x1()) || !sane(line.y1()) || !sane(line.x2()) || !sane(line.y2()))
                    return false;
    }
    return true;
}

// Every shape's place and colours and every segment, to compare whole drawings.
QString dump(const Group2D &group)
{
    // Text, border width and border opacity are not included, so equal dumps say nothing about
    // those.
    QString out;
    for (int i = 0; i < group.Count(); ++i) {
        const Object2D &shape = *group.Item(i);
        out += QStringLiteral("%1 %2 %3 %4 %5;")
                   .arg(shape.X)
                   .arg(shape.Y)
                   .arg(shape.FillColor)
                   .arg(shape.BorderColor)
                   .arg(shape.Fill);
        if (const auto *figure = dynamic_cast<const FigureShape *>(&shape))
            for (const QLineF &l : figure->lines())
                out += QStringLiteral("%1,%2,%3,%4 ")
                           .arg(l.x1())
                           .arg(l.y1())
                           .arg(l.x2())
                           .arg(l.y2());
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, calling a matching _data slot first and then the test
// once per table row. As the Q_OBJECT class is declared in a .cpp file, the .moc include at the
// end has to stay.
class TestLinePainters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flatGeometry_data();
    void flatGeometry();
    void markersByKind_data();
    void markersByKind();
    void line3D();
    void area3D_data();
    void area3D();
    void areaOrderAndOpacity();
    void stackedFlat_data();
    void stackedFlat();
    void stacked3DKeepsStyle();
    void edges_data();
    void edges();
};

// The plot box of the worked examples: y 20, height 200, values mapped at 5 px a unit.
void TestLinePainters::flatGeometry_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<double>("floor"); // the flat area's lower edge

    // The lower edge of the box is 20 + 200 = 220, so y = 220 - 5 * value: 38 gives 30, 19 gives
    // 125 and 0 gives 220. The area closes one pixel above that, at 219.
    QTest::newRow("zero at the floor")
        << 200.0f << QList<double>{38, 19, 0} << QList<double>{10, 110, 210}
        << QList<double>{30, 125, 220} << 219.0;
    // Here -10 sits on the lower edge at 220, which puts zero 50 px higher at 170. The area closes
    // at 169, one pixel above the zero line and not at the bottom of the box.
    QTest::newRow("negative minimum")
        << 200.0f << QList<double>{-10, 0, 28} << QList<double>{10, 110, 210}
        << QList<double>{220, 170, 30} << 169.0;
    // Twelve columns leave eleven gaps, so a width of 440 puts the points 40 px apart.
    QList<double> twelve, xs, ys;
    for (int j = 0; j < 12; ++j) {
        twelve << (j % 2 ? 38 : 19);
        xs << 10 + 40 * j;
        ys << (j % 2 ? 30 : 125);
    }
    QTest::newRow("twelve columns") << 440.0f << twelve << xs << ys << 219.0;
}

void TestLinePainters::flatGeometry()
{
    QFETCH(float, width);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, ys);
    QFETCH(double, floor);
    const int n = int(values.size());

    Chart line(10, 20, width, 200, {values});
    const Group2D &lines = line.draw(5);
    // That is n - 1 segments, n markers and n titles; three columns give 8 shapes.
    QCOMPARE(lines.Count(), 2 * n - 1 + n);
    for (int j = 0; j < n; ++j) {
        if (j + 1 < n) {
            const auto &segment = line.at<FigureShape>(2 * j);
            COMPARE_CHAIN(segment, {{xs[j], ys[j]}, {xs[j + 1], ys[j + 1]}});
            QCOMPARE(segment.BorderColor, kRow0);
            QCOMPARE(segment.BorderWidth, 1.0);
        }
        // Segments and markers alternate, so marker j follows segment j at 2j + 1. The last column
        // has no segment of its own and its marker moves up to 2j. With three columns the markers
        // are at 1, 3 and 4, and the titles start at 5.
        const auto &marker = line.at<OvalShape>(j + 1 < n ? 2 * j + 1 : 2 * j);
        COMPARE_POINT(marker.X, marker.Y, QPointF(std::trunc(xs[j]), std::trunc(ys[j])));
        QCOMPARE(QSizeF(marker.Width, marker.Height), QSizeF(12, 12));
        QCOMPARE(marker.BorderColor, kRow0);
        QCOMPARE(marker.FillColor, RGB(255, 255, 255));
        const auto &title = line.at<StringShape>(2 * n - 1 + j);
        QCOMPARE(title.Text, QStringLiteral("c%1").arg(j));
        // Titles are placed from the axis position, not the plot box: the box's left edge of 10 is
        // taken off, so column 0 lands at 300.
        COMPARE_POINT(title.X, title.Y, QPointF(300 + xs[j] - 10, 400));
    }

    Chart area(10, 20, width, 200, {values});
    area.graph.Style->FillTransparent = 70;
    const Group2D &areas = area.draw(6);
    QCOMPARE(kinds(areas), QStringLiteral("fig,") + repeat(QStringLiteral("text"), n));
    // The outline follows the values, drops to the floor under the last column, runs back to the
    // left edge and closes at the first point. That makes n + 3 points, or 6 for three columns.
    Chain outline;
    for (int j = 0; j < n; ++j)
        outline << QPointF(xs[j], ys[j]);
    outline << QPointF(xs.last(), floor) << QPointF(10, floor) << QPointF(10, ys[0]);
    const auto &shape = area.at<FigureShape>(0);
    COMPARE_CHAIN(shape, (outline));
    QCOMPARE(shape.FillColor, kRow0);
    QCOMPARE(shape.Fill, 70.0);
    QCOMPARE(shape.BorderColor, RGB(0, 0, 0));
    // The style's opacity reaches the column titles too, not just the area.
    QCOMPARE(area.at<StringShape>(1).Fill, 70.0);
}

// The kind is the row's RowDataPointer: 0 oval, 1 rounded rectangle, 2 nothing, 3 a bold text. One
// row with two columns keeps the rest constant at one figure and two titles. The stacked rows show
// no drop line, as those belong to inner columns and there are none here.
void TestLinePainters::markersByKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shapes");

    QTest::newRow("lines, oval") << 5 << 0 << "fig,oval,oval,text,text";
    QTest::newRow("lines, rounded") << 5 << 1 << "fig,rrect,rrect,text,text";
    QTest::newRow("lines, none") << 5 << 2 << "fig,text,text";
    QTest::newRow("lines, dollar") << 5 << 3 << "fig,$,$,text,text";
    QTest::newRow("3-D lines, no markers") << 14 << 0 << "fig,text,text";
    QTest::newRow("stacked, rounded") << 7 << 1 << "fig,rrect,rrect,text,text";
    QTest::newRow("stacked, none") << 7 << 2 << "fig,text,text";
    QTest::newRow("areas, no markers") << 6 << 0 << "fig,text,text";
}

void TestLinePainters::markersByKind()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(QString, shapes);
    Chart chart(0, 0, 100, 100, {{1, 2}}, kind);
    // Types 5, 14 and 6 share this call with the stacked type 7, whose range has to be worked out
    // after the row is added and before drawing.
    chart.data->CalculateStackedMinMax();
    QCOMPARE(kinds(chart.draw(type)), shapes);
}

// Rising, falling and level segments over four columns, each row 15 to the left; a lone
// segment is slanted at its end only.
void TestLinePainters::line3D()
{
    // Both rows hold the same values and are expected at the same place, 15 px left of the flat
    // position: column 0 is at 10 - 15 = -5. The rows differ only in colour.
    Chart chart(10, 20, 300, 200, {{19, 38, 0, 0}, {19, 38, 0, 0}});
    const Group2D &group = chart.draw(14);
    QCOMPARE(kinds(group), repeat(QStringLiteral("fig"), 6) + "," + repeat("text", 4));
    const Color darker = modThemeStyle::GetDarkerColor(kRow0, -20);
    // A ribbon's lower edge lies 12 px down and 6 px left of the upper one, so (95, 30) pairs with
    // (89, 42). The outer ends of the row are upright instead: (-5, 125) goes straight down to
    // (-5, 137), and (295, 220) to (295, 232).
    const Chain ribbons[] = {
        {{-5, 125}, {-5, 137}, {89, 42}, {95, 30}, {-5, 125}},
        {{95, 30}, {89, 42}, {189, 232}, {195, 220}, {95, 30}},
        {{195, 220}, {189, 232}, {295, 232}, {295, 220}, {195, 220}},
    };
    // Only the rising segment keeps the row's colour; the falling and the level one are both
    // darkened.
    const Color colours[] = {kRow0, darker, darker};
    for (int row = 0; row < 2; ++row) {
        for (int j = 0; j < 3; ++j) {
            // Rows are drawn first to last here, three ribbons each, unlike the areas, which start
            // with the last row.
            const auto &ribbon = chart.at<FigureShape>(3 * row + j);
            COMPARE_CHAIN(ribbon, (ribbons[j]));
            QCOMPARE(ribbon.BorderColor, RGB(0, 0, 0));
            QCOMPARE(ribbon.Fill, 100.0);
        }
        QCOMPARE(chart.at<FigureShape>(3 * row).FillColor, row ? kRow1 : kRow0);
    }
    for (int j = 1; j < 3; ++j)
        QCOMPARE(chart.at<FigureShape>(j).FillColor, colours[j]);
    for (int j = 0; j < 4; ++j) {
        const auto &title = chart.at<StringShape>(6 + j);
        COMPARE_POINT(title.X, title.Y, QPointF(300 + 100 * j - 30, 420));
    }

    // A width of 100 with two columns keeps the 100 px step, so the expected ribbon equals the
    // first one above.
    Chart single(10, 20, 100, 200, {{19, 38}});
    single.draw(14);
    COMPARE_CHAIN(single.at<FigureShape>(0), {{-5, 125}, {-5, 137}, {89, 42}, {95, 30}, {-5, 125}});
}

void TestLinePainters::area3D_data()
{
    // The first of several rows is moved 15 px left and each following one 4 px less, while the
    // last always stays at 0. A lone row counts as the last and is not moved.
    QTest::addColumn<QList<int>>("shifts"); // by row

    QTest::newRow("five rows") << QList<int>{-15, -11, -7, -3, 0};
    QTest::newRow("two rows") << QList<int>{-15, 0};
    QTest::newRow("one row") << QList<int>{0};
}

// Every row rises from 19 to 38 but the last, which stays level at 38.
void TestLinePainters::area3D()
{
    QFETCH(QList<int>, shifts);
    const int rows = int(shifts.size());
    Rows values;
    for (int r = 0; r < rows; ++r)
        values << (r + 1 < rows ? QList<double>{19, 38} : QList<double>{38, 38});
    Chart chart(10, 20, 100, 200, values);
    chart.graph.Style->FillTransparent = 70;
    const Group2D &group = chart.draw(15);
    QCOMPARE(kinds(group), repeat(QStringLiteral("fig"), 3 * rows) + ",text,text");

    for (int r = rows - 1; r >= 0; --r) {
        // The last row is drawn first, three figures per row: area, top face, end face. With five
        // rows, row 0 starts at index 12.
        const int at = 3 * (rows - 1 - r);
        const double sh = shifts[r];
        const double y1 = 220 - 5 * values[r][0];
        // A shift to the left also lowers the floor by the same amount: for -15 the floor is 219 +
        // 15 = 234, while the values' heights stay where they are.
        const double floor = 219 - sh;
        const Color colour = r % 2 ? kRow1 : kRow0;
        // This chain is left open: its five points end at the front corner (4 + sh, y1 + 12)
        // without returning to the start.
        const auto &area = chart.at<FigureShape>(at);
        COMPARE_CHAIN(
            area,
            {{10 + sh, y1}, {110 + sh, 30}, {110 + sh, floor}, {4 + sh, floor}, {4 + sh, y1 + 12}});
        QCOMPARE(area.FillColor, colour);
        const auto &top = chart.at<FigureShape>(at + 1);
        COMPARE_CHAIN(
            top, {{10 + sh, y1}, {4 + sh, y1 + 12}, {104 + sh, 42}, {110 + sh, 30}, {10 + sh, y1}});
        // y1 is 125 for a rising row and 30 for the level last one, so the test picks the rising
        // shade of -15 or the level shade of 20.
        QCOMPARE(top.FillColor, modThemeStyle::GetDarkerColor(colour, y1 > 30 ? -15 : 20));
        QCOMPARE(top.Fill, 70.0);
        QCOMPARE(top.Border, 100.0);
        const auto &end = chart.at<FigureShape>(at + 2);
        COMPARE_CHAIN(
            end,
            {{104 + sh, 42}, {110 + sh, 30}, {110 + sh, floor}, {104 + sh, floor}, {104 + sh, 42}});
        QCOMPARE(end.FillColor, modThemeStyle::GetDarkerColor(colour, 30));
        QCOMPARE(end.Border, 70.0);
    }
    const auto &title = chart.at<StringShape>(3 * rows + 1);
    COMPARE_POINT(title.X, title.Y, QPointF(300 + 100 - 30, 420));
}

// The first row lies on top; an opacity of 0 hides fills but keeps the areas' outlines.
void TestLinePainters::areaOrderAndOpacity()
{
    Chart chart(0, 0, 100, 100, {{1, 2}, {2, 1}});
    chart.graph.Style->FillTransparent = 0;
    const Group2D &group = chart.draw(6);
    QCOMPARE(kinds(group), QStringLiteral("fig,fig,text,text"));
    // Shape 0 is painted first and so lies underneath; it has to be the second row's.
    QCOMPARE(chart.at<FigureShape>(0).FillColor, kRow1);
    QCOMPARE(chart.at<FigureShape>(1).FillColor, kRow0);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(chart.at<FigureShape>(i).Fill, 0.0);
        QCOMPARE(chart.at<FigureShape>(i).Border, 100.0);
    }
    QCOMPARE(chart.at<StringShape>(2).Fill, 0.0);
}

// Plot box (0, 0, 200, 100) and a stacked range of 0 to 20: 100 px apart, 5 px a unit.
void TestLinePainters::stackedFlat_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("shapes");
    QTest::addColumn<QList<int>>("at");
    QTest::addColumn<QList<Chain>>("chains");

    // Heights are 100 - 5 * value, so 10, 20, 10 give 50, 0, 50. The band closes at 99, while the
    // drop line of the inner column runs the full way to 100.
    const Chain band0{{0, 50}, {100, 0}, {200, 50}, {200, 99}, {0, 99}, {0, 50}};
    const Chain drop{{100, 0}, {100, 100}};
    QTest::newRow("one row") << Rows{{10, 20, 10}} << "fig,oval,oval,oval,fig,text,text,text"
                             << QList<int>{0, 4} << QList<Chain>{band0, drop};
    // The second row's tops are the sums 14, 20 and 16, at 30, 0 and 20. Its lower edge then runs
    // right to left along the first row's tops, and the two edges meet at (100, 0) where its value
    // is 0.
    QTest::newRow("resting on the row below")
        << Rows{{10, 20, 10}, {4, 0, 6}}
        << "fig,fig,oval,oval,fig,oval,oval,oval,oval,text,text,text" << QList<int>{0, 1, 4}
        << QList<Chain>{
               {{0, 30}, {100, 0}, {200, 20}, {200, 50}, {100, 0}, {0, 50}, {0, 30}}, band0, drop};
    // The first row's value of 0 in column 0 sends the upper band down to the floor at 99 instead
    // of along the row below. The sums 5, 15, 15 give 75, 25, 25, and the drop line starts at the
    // top of the stack.
    QTest::newRow("on the floor where column 0 is empty")
        << Rows{{0, 10, 10}, {5, 5, 5}}
        << "fig,fig,oval,oval,fig,oval,oval,oval,oval,text,text,text" << QList<int>{0, 4}
        << QList<Chain>{{{0, 75}, {100, 25}, {200, 25}, {200, 99}, {0, 99}, {0, 75}},
                        {{100, 25}, {100, 100}}};
    // With three rows the group has four shapes before the markers go in.
    QTest::newRow("drop lines behind the bands' markers")
        << Rows{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}
        << "fig,fig,fig,oval,fig,fig," + repeat("oval", 11) + ",text,text," + "text,text"
        << QList<int>{4, 5}
        << QList<Chain>{{{133.333, 85}, {133.333, 100}}, {{66.667, 85}, {66.667, 100}}};
}

// StackedMaxValue is set by hand so that the scale stays at 5 px a unit whatever the rows add up
// to; the last table row only reaches 3.
void TestLinePainters::stackedFlat()
{
    QFETCH(Rows, rows);
    QFETCH(QString, shapes);
    QFETCH(QList<int>, at);
    QFETCH(QList<Chain>, chains);

    Chart chart(0, 0, 200, 100, rows);
    chart.data->StackedMaxValue = 20;
    const Group2D &group = chart.draw(7);
    QCOMPARE(kinds(group), shapes);
    for (int i = 0; i < at.size(); ++i)
        COMPARE_CHAIN(chart.at<FigureShape>(at[i]), (chains[i]));
    // Bands from the last row to the first, then the first row's markers.
    QCOMPARE(chart.at<FigureShape>(0).FillColor, rows.size() % 2 ? kRow0 : kRow1);
    QCOMPARE(chart.at<FigureShape>(0).BorderColor, RGB(0, 0, 0));
    const int n = int(rows[0].size());
    // One band per row comes first, so the index of the first marker equals the number of rows.
    // The drop lines start at index 4, behind it.
    const auto &marker = chart.at<OvalShape>(int(rows.size()));
    COMPARE_POINT(marker.X, marker.Y, QPointF(0, std::trunc(100 - 5 * rows[0][0])));
    for (int i = 0; i < n; ++i) {
        const auto &title = chart.at<StringShape>(group.Count() - n + i);
        COMPARE_POINT(title.X, title.Y, QPointF(300 + 200.0 / (n - 1) * i, 400));
    }
}

// The 3-D form narrows its own width for the side faces: the plot box stays, and a second
// drawing is the same as the first.
void TestLinePainters::stacked3DKeepsStyle()
{
    // Of the 208 px, 8 go to the side faces, leaving 200 for two gaps of 100.
    Chart chart(0, 0, 208, 100, {{10, 20, 10}});
    chart.data->RowStyle[0]->FillTransparent = 60;
    chart.data->CalculateStackedMinMax();
    const Group2D &group = chart.draw(16);
    QCOMPARE(kinds(group), QStringLiteral("fig,fig,fig,fig,fig,text,text,text"));
    // The front face is the flat band moved 15 px left and 15 px down: (0, 50) becomes (-15, 65)
    // and the floor 99 becomes 114. The faces that follow join the flat position to this moved
    // one.
    COMPARE_CHAIN(chart.at<FigureShape>(0),
                  {{-15, 65}, {85, 15}, {185, 65}, {185, 114}, {-15, 114}, {-15, 65}});
    COMPARE_CHAIN(chart.at<FigureShape>(1), {{0, 50}, {100, 0}, {85, 15}, {-15, 65}, {0, 50}});
    COMPARE_CHAIN(chart.at<FigureShape>(2), {{100, 0}, {200, 50}, {185, 65}, {85, 15}, {100, 0}});
    COMPARE_CHAIN(chart.at<FigureShape>(3),
                  {{185, 65}, {185, 115}, {200, 100}, {200, 50}, {185, 65}});
    COMPARE_CHAIN(chart.at<FigureShape>(4), {{85, 15}, {85, 115}});
    // The opacity here comes from the row's own style, whereas the unstacked areas take it from
    // the graph's.
    QCOMPARE(chart.at<FigureShape>(0).Fill, 60.0);
    QCOMPARE(chart.at<FigureShape>(1).FillColor, modThemeStyle::GetDarkerColor(kRow0, -15));
    QCOMPARE(chart.at<FigureShape>(2).FillColor, modThemeStyle::GetDarkerColor(kRow0, 20));
    QCOMPARE(chart.at<FigureShape>(3).FillColor, modThemeStyle::GetDarkerColor(kRow0, 30));
    QCOMPARE(chart.at<FigureShape>(3).Fill, 60.0);
    const auto &title = chart.at<StringShape>(6);
    COMPARE_POINT(title.X, title.Y, QPointF(300 + 100 - 30, 415));

    // The dump must be taken before the second draw(), which replaces the group that this
    // reference points to. A narrowed width left behind would fail the checks and shrink the
    // second drawing.
    const QString first = dump(group);
    QCOMPARE(chart.graph.Style->width, 208.0f);
    QCOMPARE(dump(chart.draw(16)), first);
    QCOMPARE(chart.graph.Style->width, 208.0f);
}

using TableFill = std::function<void(Chart123Data &)>;
Q_DECLARE_METATYPE(TableFill)

void TestLinePainters::edges_data()
{
    QTest::addColumn<int>("type");
    // The table is passed as a function, not as values, because some cases need steps that a list
    // of rows cannot express: columns without rows, or cells changed after the range is
    // calculated.
    QTest::addColumn<TableFill>("fill");
    QTest::addColumn<QString>("shapes");

    const QString t3 = ",text,text,text";
    // This list, oneColumn and types are read with the same index t, so their order has to match.
    const QString threeValues[] = {
        "fig,oval,fig,oval,oval" + t3, // 5
        "fig,fig" + t3, // 14
        "fig" + t3, // 6
        "fig,fig,fig,fig" + t3, // 15
        "fig,oval,oval,oval,fig" + t3, // 7
        "fig,fig,fig,fig,fig" + t3, // 16
    };
    const QString oneColumn[] = {"oval,text", "text", "fig,text", "fig,fig,text", "text", "text"};
    const int types[] = {5, 14, 6, 15, 7, 16};

    // The values are captured by copy because the function runs later, in edges(), when this one
    // has returned.
    const auto rows = [](Rows values) {
        return TableFill([values](Chart123Data &data) {
            for (const QList<double> &row : values)
                data.AddRow(QString(), QString(), row);
            data.CalculateStackedMinMax();
        });
    };
    for (int t = 0; t < 6; ++t) {
        const int type = types[t];
        QTest::addRow("%d: empty table", type)
            << type << TableFill([](Chart123Data &) {}) << QString();
        // Without rows the three titles remain, and mid(1) drops the leading comma of t3. The
        // stacked types still give one figure.
        QTest::addRow("%d: columns, no rows", type)
            << type << TableFill([](Chart123Data &data) { data.setColumns(3); })
            << (type == 7 || type == 16 ? "fig" + t3 : t3.mid(1));
        QTest::addRow("%d: one column", type) << type << rows({{5}}) << oneColumn[t];
        QTest::addRow("%d: one row", type) << type << rows({{1, 2, 3}}) << threeValues[t];
        QTest::addRow("%d: zero range", type) << type << rows({{0, 0, 0}}) << threeValues[t];
        QTest::addRow("%d: negative", type) << type << rows({{-4, 6, -2}}) << threeValues[t];
        // The range is calculated from 1, 2, 3 before the bad cells go in, so the drawing has to
        // cope with values that do not fit the range.
        QTest::addRow("%d: NaN and huge", type) << type << TableFill([](Chart123Data &data) {
            data.AddRow(QString(), QString(), {1, 2, 3});
            data.CalculateStackedMinMax();
            data.setChartData(0, 0, std::numeric_limits<double>::quiet_NaN());
            data.setChartData(0, 1, 1e300);
            data.setChartData(0, 2, -std::numeric_limits<double>::infinity());
        }) << threeValues[t];
    }
}

// Whatever the table, drawing ends in shapes at drawable coordinates that paint at once.
void TestLinePainters::edges()
{
    QFETCH(int, type);
    QFETCH(TableFill, fill);
    QFETCH(QString, shapes);

    Chart chart(20, 30, 200, 100);
    // The constructor has already handed the table to the graph, so it is filled in place through
    // data rather than replaced.
    fill(*chart.data);
    const Group2D &group = chart.draw(type);
    QCOMPARE(kinds(group), shapes);
    QVERIFY(allSane(group));
    // The second condition skips the empty table, which has no titles. Count() - 3 is the first of
    // the three titles, expected at the axis position itself for the 3-D types too.
    if (chart.data->Rows() < 0 && group.Count() > 0) {
        // Titles without rows carry no 3-D offsets.
        const auto &title = chart.at<StringShape>(group.Count() - 3);
        COMPARE_POINT(title.X, title.Y, 300, 400);
    }
    // One column puts its point or area at the plot's left edge.
    if (chart.data->Columns() == 1 && type == 5)
        QCOMPARE(chart.at<OvalShape>(0).X, 20.0);
    if (chart.data->Columns() == 1 && type == 6)
        QCOMPARE(chart.at<FigureShape>(0).lines().first().x1(), 20.0);
    // This image is large enough for the plot box, which spans 20 to 220 by 30 to 130. No pixels
    // are compared; the step only has to finish.
    QImage image(240, 160, QImage::Format_ARGB32);
    QPainter painter(&image);
    DrawObject(painter, group, 0, 0);
}

TARNWICK_TEST_MAIN(TestLinePainters)

#include "tst_linepainters.moc"
