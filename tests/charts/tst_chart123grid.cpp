/*
 * Checks the three steps that prepare a chart's grid: Setup() turns a chart type into flags,
 * CalculateSize() splits an area into the plot and two axis bands, and Draw() turns these boxes
 * and the value range into a group of shapes. The drawing tests skip the first two steps and start
 * from one fixture, which data rows alter through a stored function. In draw() the group is
 * written out as one text line per shape and compared as a list, so positions and drawing order
 * are both fixed. The other drawing tests cover colours, repeated drawing and input that gives no
 * usable scale.
 */
#include "TestMain.h"

#include "Chart123Graph.h"
#include "Chart123Grid.h"
#include "Shapes.h"

#include <QObject>

#include <functional>
#include <limits>
#include <set>

using GridChange = std::function<void(Chart123Grid &)>;
Q_DECLARE_METATYPE(GridChange)

namespace {

QRectF boxOf(const ThemeStyle &style)
{
    return QRectF(style.x, style.y, style.width, style.height);
}

// Boxes are Singles: four decimals is as far as the layout's figures go.
bool sameBox(const QRectF &actual, const QRectF &expected)
{
    // A float near 600 moves in steps of about 0.00006, so the tolerance absorbs its rounding. A
    // difference that is not a number compares false, so such a box never matches.
    const auto near = [](double a, double b) { return qAbs(a - b) < 1e-4; };
    return near(actual.x(), expected.x()) && near(actual.y(), expected.y())
        && near(actual.width(), expected.width()) && near(actual.height(), expected.height());
}

QByteArray boxText(const QRectF &box)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(box.x(), 0, 'f', 4)
        .arg(box.y(), 0, 'f', 4)
        .arg(box.width(), 0, 'f', 4)
        .arg(box.height(), 0, 'f', 4)
        .toUtf8();
}

// A macro, because QVERIFY2 returns from the function it stands in: inside a helper it would leave
// only the helper and report the helper's line. The arguments may be evaluated twice, so they must
// have no side effects.
#define COMPARE_BOX(actual, expected)                                                              \
    QVERIFY2(sameBox(actual, expected), boxText(actual) + " but expected " + boxText(expected))

QString num(double value)
{
    // Seven significant digits hide the noise of a float and drop trailing zeros: 129.8f, stored
    // as about 129.800003, prints as 129.8. The expected strings rely on this form.
    return QString::number(value, 'g', 7);
}

// One line per shape, in group order: its kind and where it stands. A shape that is in the
// group a second time is marked so.
QStringList describe(const Group2D &group)
{
    QStringList lines;
    std::set<const Object2D *> seen;
    for (int i = 0; i < group.Count(); ++i) {
        const Object2D *shape = group.Item(i).get();
        QString line;
        if (const auto *text = dynamic_cast<const StringShape *>(shape)) {
            line = QStringLiteral("text %1,%2 '%3'").arg(num(text->X), num(text->Y), text->Text);
        } else if (const auto *figure = dynamic_cast<const FigureShape *>(shape)) {
            QStringList segments;
            for (const QLineF &l : figure->lines())
                segments << QStringLiteral("%1,%2>%3,%4")
                                .arg(num(l.x1()), num(l.y1()), num(l.x2()), num(l.y2()));
            line = QStringLiteral("fig ") + segments.join(QLatin1Char(' '));
        } else if (const auto *rect = dynamic_cast<const RectShape *>(shape)) {
            // A RoundRectShape is also a RectShape, so this branch catches both and tells them
            // apart here. X and Y are the centre of the box, unlike the corner held in ThemeStyle.
            const bool round = dynamic_cast<const RoundRectShape *>(shape);
            line = QStringLiteral("%1 %2,%3 %4x%5")
                       .arg(round ? QStringLiteral("round") : QStringLiteral("rect"), num(rect->X),
                            num(rect->Y), num(rect->Width), num(rect->Height));
        } else {
            line = QStringLiteral("other");
        }
        if (!seen.insert(shape).second)
            line += QStringLiteral(" again");
        lines << line;
    }
    return lines;
}

