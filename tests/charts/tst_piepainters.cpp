/*
 * Draws small tables through Chart123Graph and compares the returned shapes with worked-out
 * geometry: types 8 and 17 give pies, 17 with layers beneath, and type 9 gives scatter markers.
 * The Drawing helper fills the data and style, draws once and keeps the returned group. The pie
 * tests find a slice by its place in that group, which runs by pie, then by layer from the deepest
 * up, then by row. Tests that need other data or style settings change them on the helper's graph
 * afterwards and call Draw again.
 */
#include "Chart123Graph.h"
#include "Shapes.h"
#include "TestMain.h"

#include <QPainter>

#include <limits>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

using Table = QList<QList<double>>; // rows of values

// The tolerance is absolute, so it also works where 0 is expected, which a relative comparison
// handles badly. A NaN makes the comparison false and so fails the check.
bool near(double actual, double expected)
{
    return qAbs(actual - expected) < 1e-3;
}

// QVERIFY2 returns from the function it stands in, so this belongs directly in a test slot. Both
// arguments appear more than once in the expansion and must be free of side effects.
#define QCOMPARE_NEAR(actual, expected)                                                            \
    QVERIFY2(near(actual, expected),                                                               \
             qPrintable(QStringLiteral("%1 is %2, expected %3")                                    \
                            .arg(QStringLiteral(#actual))                                          \
                            .arg(actual, 0, 'g', 12)                                               \
                            .arg(expected, 0, 'g', 12)))

// A graph over a data table, with a plot box, drawn into a small picture.
struct Drawing
{
    Chart123Graph graph;
    std::shared_ptr<Group2D> shapes;

    // The plot box comes from the style and not from the picture, so 8 by 8 pixels are enough for
    // a pie 200 wide. The shapes are held by a shared pointer and stay usable after the picture
    // and painter are gone.
    Drawing(const Table &rows, int type, const QRectF &box = QRectF(0, 0, 300, 200),
            const QList<Color> &colours = {})
    {
        graph.ChartData = std::make_shared<Chart123Data>();
        for (int k = 0; k < rows.size(); ++k) {
            graph.ChartData->AddRow(QStringLiteral("r%1").arg(k), QString(), rows.at(k));
            // Rows without a given colour get one of their own, such as RGB(20, 20, 30) for row 2,
            // so that a marker or slice can be traced to its row.
            graph.ChartData->RowStyle[k]->FillColor = colours.value(k, RGB(10 * k, 20, 30));
        }
        graph.Style->x = float(box.x());
        graph.Style->y = float(box.y());
        graph.Style->width = float(box.width());
        graph.Style->height = float(box.height());
        // layersInOrder expects this same 70 back as the Fill of each slice.
        graph.Style->FillTransparent = 70;
        QImage picture(8, 8, QImage::Format_RGB32);
        QPainter painter(&picture);
        shapes = graph.Draw(painter, type);
    }

    // The tests compare the number of shapes before they index into them.
    std::shared_ptr<ArcShape> arc(int index) const { return shapes->itemAs<ArcShape>(index); }
};

} // namespace

class TestPiePainters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pies per column: the cell grid, diameter and centres, with the darker layers of the
    // 3-D form beneath each top face.
    void pieLayout_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<bool>("threeD");
        // Counts the layers beneath the top face, so a flat pie has 0 and a pie with 12 is drawn
        // 13 times.
        QTest::addColumn<int>("layers");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QList<QPointF>>("centres"); // of the top faces

        const QRectF wide(0, 0, 300, 200);
        QTest::newRow("one column")
            << 1 << wide << false << 0 << 200.0 << QList<QPointF>{{150, 100}};
        // A lone pie takes the smaller side of the box, 200, with no margin. Its top face rises by
        // the 12 layers, from the middle at 100 to 88.
        QTest::newRow("one column, 3-D")
            << 1 << wide << true << 12 << 200.0 << QList<QPointF>{{150, 88}};
        // Three pies use a grid of two by two, here with cells of 200 by 150. The diameter is the
        // smaller cell side less 5, so 145, and the first centre is 10 + 100 and 20 + 75.
        QTest::newRow("three columns") << 3 << QRectF(10, 20, 400, 300) << false << 0 << 145.0
                                       << QList<QPointF>{{110, 95}, {310, 95}, {110, 245}};
        // With more than one pie there are 8 layers instead of 12. The centres rise by 8 and the
        // diameter is 9 less than in the flat form, 136 instead of 145.
        QTest::newRow("three columns, 3-D") << 3 << QRectF(10, 20, 400, 300) << true << 8 << 136.0
                                            << QList<QPointF>{{110, 87}, {310, 87}, {110, 237}};
        QTest::newRow("two columns, wide: one above the other")
            << 2 << wide << false << 0 << 95.0 << QList<QPointF>{{150, 50}, {150, 150}};
        QTest::newRow("two columns, square counts as wide")
            << 2 << QRectF(0, 0, 200, 200) << false << 0 << 95.0
            << QList<QPointF>{{100, 50}, {100, 150}};
        QTest::newRow("two columns, tall: side by side")
            << 2 << QRectF(0, 0, 200, 300) << false << 0 << 95.0
            << QList<QPointF>{{50, 150}, {150, 150}};
        QTest::newRow("two columns, tall, 3-D") << 2 << QRectF(0, 0, 200, 300) << true << 8 << 86.0
                                                << QList<QPointF>{{50, 142}, {150, 142}};
        QTest::newRow("five columns fill rows of three")
            << 5 << QRectF(0, 0, 600, 200) << false << 0 << 95.0
            << QList<QPointF>{{100, 50}, {300, 50}, {500, 50}, {100, 150}, {300, 150}};
        // The cells are 100 by 200, so the diameter is 100 - 14 = 86 in 3-D. The first centre is
        // at x 5 + 50 and y 5 + 100 - 8 = 97, and the fifth pie stands alone in the third row.
        QTest::newRow("five columns, tall: rows of two")
            << 5 << QRectF(5, 5, 200, 600) << true << 8 << 86.0
            << QList<QPointF>{{55, 97}, {155, 97}, {55, 297}, {155, 297}, {55, 497}};
        // The cells are 8 by 3, and 3 less the margin of 5 would be negative; the diameter stops
        // at 0 while the centres stay in the middle of their cells.
        QTest::newRow("cells smaller than the margin: no size")
            << 2 << QRectF(0, 0, 8, 6) << false << 0 << 0.0 << QList<QPointF>{{4, 1.5}, {4, 4.5}};
        QTest::newRow("one column, box of negative width: no size")
            << 1 << QRectF(0, 0, -4, 10) << true << 12 << 0.0 << QList<QPointF>{{-2, -7}};
    }
    void pieLayout()
    {
        QFETCH(int, columns);
        QFETCH(QRectF, box);
        QFETCH(bool, threeD);
        QFETCH(int, layers);
        QFETCH(double, diameter);
        QFETCH(QList<QPointF>, centres);

        // Two rows give two slices per pie. Their values set the angles alone, which this test
        // leaves to sliceAngles.
        const Table rows{QList<double>(columns, 1.0), QList<double>(columns, 3.0)};
        const Drawing drawing(rows, threeD ? 17 : 8, box);
        const int slices = int(rows.size());
        // Three columns with 8 layers and two rows make 3 * 9 * 2 = 54 arcs. The loops below then
        // use up the shapes in exactly this order.
        QCOMPARE(drawing.shapes->Count(), columns * (layers + 1) * slices);
        int index = 0;
        for (int pie = 0; pie < columns; ++pie) {
            // The deepest layer first, the top face last.
            for (int n = layers; n >= 0; --n) {
                for (int k = 0; k < slices; ++k, ++index) {
                    const auto slice = drawing.arc(index);
                    QVERIFY(slice);
                    // Lower layers lie further right and down. For the lone 3-D pie, layer 12 is
                    // at x 150 + 8 and y 88 + 12 = 100, so the deepest layer is level with the
                    // middle of the box.
                    QCOMPARE_NEAR(slice->X, centres.at(pie).x() + n / 1.5);
                    QCOMPARE_NEAR(slice->Y, centres.at(pie).y() + n);
                    QCOMPARE_NEAR(slice->Width, diameter);
                    QCOMPARE_NEAR(slice->Height, diameter);
                }
            }
        }
    }

    // Slices of one column: each takes its share of a full turn, clockwise from twelve.
    void sliceAngles_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<double>>("arcs");
        QTest::addColumn<QList<double>>("starts");

        QTest::newRow("1, 1, 2") << QList<double>{1, 1, 2} << QList<double>{pi / 2, pi / 2, pi}
                                 << QList<double>{-pi / 2, 0, pi / 2};
        // The slice of no width keeps its place, so the index of an arc still equals its row. The
        // last one starts where the full turn ended, at -pi/2 + 2 pi, and is not brought back into
        // one turn.
        QTest::newRow("a zero value is still a slice")
            << QList<double>{0, 4, 0} << QList<double>{0, 2 * pi, 0}
            << QList<double>{-pi / 2, -pi / 2, 3 * pi / 2};
        // The total is 2, so the arcs are 3/2 and -1/2 of a turn. The second slice starts at -pi/2
        // + 3 pi = 5 pi/2 and runs backwards from there.
        QTest::newRow("a negative value turns back")
            << QList<double>{3, -1} << QList<double>{3 * pi, -pi}
            << QList<double>{-pi / 2, 5 * pi / 2};
        QTest::newRow("one row") << QList<double>{7} << QList<double>{2 * pi}
                                 << QList<double>{-pi / 2};
        // The total of 4e300 still fits a double, so the shares come out as a quarter and three
        // quarters.
        QTest::newRow("huge values")
            << QList<double>{1e300, 3e300} << QList<double>{pi / 2, 1.5 * pi}
            << QList<double>{-pi / 2, 0};
    }
    void sliceAngles()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<double>, arcs);
        QFETCH(QList<double>, starts);

        Table rows;
        for (double value : values)
            rows << QList<double>{value};
        const Drawing drawing(rows, 8);
        QCOMPARE(drawing.shapes->Count(), int(values.size()));
        for (int k = 0; k < values.size(); ++k) {
            QCOMPARE_NEAR(drawing.arc(k)->ArcAngle, arcs.at(k));
            QCOMPARE_NEAR(drawing.arc(k)->StartAngle, starts.at(k));
        }
    }

    // The angle runs on through layers and pies, so each layer starts a whole number of turns
    // after the first; colours and opacity per layer.
    void layersInOrder()
    {
        const QList<Color> colours{RGB(100, 150, 200), RGB(30, 200, 200), RGB(255, 0, 0)};
        // All three channels drop by the same amount, 45 at most and no more than the smallest
        // channel allows: 100, 150, 200 lose 45, while 30, 200, 200 lose 30. A colour with a
        // channel at 0 stays as it is.
        const QList<Color> darker{RGB(55, 105, 155), RGB(0, 170, 170), RGB(255, 0, 0)};
        const Table rows{{1, 2}, {2, 2}, {1, 4}};
        const Drawing drawing(rows, 17, QRectF(0, 0, 300, 200), colours);
        const int layers = 8;
        QCOMPARE(drawing.shapes->Count(), 2 * (layers + 1) * 3);
        int index = 0;
        // Counts the layers drawn so far over both pies and is not reset between them, so the top
        // face of the second pie starts 17 turns on.
        int turn = 0;
        for (int pie = 0; pie < 2; ++pie) {
            for (int n = layers; n >= 0; --n, ++turn) {
                QCOMPARE_NEAR(drawing.arc(index)->StartAngle, -pi / 2 + 2 * pi * turn);
                for (int k = 0; k < 3; ++k, ++index) {
                    const auto slice = drawing.arc(index);
                    QCOMPARE(slice->FillColor, n == 0 ? colours.at(k) : darker.at(k));
                    QCOMPARE(slice->Fill, 70.0);
                }
            }
        }
    }

    // A pie whose values add up to nothing usable gets no slices and leaves the running
    // angle, and so the pies after it, as they would be without it.
    void pieWithoutTotal_data()
    {
        QTest::addColumn<Table>("rows");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("slicesOfSecondPie");

        QTest::newRow("first sums to 0") << Table{{1, 2}, {-1, 2}} << 8 << 2;
        // The second pie is drawn in 9 layers of two slices, 18 arcs, although the first pie adds
        // none.
        QTest::newRow("first sums to 0, 3-D") << Table{{1, 2}, {-1, 2}} << 17 << 2 * 9;
        QTest::newRow("first all 0") << Table{{0, 2}, {0, 2}} << 8 << 2;
        QTest::newRow("first holds NaN") << Table{{notANumber, 2}, {1, 2}} << 8 << 2;
        QTest::newRow("first holds infinity")
            << Table{{std::numeric_limits<double>::infinity(), 2}, {1, 2}} << 8 << 2;
        // 1e308 twice is more than a double can hold, so the total becomes infinite even though
        // both values are finite.
        QTest::newRow("first's total overflows") << Table{{1e308, 2}, {1e308, 2}} << 8 << 2;
        // The large values cancel and leave a total of 1e-300, which is finite and not 0, but
        // 1e308 divided by it overflows. Checking the total alone would let this pie through.
        QTest::newRow("first's shares overflow")
            << Table{{1e308, 2}, {-1e308, 2}, {1e-300, 2}} << 8 << 3;
        QTest::newRow("both sum to 0") << Table{{0, 1}, {0, -1}} << 17 << 0;
    }
    void pieWithoutTotal()
    {
        QFETCH(Table, rows);
        QFETCH(int, type);
        QFETCH(int, slicesOfSecondPie);

        const Drawing drawing(rows, type, QRectF(0, 0, 400, 200));
        QCOMPARE(drawing.shapes->Count(), slicesOfSecondPie);
        const int layers = type == 17 ? 8 : 0;
        double angle = 0;
        for (int i = 0; i < slicesOfSecondPie; ++i) {
            // The whole-number division i / rows gives the layers already finished, which turns
            // the index into a depth. With two rows, arcs 0 and 1 lie at depth 8 and arcs 16 and
            // 17 at depth 0.
            const auto slice = drawing.arc(i);
            // The second cell: the lower half of the wide box.
            QCOMPARE_NEAR(slice->X, 200.0 + (layers - i / int(rows.size())) / 1.5);
            QCOMPARE_NEAR(slice->Y, 150.0 - layers + (layers - i / int(rows.size())));
            QCOMPARE_NEAR(slice->StartAngle, angle - pi / 2);
            angle += slice->ArcAngle;
        }
        // Each layer makes one full turn, so a drawn pie ends at 1 or 9 turns. With no slices the
        // loop never runs and the sum must still be 0.
        QCOMPARE_NEAR(angle, 2 * pi * (layers + 1) * (slicesOfSecondPie ? 1 : 0));
    }

    void emptyTablesDrawNoPie_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("empty") << -1 << -1;
        QTest::newRow("columns without rows") << -1 << 3;
        QTest::newRow("rows without columns") << 2 << -1;
        QTest::newRow("rows of no values") << 2 << 0;
    }
    void emptyTablesDrawNoPie()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        for (int type : {8, 17}) {
            Drawing drawing({}, type);
            // The helper has already drawn an empty table, so the sizes are set on its data here
            // and a second Draw looks at them.
            drawing.graph.ChartData->setColumns(columns);
            drawing.graph.ChartData->setRows(rows);
            QImage picture(8, 8, QImage::Format_RGB32);
            QPainter painter(&picture);
            QCOMPARE(drawing.graph.Draw(painter, type)->Count(), 0);
        }
    }

    // One marker per row at its first two values taken as pixels, fraction dropped.
    void scatterMarkers_data()
    {
        QTest::addColumn<Table>("rows");
        QTest::addColumn<QList<int>>("kinds");
        // Per marker: the row it shows, then its x and y.
        QTest::addColumn<QList<QList<double>>>("markers");

        QTest::newRow("fraction dropped")
            << Table{{10.9, 20.2}} << QList<int>{0} << QList<QList<double>>{{0, 10, 20}};
        // Truncation gives -3 and 0, where rounding down would give -4 and -1.
        QTest::newRow("toward zero")
            << Table{{-3.7, -0.5}} << QList<int>{1} << QList<QList<double>>{{0, -3, 0}};
        QTest::newRow("dollar sits half its height low")
            << Table{{40, 50}} << QList<int>{3} << QList<QList<double>>{{0, 40, 56}};
        // Kinds 2 and -1 leave no shape behind, so the group is shorter than the table. That is
        // why each expected marker names its row: the first belongs to row 1, the second to row 3.
        QTest::newRow("unknown kinds skipped, the rest drawn")
            << Table{{1, 2}, {3, 4}, {5, 6}, {7, 8}} << QList<int>{2, 0, -1, 1}
            << QList<QList<double>>{{1, 3, 4}, {3, 7, 8}};
        QTest::newRow("third value ignored")
            << Table{{1, 2, 999}} << QList<int>{0} << QList<QList<double>>{{0, 1, 2}};
        QTest::newRow("one value: y 0")
            << Table{{5}, {6}} << QList<int>{0, 0} << QList<QList<double>>{{0, 5, 0}, {1, 6, 0}};
        // Values past the range of a 32-bit int end at its limits, and NaN becomes 0. The last
        // marker is a dollar, which adds its 6 to that 0.
        QTest::newRow("beyond the picture, huge and NaN clamped")
            << Table{{-5000, 9000}, {1e300, -1e300}, {notANumber, notANumber}}
            << QList<int>{0, 1, 3}
            << QList<QList<double>>{{0, -5000, 9000}, {1, 2147483647.0, -2147483648.0}, {2, 0, 6}};
    }
    void scatterMarkers()
    {
        QFETCH(Table, rows);
        QFETCH(QList<int>, kinds);
        QFETCH(QList<QList<double>>, markers);

        Drawing drawing(rows, 9);
        Chart123Data &data = *drawing.graph.ChartData;
        // The helper's first drawing was made before these kinds were set, so the shapes under
        // test come from the second Draw.
        for (int k = 0; k < kinds.size(); ++k)
            data.RowDataPointer[k] = kinds.at(k);
        // The plot box takes no part.
        drawing.graph.Style->x = 1000;
        // A box far to the right with no width would move or drop the markers if their positions
        // depended on it.
        drawing.graph.Style->width = 0;
        QImage picture(8, 8, QImage::Format_RGB32);
        QPainter painter(&picture);
        const auto shapes = drawing.graph.Draw(painter, 9);
        QCOMPARE(shapes->Count(), int(markers.size()));
        for (int i = 0; i < markers.size(); ++i) {
            const int row = int(markers.at(i).at(0));
            const int kind = kinds.at(row);
            const Color colour = data.RowStyle.at(row)->FillColor;
            const Object2D &shape = *shapes->Item(i);
            QCOMPARE(shape.X, markers.at(i).at(1));
            QCOMPARE(shape.Y, markers.at(i).at(2));
            // The dollar is a text in the row's colour and has none of the box fields checked
            // below, so the loop goes on to the next marker.
            if (kind == 3) {
                const auto *dollar = dynamic_cast<const StringShape *>(&shape);
                QVERIFY(dollar);
                QCOMPARE(dollar->Text, QStringLiteral("$"));
                QCOMPARE(dollar->TextSize, 16.0);
                QVERIFY(dollar->Bold);
                QCOMPARE(dollar->FillColor, colour);
                continue;
            }
            const auto *box = dynamic_cast<const RectShape *>(&shape);
            QVERIFY(box);
            // Both casts are tested for either kind, so an oval must not pass as a round rectangle
            // or the other way round.
            QCOMPARE(bool(dynamic_cast<const RoundRectShape *>(box)), kind == 1);
            QCOMPARE(bool(dynamic_cast<const OvalShape *>(box)), kind == 0);
            QCOMPARE(box->Width, 12.0);
            QCOMPARE(box->Height, 12.0);
            QCOMPARE(box->BorderWidth, 4.0);
            QCOMPARE(box->Border, 100.0);
            // The row's colour goes to the outline of these two kinds, and the inside is white.
            QCOMPARE(box->BorderColor, colour);
            QCOMPARE(box->FillColor, RGB(255, 255, 255));
        }
    }

    void emptyTableScattersNothing()
    {
        const Drawing drawing({}, 9);
        QCOMPARE(drawing.shapes->Count(), 0);
    }
};

TARNWICK_TEST_MAIN(TestPiePainters)
#include "tst_piepainters.moc"