// Stops at the first figure that is infinite or not a number. An empty group passes, so
// drawDegenerate() also checks the number of shapes.
bool everyNumberFinite(const Group2D &group)
{
    for (int i = 0; i < group.Count(); ++i) {
        const Object2D &shape = *group.Item(i);
        if (!allFinite(shape.X, shape.Y, shape.Fill, shape.Border, shape.BorderWidth))
            return false;
        if (const auto *rect = dynamic_cast<const RectShape *>(&shape);
            rect && !allFinite(rect->Width, rect->Height))
            return false;
        if (const auto *figure = dynamic_cast<const FigureShape *>(&shape))
            for (const QLineF &l : figure->lines())
                if (!allFinite(l.x1(), l.y1(), l.x2(), l.y2()))
                    return false;
    }
    return true;
}

// The flat plot of the drawing examples: a box of four intervals of 50 over the values 0 to
// 80, with the label band beside it and the category band under it.
void drawingFixture(Chart123Grid &grid)
{
    // The boxes are set directly, without Setup() or CalculateSize(), so a change in the layout
    // cannot disturb the drawing tests. With values 0 to 80 in four intervals, each interval
    // stands for 20.
    grid.RowDirection = 1;
    grid.Intervals = 4;
    grid.Style->x = 50;
    grid.Style->y = 20;
    grid.Style->width = 400;
    grid.Style->height = 200;
    grid.Style->BorderWidth = 2;
    grid.yAxis->x = 12;
    grid.yAxis->y = 20;
    grid.yAxis->width = 35;
    grid.yAxis->height = 200;
    grid.xAxis->x = 50;
    grid.xAxis->y = 240;
    grid.xAxis->width = 400;
    grid.xAxis->height = 35;
    grid.ChartData->MaxValue = 80;
    grid.ChartData->MinValue = 0;
}

} // namespace

class tst_Chart123Grid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setup_data();
    void setup();
    void calculateSize_data();
    void calculateSize();
    void calculateSizeHiddenGrid();
    void draw_data();
    void draw();
    void drawStyles();
    void drawTwice();
    void drawDegenerate_data();
    void drawDegenerate();
};

void tst_Chart123Grid::setup_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rowDirection");
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<bool>("hideGrid");

    struct Row
    {
        int type, rowDirection;
        bool stacked, threeD, hideGrid;
    };
    // Types 10 to 17 repeat the flags of 1 to 8 with threeD added. Types -1, 0 and 18 must give
    // the same flags as type 1 instead of keeping the previous ones.
    const Row rows[] = {
        {-1, 1, false, false, false}, {0, 1, false, false, false},  {1, 1, false, false, false},
        {2, 1, true, false, false},   {3, 0, false, false, false},  {4, 0, true, false, false},
        {5, 1, false, false, false},  {6, 1, false, false, false},  {7, 1, true, false, false},
        {8, 1, false, false, true},   {9, 1, false, false, false},  {10, 1, false, true, false},
        {11, 1, true, true, false},   {12, 0, false, true, false},  {13, 0, true, true, false},
        {14, 1, false, true, false},  {15, 1, false, true, false},  {16, 1, true, true, false},
        {17, 1, false, true, true},   {18, 1, false, false, false},
    };
    for (const Row &r : rows)
        QTest::addRow("type %d", r.type)
            << r.type << r.rowDirection << r.stacked << r.threeD << r.hideGrid;
}

void tst_Chart123Grid::setup()
{
    QFETCH(int, type);
    QFETCH(int, rowDirection);
    QFETCH(bool, stacked);
    QFETCH(bool, threeD);
    QFETCH(bool, hideGrid);

    // From a new grid, and after types that set each flag the other way: nothing survives.
    for (int before : {0, 8, 13, 17}) {
        // 0 stands for a grid without an earlier Setup(). 8 hides the grid, 13 sets direction 0,
        // stacking and depth, and 17 sets depth and hides the grid, so each flag has been away
        // from its plain value before the tested call.
        Chart123Grid grid;
        if (before)
            grid.Setup(before);
        grid.Setup(type);
        QCOMPARE(grid.RowDirection, rowDirection);
        QCOMPARE(grid.StackedValue, stacked);
        QCOMPARE(grid.ThreeD, threeD);
        QCOMPARE(grid.HideGrid, hideGrid);
    }
}

void tst_Chart123Grid::calculateSize_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<float>("borderSpace");
    QTest::addColumn<bool>("yVisible");
    QTest::addColumn<bool>("xVisible");
    QTest::addColumn<QRectF>("plot");
    QTest::addColumn<QRectF>("yBand");
    QTest::addColumn<QRectF>("xBand");

    // Worked through for the flat columns: 2 % of 618 is 12.36, half of it on each side, so the
    // plot starts at 2 + 6.18 + 35 = 43.18 and is 618 - 12.36 - 35 = 570.64 wide. Downwards 2 % of
    // 238.12 is 4.7624, so the top is 62 + 2.3812 = 64.3812 and the height 238.12 - 4.7624 - 35 =
    // 198.3576. Depth moves the left edge by another 30 and takes 30 off the width.
    const QRectF results(2, 62, 618, 238.12);
    QTest::newRow("3-D columns") << 10 << results << 2.0f << true << true
                                 << QRectF(73.18, 64.3812, 540.64, 198.3576)
                                 << QRectF(48.18, 64.3812, 35, 198.3576)
                                 << QRectF(73.18, 282.7388, 540.64, 35);
    // The y band starts 25 left of the plot (43.18 - 25 = 18.18) and the x band 20 below its lower
    // edge (64.3812 + 198.3576 + 20 = 282.7388).
    QTest::newRow("flat columns") << 1 << results << 2.0f << true << true
                                  << QRectF(43.18, 64.3812, 570.64, 198.3576)
                                  << QRectF(18.18, 64.3812, 35, 198.3576)
                                  << QRectF(43.18, 282.7388, 570.64, 35);
    // The hidden y band still loses the x band's height.
    QTest::newRow("y band hidden")
        << 1 << results << 2.0f << false << true << QRectF(8.18, 64.3812, 605.64, 198.3576)
        << QRectF(0, 0, 0, -35) << QRectF(8.18, 282.7388, 605.64, 35);
    // Without an x band the plot keeps the full height of 300. Its left edge is 35 for the y band
    // plus 30 for the depth.
    QTest::newRow("x band hidden") << 12 << QRectF(0, 0, 400, 300) << 0.0f << true << false
                                   << QRectF(65, 0, 335, 300) << QRectF(40, 0, 35, 300) << QRectF();
    QTest::newRow("no border space")
        << 1 << QRectF(0, 0, 400, 300) << 0.0f << true << true << QRectF(35, 0, 365, 265)
        << QRectF(10, 0, 35, 265) << QRectF(35, 285, 365, 35);
    // Half of each dimension goes to the border: 100 left and right, 75 above and below. The plot
    // is left with 400 - 200 - 35 = 165 by 300 - 150 - 35 = 115.
    QTest::newRow("half border space")
        << 1 << QRectF(0, 0, 400, 300) << 50.0f << true << true << QRectF(135, 75, 165, 115)
        << QRectF(110, 75, 35, 115) << QRectF(135, 210, 165, 35);
}

void tst_Chart123Grid::calculateSize()
{
    QFETCH(int, type);
    QFETCH(QRectF, area);
    QFETCH(float, borderSpace);
    QFETCH(bool, yVisible);
    QFETCH(bool, xVisible);
    QFETCH(QRectF, plot);
    QFETCH(QRectF, yBand);
    QFETCH(QRectF, xBand);

    Chart123Grid grid;
    Chart123Graph graph;
    grid.Style->BorderSpaceHorz = borderSpace;
    grid.Style->BorderSpaceVert = borderSpace;
    grid.yAxis->Visible = yVisible;
    grid.xAxis->Visible = xVisible;
    // Setup() has to come before CalculateSize(), which needs the flags for depth and for a hidden
    // grid.
    grid.Setup(type);
    grid.CalculateSize(area.x(), area.y(), area.width(), area.height(), graph);

    COMPARE_BOX(boxOf(*grid.Style), plot);
    COMPARE_BOX(boxOf(*graph.Style), plot);
    COMPARE_BOX(boxOf(*grid.yAxis), yBand);
    COMPARE_BOX(boxOf(*grid.xAxis), xBand);
    // The painters put their titles into the grid's own bands.
    QCOMPARE(graph.xAxis.get(), grid.xAxis.get());
    QCOMPARE(graph.yAxis.get(), grid.yAxis.get());
    // The boxes are equal but the objects must differ: Draw() shrinks the grid's box, and a shared
    // style would shrink the graph's plot with it.
    QVERIFY(graph.Style.get() != grid.Style.get());
}

void tst_Chart123Grid::calculateSizeHiddenGrid()
{
    Chart123Grid grid;
    Chart123Graph columns;
    // A first layout gives the grid's boxes known values, so that the pie's layout can be seen to
    // leave them alone.
    grid.Setup(1);
    grid.CalculateSize(2, 62, 618, 238.12f, columns);
    const QRectF plot = boxOf(*grid.Style);
    const QRectF yBand = boxOf(*grid.yAxis);
    const QRectF xBand = boxOf(*grid.xAxis);

    Chart123Graph pie;
    const auto pieBand = pie.xAxis.get();
    grid.Setup(8);
    grid.CalculateSize(0, 0, 400, 300, pie);

    // The pie gets the whole area less 1 % on each side, 4 of 400 and 3 of 300, with no room kept
    // for bands.
    COMPARE_BOX(boxOf(*pie.Style), QRectF(4, 3, 392, 294));
    COMPARE_BOX(boxOf(*grid.Style), plot);
    COMPARE_BOX(boxOf(*grid.yAxis), yBand);
    COMPARE_BOX(boxOf(*grid.xAxis), xBand);
    QCOMPARE(pie.xAxis.get(), pieBand);
}

void tst_Chart123Grid::draw_data()
{
    QTest::addColumn<GridChange>("change");
    QTest::addColumn<QStringList>("shapes");

    // Rectangles are given by centre and size: the box at 50,20 of 400x200 is centred on 50 + 200
    // = 250 and 20 + 100 = 120. The lists below are put together in drawing order, so their parts
    // must not be swapped.
    const QString background = QStringLiteral("round 250,120 400x200");
    const QStringList flatLines = {
        QStringLiteral("fig 50,20>450,20"),   QStringLiteral("fig 50,70>450,70"),
        QStringLiteral("fig 50,120>450,120"), QStringLiteral("fig 50,170>450,170"),
        QStringLiteral("fig 50,220>450,220"),
    };
    // Every second interval is filled, counted from the bottom. The first band spans 120 to 170,
    // and half the border of 2 moves its centre from 145 to 146, while the width loses the whole
    // border, 400 - 2 = 398.
    const QStringList flatBands
        = {QStringLiteral("round 250,146 398x50"), QStringLiteral("round 250,46 398x50")};
    const QStringList axes
        = {QStringLiteral("rect 250,219 400x1"), QStringLiteral("rect 50.5,120 1x200")};

    // An empty function leaves the fixture as it is. With a minimum of 0 neither a label for the
    // lowest line nor a zero line is drawn.
    QTest::newRow("values from 0") << GridChange()
                                   << QStringList{background} + flatBands + flatLines + axes
            + QStringList{
                QStringLiteral("text 12,170 '20'"),
                QStringLiteral("text 12,120 '40'"),
                QStringLiteral("text 12,70 '60'"),
                QStringLiteral("text 12,20 '80'"),
            };
    // Now the lowest line is labelled too, in steps of (80 + 20) / 4 = 25. At 200 / 100 = 2 per
    // unit, zero lies 40 above the bottom, at 220 - 40 = 180. Its line has the width of the
    // narrowed box, 399.
    QTest::newRow("values from -20")
        << GridChange([](Chart123Grid &g) { g.ChartData->MinValue = -20; })
        << QStringList{background} + flatBands + flatLines + axes
            + QStringList{
                QStringLiteral("text 12,220 '-20'"), QStringLiteral("text 12,170 '5'"),
                QStringLiteral("text 12,120 '30'"),  QStringLiteral("text 12,70 '55'"),
                QStringLiteral("text 12,20 '80'"),   QStringLiteral("rect 250.5,181 399x1"),
                QStringLiteral("text 12,180 '0'"),
            };
    QTest::newRow("stacked range") << GridChange([](Chart123Grid &g) {
        // The stacked maximum replaces the plain one in the labels: 160 / 4 = 40 per interval.
        g.StackedValue = true;
        g.ChartData->StackedMaxValue = 160;
    })
                                   << QStringList{background} + flatBands + flatLines + axes
            + QStringList{
                QStringLiteral("text 12,170 '40'"),
                QStringLiteral("text 12,120 '80'"),
                QStringLiteral("text 12,70 '120'"),
                QStringLiteral("text 12,20 '160'"),
            };
    QTest::newRow("one interval") << GridChange([](Chart123Grid &g) { g.Intervals = 1; })
                                  << QStringList{background, QStringLiteral("fig 50,20>450,20"),
                                                 QStringLiteral("fig 50,220>450,220")}
            + axes + QStringList{QStringLiteral("text 12,20 '80'")};
    // Half an odd border is a fraction, not a whole pixel.
    QTest::newRow("odd border") << GridChange([](Chart123Grid &g) {
        // Two intervals of 100 leave one band, from 20 to 120, with its centre at 70 + 1.5 and a
        // width of 400 - 3.
        g.Intervals = 2;
        g.Style->BorderWidth = 3;
    })
                                << QStringList{background, QStringLiteral("round 250,71.5 397x100"),
                                               QStringLiteral("fig 50,20>450,20"),
                                               QStringLiteral("fig 50,120>450,120"),
                                               QStringLiteral("fig 50,220>450,220")}
            + axes
            + QStringList{QStringLiteral("text 12,120 '40'"), QStringLiteral("text 12,20 '80'")};
    // FillTransparent works as an opacity: at 0 the background is left out of the group, not added
    // invisibly.
    QTest::newRow("no background")
        << GridChange([](Chart123Grid &g) { g.Style->FillTransparent = 0; })
        << flatBands + flatLines + axes
            + QStringList{
                QStringLiteral("text 12,170 '20'"),
                QStringLiteral("text 12,120 '40'"),
                QStringLiteral("text 12,70 '60'"),
                QStringLiteral("text 12,20 '80'"),
            };
    // Without intervals there are no lines, bands or labels. The zero line is missing too,
    // although the range from -20 to 80 contains 0.
    QTest::newRow("no intervals") << GridChange([](Chart123Grid &g) {
        g.Intervals = 0;
        g.ChartData->MinValue = -20;
    }) << QStringList{background} + axes;
    QTest::newRow("negative intervals")
        << GridChange([](Chart123Grid &g) { g.Intervals = -3; }) << QStringList{background} + axes;
    // Lines and bands depend on the box alone and stay. Labels and the zero line need a value
    // range to divide by and are left out.
    QTest::newRow("zero range") << GridChange([](Chart123Grid &g) {
        g.ChartData->MaxValue = -20;
        g.ChartData->MinValue = -20;
    }) << QStringList{background} + flatBands + flatLines + axes;

    // Bars: bands counted from the right, labels along the category band.
    QTest::newRow("bars from -20") << GridChange([](Chart123Grid &g) {
        // Direction 0 divides the width: 400 / 4 = 100. The rightmost interval stays bare, so the
        // bands lie at 250 to 350 and 50 to 150. Zero is scaled by the narrowed width, 20 * 399 /
        // 100 = 79.8, which puts it at 129.8.
        g.RowDirection = 0;
        g.ChartData->MinValue = -20;
    })
                                   << QStringList{
                                          background,
                                          QStringLiteral("round 300,120 100x198"),
                                          QStringLiteral("round 100,120 100x198"),
                                          QStringLiteral("fig 50,20>50,220"),
                                          QStringLiteral("fig 150,20>150,220"),
                                          QStringLiteral("fig 250,20>250,220"),
                                          QStringLiteral("fig 350,20>350,220"),
                                          QStringLiteral("fig 450,20>450,220"),
                                          QStringLiteral("rect 250,219 400x1"),
                                          QStringLiteral("rect 50.5,120 1x200"),
                                          QStringLiteral("text 50,240 '-20'"),
                                          QStringLiteral("text 150,240 '5'"),
                                          QStringLiteral("text 250,240 '30'"),
                                          QStringLiteral("text 350,240 '55'"),
                                          QStringLiteral("text 450,240 '80'"),
                                          QStringLiteral("rect 129.8,120 1x200"),
                                          QStringLiteral("text 129.8,240 '0'"),
                                      };

    // Three dimensions: the wall lies 30 left and 20 down. The last band's face is extended
    // by the axis drawing and stands in the group twice.
    const QString wall = QStringLiteral("fig 20,41>50,21 50,21>50,121 50,121>20,141 "
                                        "20,220>21,200 21,200>121,200 121,200>91,220");
    // Each line is followed by a slanted one, which runs from its left end along the depth.
    const QStringList wallLines = {
        QStringLiteral("fig 50,20>450,20"),   QStringLiteral("fig 50,20>20,40"),
        QStringLiteral("fig 50,120>450,120"), QStringLiteral("fig 50,120>20,140"),
        QStringLiteral("fig 50,220>450,220"), QStringLiteral("fig 50,220>20,240"),
    };
    // Each axis bar has a copy moved by the depth, 250,219 to 220,239. The repeated face stands
    // between the two pairs.
    const QStringList wallAxes = {
        QStringLiteral("rect 250,219 400x1"),  QStringLiteral("rect 220,239 400x1"),
        wall + QStringLiteral(" again"),       QStringLiteral("rect 50.5,120 1x200"),
        QStringLiteral("rect 20.5,140 1x200"),
    };
    // The labels move with the depth: 12 - 30 = -18, and 120 + 20 = 140 for the value 40.
    const QStringList wallLabels
        = {QStringLiteral("text -18,140 '40'"), QStringLiteral("text -18,40 '80'")};
    const auto threeD = [](Chart123Grid &g) {
        g.ThreeD = true;
        g.Intervals = 2;
    };
    QTest::newRow("3-D columns") << GridChange(threeD)
                                 << QStringList{background, wall,
                                                QStringLiteral("round 250,71 398x100")}
            + wallLines + wallAxes + wallLabels;
    QTest::newRow("3-D, invisible bands") << GridChange([threeD](Chart123Grid &g) {
        threeD(g);
        // An opacity of 0 drops the flat band, but its face is still built and repeated.
        g.AltColorTransparent = 0;
    }) << QStringList{background, wall} + wallLines + wallAxes + wallLabels;
    QTest::newRow("3-D, one interval and no face") << GridChange([threeD](Chart123Grid &g) {
        threeD(g);
        // The only interval is the first, which is not filled, so there is no face to draw or to
        // repeat.
        g.Intervals = 1;
    })
                                                   << QStringList{
                                                          background,
                                                          QStringLiteral("fig 50,20>450,20"),
                                                          QStringLiteral("fig 50,20>20,40"),
                                                          QStringLiteral("fig 50,220>450,220"),
                                                          QStringLiteral("fig 50,220>20,240"),
                                                          QStringLiteral("rect 250,219 400x1"),
                                                          QStringLiteral("rect 220,239 400x1"),
                                                          QStringLiteral("rect 50.5,120 1x200"),
                                                          QStringLiteral("rect 20.5,140 1x200"),
                                                          QStringLiteral("text -18,40 '80'"),
                                                      };
    QTest::newRow("3-D bars from -20")
        << GridChange([threeD](Chart123Grid &g) {
               threeD(g);
               g.RowDirection = 0;
               // The range becomes 79.75 + 20 = 99.75, and 399 / 99.75 = 4, so zero falls at 50 +
               // 20 * 4 = 130, with its copy at 100. The labels are rounded to whole numbers:
               // 29.875 shows as 30 and 79.75 as 80.
               g.ChartData->MinValue = -20;
               g.ChartData->MaxValue = 79.75; // a scale of 4 over the narrowed plot
           })
        << QStringList{
               background,
               QStringLiteral("fig 20,240>50,220 50,220>250,220 250,220>220,240 "
                              "20,220>50,200 50,200>250,200 250,200>220,220"),
               QStringLiteral("round 150,120 200x198"),
               QStringLiteral("fig 50,20>50,220"),
               QStringLiteral("fig 50,220>20,240"),
               QStringLiteral("fig 250,20>250,220"),
               QStringLiteral("fig 250,220>220,240"),
               QStringLiteral("fig 450,20>450,220"),
               QStringLiteral("fig 450,220>420,240"),
               QStringLiteral("rect 250,219 400x1"),
               QStringLiteral("rect 220,239 400x1"),
               QStringLiteral("fig 20,240>50,220 50,220>250,220 250,220>220,240 "
                              "20,220>50,200 50,200>250,200 250,200>220,220 again"),
               QStringLiteral("rect 50.5,120 1x200"),
               QStringLiteral("rect 20.5,140 1x200"),
               QStringLiteral("text 20,260 '-20'"),
               QStringLiteral("text 220,260 '30'"),
               QStringLiteral("text 420,260 '80'"),
               QStringLiteral("rect 130,120 1x200"),
               QStringLiteral("rect 100,140 1x200"),
               QStringLiteral("text 100,260 '0'"),
           };
}

void tst_Chart123Grid::draw()
{
    QFETCH(GridChange, change);
    QFETCH(QStringList, shapes);

    Chart123Grid grid;
    drawingFixture(grid);
    // Calling an empty std::function throws, and the row without a change carries one.
    if (change)
        change(grid);
    const std::shared_ptr<Group2D> group = grid.Draw();

    QCOMPARE(describe(*group), shapes);
    QVERIFY(everyNumberFinite(*group));
    // The box ends 1 narrower and shorter, moved 1 right, whatever was drawn.
    COMPARE_BOX(boxOf(*grid.Style), QRectF(51, 20, 399, 199));
    QCOMPARE(grid.Style->FillStyle, 1);
}

void tst_Chart123Grid::drawStyles()
{
    Chart123Grid grid;
    drawingFixture(grid);
    grid.ThreeD = true;
    grid.AltColor = RGB(18, 52, 86);
    grid.AltColorTransparent = 40;
    grid.Style->BorderColor = RGB(171, 205, 239);
    grid.ChartData->MinValue = -20;
    const std::shared_ptr<Group2D> group = grid.Draw();

    int bands = 0, faces = 0, gridLines = 0, solidLines = 0;
    // Starts after the background, which is a RoundRectShape as well and would be counted as a
    // band.
    for (int i = 1; i < group->Count(); ++i) {
        const Object2D &shape = *group->Item(i);
        if (dynamic_cast<const RoundRectShape *>(&shape)) {
            ++bands;
            QCOMPARE(shape.FillColor, grid.AltColor);
            QCOMPARE(shape.Fill, 40.0);
        } else if (const auto *rect = dynamic_cast<const RectShape *>(&shape)) {
            ++solidLines; // axis and zero lines, in the plot's border colour
            QCOMPARE(rect->FillColor, grid.Style->BorderColor);
            QCOMPARE(rect->BorderWidth, 0.0);
            QCOMPARE(rect->Fill, 100.0);
        } else if (const auto *figure = dynamic_cast<const FigureShape *>(&shape)) {
            // A grid line is a figure of one segment, while a band's face has several; that number
            // is what tells them apart.
            if (figure->lines().size() == 1) {
                ++gridLines;
                QCOMPARE(figure->BorderColor, RGB(0, 0, 0));
                QCOMPARE(figure->BorderWidth, 1.0);
                QCOMPARE(figure->Border, 100.0);
            } else {
                ++faces;
                QCOMPARE(figure->FillColor, grid.AltColor);
                QCOMPARE(figure->Fill, 40.0);
            }
        }
    }
    QCOMPARE(bands, 2);
    QCOMPARE(faces, 3); // two bands, the last one again
    QCOMPARE(gridLines, 10);
    // Two axes and the zero line, which the minimum of -20 brings in, each with a copy moved by
    // the depth.
    QCOMPARE(solidLines, 6);
}

void tst_Chart123Grid::drawTwice()
{
    Chart123Grid grid;
    drawingFixture(grid);
    // Draw() changes the box it reads, so the second call starts from 51,20 with 399x199 and not
    // from the fixture. Drawing at the same place again needs the box to be set anew, as
    // CalculateSize() does.
    const std::shared_ptr<Group2D> first = grid.Draw();
    const QStringList firstShapes = describe(*first);
    const std::shared_ptr<Group2D> second = grid.Draw();

    // Each call returns a group of its own, and the first must stay as it was for a caller that
    // still holds it.
    QVERIFY(first != second);
    QCOMPARE(describe(*first), firstShapes);
    const QStringList shapes = describe(*second);
    QVERIFY(shapes.contains(QStringLiteral("round 250.5,119.5 399x199")));
    QVERIFY(shapes.contains(QStringLiteral("rect 250.5,218 399x1")));
    QVERIFY(shapes.contains(QStringLiteral("rect 51.5,119.5 1x199")));
    COMPARE_BOX(boxOf(*grid.Style), QRectF(52, 20, 398, 198));
}

void tst_Chart123Grid::drawDegenerate_data()
{
    QTest::addColumn<GridChange>("change");
    // 10 is what the flat fixture draws apart from labels and zero line: a background, two bands,
    // five lines and two axes.
    QTest::addColumn<int>("minimumShapes");

    // constexpr lets the lambdas below read these values without capturing them.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // No shape can be placed in such a box, so even an empty group is accepted.
    QTest::newRow("plot box not a number")
        << GridChange([](Chart123Grid &g) { g.Style->width = float(nan); }) << 0;
    QTest::newRow("label band not a number") << GridChange([](Chart123Grid &g) {
        g.yAxis->y = float(nan);
        g.ChartData->MinValue = -20;
    }) << 10;
    // 200 / 1e-300 is 2e302, far beyond what a float can hold, although the range itself is above
    // 0.
    QTest::newRow("range too small for a scale")
        << GridChange([](Chart123Grid &g) { g.ChartData->MaxValue = 1e-300; }) << 10;
    QTest::newRow("infinite maximum")
        << GridChange([](Chart123Grid &g) { g.ChartData->MaxValue = infinity; }) << 10;
    QTest::newRow("minimum not a number")
        << GridChange([](Chart123Grid &g) { g.ChartData->MinValue = nan; }) << 10;
    QTest::newRow("flat plot") << GridChange([](Chart123Grid &g) {
        // With no height there is nothing to scale values by, and depth is switched on so that
        // slanted shapes are also built from a flat box.
        g.Style->height = 0;
        g.ThreeD = true;
    }) << 10;
}

// Drawing completes with finite shapes and no labels when there is nothing to scale by.
void tst_Chart123Grid::drawDegenerate()
{
    QFETCH(GridChange, change);
    QFETCH(int, minimumShapes);

    Chart123Grid grid;
    drawingFixture(grid);
    change(grid);
    const std::shared_ptr<Group2D> group = grid.Draw();

    QVERIFY(group->Count() >= minimumShapes);
    QVERIFY(everyNumberFinite(*group));
    for (int i = 0; i < group->Count(); ++i)
        QVERIFY(!group->itemAs<StringShape>(i));
}

TARNWICK_TEST_MAIN(tst_Chart123Grid)
#include "tst_chart123grid.moc"
