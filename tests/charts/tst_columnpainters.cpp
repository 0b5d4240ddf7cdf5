/*
 * Draws small charts with known values through a real graph and compares the resulting shapes with
 * positions, colours and opacities worked out by hand. Four chart types are covered: 1 and 10 are
 * flat and 3-D columns, 2 and 11 are flat and 3-D stacks. A test builds its data with table(),
 * sets any range or style it needs, wraps the data in a Plot and calls draw(), which returns the
 * group of shapes. That group is then turned into text by describeAll() or kinds(), or its items
 * are read directly by position, so the order of shapes matters as much as their geometry.
 */
#include "Chart123Graph.h"
#include "Shapes.h"
#include "TestMain.h"
#include "modThemeStyle.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// NaN stands for "no minimum given", which leaves every real number, 0 included, free to be a
// genuine MinValue. NaN is unequal to itself, so it has to be detected with std::isnan and not
// with ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

QString num(double value)
{
    // Three decimals are the tolerance of every comparison; "-0" reads as "0".
    QString text = QString::number(value + 0.0, 'f', 3);
    // The test for a point stops the stripping at the integer part. "120.000" loses its zeros,
    // then the point, and stays "120"; without the test it would shrink to "12".
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    // Adding 0.0 above turns a true negative zero positive, but a small negative such as -0.0001
    // still prints as "-0.000" and is stripped to "-0", which is caught here.
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// Uses the dynamic type, as the group hands out plain Object2D references. A shape of an unlisted
// type becomes "other", so it shows up as a mismatch in a list comparison and does not vanish.
QString kindOf(const Object2D &shape)
{
    if (dynamic_cast<const RoundRectShape *>(&shape))
        return QStringLiteral("box");
    if (dynamic_cast<const StringShape *>(&shape))
        return QStringLiteral("text");
    if (dynamic_cast<const FigureShape *>(&shape))
        return QStringLiteral("face");
    if (dynamic_cast<const GradientShape *>(&shape))
        return QStringLiteral("grad");
    return QStringLiteral("other");
}

// A shape as one line: kind, centre and size, the text, or a face's four corners.
QString describe(const Object2D &shape)
{
    QStringList parts{kindOf(shape)};
    if (auto *box = dynamic_cast<const RoundRectShape *>(&shape)) {
        parts << num(box->X) << num(box->Y) << num(box->Width) << num(box->Height);
    } else if (auto *text = dynamic_cast<const StringShape *>(&shape)) {
        parts << QLatin1Char('\'') + text->Text + QLatin1Char('\'') << num(text->X) << num(text->Y);
    } else if (auto *face = dynamic_cast<const FigureShape *>(&shape)) {
        // The start of each line gives one corner, and the end of the last line adds the final
        // one. Three lines therefore give four points, eight numbers: "face 30 20 40 8 130 8 120
        // 20" goes from (30, 20) over the rear edge at y 8 to (120, 20).
        for (const QLineF &line : face->lines())
            parts << num(line.x1()) << num(line.y1());
        // last() must not be called on an empty list, so a face without lines is described by its
        // kind alone.
        if (!face->lines().isEmpty())
            parts << num(face->lines().last().x2()) << num(face->lines().last().y2());
    } else if (auto *gradient = dynamic_cast<const GradientShape *>(&shape)) {
        // Only the number of lines is given; a test that cares about their position or colour
        // reads the GradientShape itself.
        parts << QString::number(gradient->lines().size());
    }
    return parts.join(u' ');
}

// Keeps the order of the group, so a comparison with an expected list also checks which shape
// comes before which.
QStringList describeAll(const Group2D &group)
{
    QStringList lines;
    for (int i = 0; i < group.Count(); ++i)
        lines << describe(*group.Item(i));
    return lines;
}

// The short form of describeAll(), for tests where the sequence of shapes matters and their
// coordinates do not.
QStringList kinds(const Group2D &group)
{
    QStringList list;
    for (int i = 0; i < group.Count(); ++i)
        list << kindOf(*group.Item(i));
    return list;
}

// Whether every coordinate of every shape is a finite number.
bool finiteShapes(const Group2D &group)
{
    // Each shape is checked for its position first and then for whatever else its type holds: a
    // size, the lines of a face or the lines of a gradient. One NaN or infinity anywhere fails the
    // whole group.
    for (int i = 0; i < group.Count(); ++i) {
        const Object2D &shape = *group.Item(i);
        if (!allFinite(shape.X, shape.Y))
            return false;
        // The cast is to RectShape and not to RoundRectShape, so every shape derived from
        // RectShape has its size checked.
        if (auto *box = dynamic_cast<const RectShape *>(&shape);
            box && !allFinite(box->Width, box->Height))
            return false;
        if (auto *face = dynamic_cast<const FigureShape *>(&shape))
            for (const QLineF &l : face->lines())
                if (!allFinite(l.x1(), l.y1(), l.x2(), l.y2()))
                    return false;
        if (auto *gradient = dynamic_cast<const GradientShape *>(&shape))
            for (const GradientShape::Line &l : gradient->lines())
                if (!allFinite(l.line.x1(), l.line.y1(), l.line.x2(), l.line.y2()))
                    return false;
    }
    return true;
}

// A table of rows r0, r1, ... and columns c0, c1, ..., each row in its own colour.
std::shared_ptr<Chart123Data> table(const QList<QList<double>> &rows)
{
    // Each inner list is one row, and its entries are that row's values for c0, c1 and so on.
    // Rows{{10, 20}, {20, 5}} therefore puts 10 and 20 (the second row's first value) into c0, and
    // 20 and 5 into c1.
    auto data = std::make_shared<Chart123Data>();
    for (int r = 0; r < rows.size(); ++r) {
        data->AddRow(QStringLiteral("r%1").arg(r), QString(), rows.at(r));
        // The fill differs by row, 100 150 200 for r0 and 101 150 200 for r1, so a shape can be
        // traced to its row by colour.
        data->RowStyle[r]->FillColor = RGB(100 + r, 150, 200);
        data->RowStyle[r]->BorderColor = RGB(0, 0, r);
    }
    // Runs after the rows are in, because the number of titles to set is taken from the table's
    // column count.
    for (int c = 0; c < data->Columns(); ++c)
        data->ColumnTitle[c] = QStringLiteral("c%1").arg(c);
    return data;
}

// A graph with the plot box (50, 20, 400, 200) and the title band at (50, 230).
struct Plot
{
    // Public, so that a test can change the style between construction and draw(); changes made
    // after draw() do not reach the group already returned.
    Chart123Graph graph;

    explicit Plot(std::shared_ptr<Chart123Data> data)
    {
        graph.ChartData = std::move(data);
        graph.Style->x = 50;
        graph.Style->y = 20;
        graph.Style->width = 400;
        graph.Style->height = 200;
        // The bottom of the plot box is at 20 + 200 = 220, so the title band starts 10 below it.
        graph.xAxis->x = 50;
        graph.xAxis->y = 230;
    }

    // Returns a reference into the group this object holds. The next draw() replaces that group,
    // so finish with one result, or with items read from it, before drawing again.
    const Group2D &draw(int type)
    {
        // The image is tiny because its pixels are never looked at; Draw() only needs a working
        // painter. The painter is declared after the image and so is destroyed first, as Qt
        // requires of a painter and its device.
        QImage image(4, 4, QImage::Format_RGB32);
        QPainter painter(&image);
        m_shapes = graph.Draw(painter, type);
        return *m_shapes;
    }

private:
    // Keeps the shapes alive after draw() returns; without it the returned reference would dangle.
    std::shared_ptr<Group2D> m_shapes;
};

using Rows = QList<QList<double>>;

} // namespace

// Qt Test runs each private slot as a test. A slot named with the suffix _data fills the table for
// the slot of the same name, which then runs once per row and reads the columns with QFETCH by
// name and exact type.
class TestColumnPainters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whole shape lists: the worked examples and the edge cases of the four painters.
    void shapes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<double>("minValue"); // set by the caller after the rows; kNone: not
        QTest::addColumn<QStringList>("expected");

        // Four rows of one value each make four columns side by side under their row titles. The
        // largest value, 80, sets the scale.
        const Rows four{{80}, {40}, {20}, {60}};
        // The scale is 200 / 80 = 2.5 points per unit, measured from 0 although the smallest value
        // is 20. The value 40 is thus 100 high, from 220 up to 120, with its centre at 170. Each
        // slot is 100 wide and the front takes the right-hand 90 of it, so r0 spans 60 to 150. The
        // label's Y is 20 below the column's top, the title is centred on the slot.
        QTest::newRow("columns, flat")
            << 1 << four << kNone
            << QStringList{"box 105 120 90 200", "text '80' 105 40",  "text 'r0' 100 230",
                           "box 205 170 90 100", "text '40' 205 140", "text 'r1' 200 230",
                           "box 305 195 90 50",  "text '20' 305 190", "text 'r2' 300 230",
                           "box 405 145 90 150", "text '60' 405 90",  "text 'r3' 400 230"};
        // In 3-D the chart moves 30 left and its base 20 down, to 240, while the top stays at 20.
        // That leaves 220 points for 80 units, 2.75 each, so 40 becomes 110 high. The side face is
        // 10 wide and fills the gap between fronts: r0 ends at 120 and r1 starts at 130.
        QTest::newRow("columns, 3-D") << 10 << four << kNone
                                      << QStringList{"box 75 130 90 220",
                                                     "face 30 20 40 8 130 8 120 20",
                                                     "face 120 20 130 8 130 228 120 240",
                                                     "text '80' 75 40",
                                                     "text 'r0' 70 250",
                                                     "box 175 185 90 110",
                                                     "face 130 130 140 118 230 118 220 130",
                                                     "face 220 130 230 118 230 228 220 240",
                                                     "text '40' 175 150",
                                                     "text 'r1' 170 250",
                                                     "box 275 212.5 90 55",
                                                     "face 230 185 240 173 330 173 320 185",
                                                     "face 320 185 330 173 330 228 320 240",
                                                     "text '20' 275 205",
                                                     "text 'r2' 270 250",
                                                     "box 375 157.5 90 165",
                                                     "face 330 75 340 63 430 63 420 75",
                                                     "face 420 75 430 63 430 228 420 240",
                                                     "text '60' 375 95",
                                                     "text 'r3' 370 250"};
        // MinValue -40 lifts the zero level to 153.333; the negative column hangs from it.
        QTest::newRow("columns, negative, flat")
            << 1 << Rows{{80}, {-40}} << kNone
            << QStringList{"box 160 86.667 180 133.333", "text '80' 160 40",
                           "text 'r0' 150 230",          "box 360 186.667 180 -66.667",
                           "text '-40' 360 210",         "text 'r1' 350 230"};
        // The range is 80 + 40 = 120 over 220 points, so zero lies at 240 - 73.333 = 166.667. The
        // negative front runs from there to 240 with a negative Height, its top face sits at the
        // zero level, and its label is 10 above its lower end.
        QTest::newRow("columns, negative, 3-D")
            << 10 << Rows{{80}, {-40}} << kNone
            << QStringList{"box 130 93.333 180 146.667",
                           "face 40 20 50 8 230 8 220 20",
                           "face 220 20 230 8 230 154.667 220 166.667",
                           "text '80' 130 40",
                           "text 'r0' 120 250",
                           "box 330 203.333 180 -73.333",
                           "face 240 166.667 250 154.667 430 154.667 420 166.667",
                           "face 420 166.667 430 154.667 430 228 420 240",
                           "text '-40' 330 230",
                           "text 'r1' 320 250"};
        // A MinValue above 0 keeps the columns on the lower edge; the tallest overshoots.
        QTest::newRow("columns, MinValue above 0")
            << 1 << Rows{{80}, {40}} << 20.0
            << QStringList{"box 160 86.667 180 266.667", "text '80' 160 -26.667",
                           "text 'r0' 150 230",          "box 360 153.333 180 133.333",
                           "text '40' 360 106.667",      "text 'r1' 350 230"};
        // Two value columns: groups with gaps, column titles, no row titles.
        // Two value columns: groups with gaps, column titles, no row titles.
        const Rows two{{10, 20}, {20, 5}};
        // Each value column has a slot of 200, of which the group takes 90 percent, 180, centred:
        // 60 to 240 for c0. Each of the two rows gets 90 of that, and its front the right-hand 81.
        // The first front therefore spans 69 to 150, with its centre at 109.5.
        QTest::newRow("columns, two groups, flat")
            << 1 << two << kNone
            << QStringList{"box 109.5 170 81 100", "text '10' 109.5 140", "box 199.5 120 81 200",
                           "text '20' 199.5 40",   "text 'c0' 150 230",   "box 309.5 120 81 200",
                           "text '20' 309.5 40",   "box 399.5 195 81 50", "text '5' 399.5 190",
                           "text 'c1' 350 230"};
        // The groups share 380 here and not 400, from x 20 on: a slot is 190, the group 171, a
        // row's part 85.5 and a front 76.95. The scale is 220 / 20 = 11, so the value 10 is 110
        // high.
        QTest::newRow("columns, two groups, 3-D")
            << 10 << two << kNone
            << QStringList{"box 76.525 185 76.95 110",
                           "face 38.05 130 48.05 118 125 118 115 130",
                           "face 115 130 125 118 125 228 115 240",
                           "text '10' 76.525 150",
                           "box 162.025 130 76.95 220",
                           "face 123.55 20 133.55 8 210.5 8 200.5 20",
                           "face 200.5 20 210.5 8 210.5 228 200.5 240",
                           "text '20' 162.025 40",
                           "text 'c0' 115 250",
                           "box 266.525 130 76.95 220",
                           "face 228.05 20 238.05 8 315 8 305 20",
                           "face 305 20 315 8 315 228 305 240",
                           "text '20' 266.525 40",
                           "box 352.025 212.5 76.95 55",
                           "face 313.55 185 323.55 173 400.5 173 390.5 185",
                           "face 390.5 185 400.5 173 400.5 228 390.5 240",
                           "text '5' 352.025 205",
                           "text 'c1' 305 250"};
        // The taller stack, 60 + 40 = 100, fills the height of 200, so a unit is 2 points. In c0
        // the value 30 runs from 220 to 160, and 50 continues from 160 to 60. Labels are 15 below
        // the top of their segment, and the title follows the last segment of its stack.
        QTest::newRow("stacked, flat")
            << 2 << Rows{{30, 60}, {50, 40}} << kNone
            << QStringList{"box 150 190 180 60", "text '30' 150 175", "box 150 110 180 100",
                           "text '50' 150 75",   "text 'c0' 150 230", "box 350 160 180 120",
                           "text '60' 350 115",  "box 350 60 180 80", "text '40' 350 35",
                           "text 'c1' 350 230"};
        // The base moves down to 240 but the scale stays at 2, unlike in the 3-D columns, whose
        // height grows to 220. The faces are 15 by 18. Only the last segment of a stack has a top
        // face; one below it has just its side.
        QTest::newRow("stacked, 3-D") << 11 << Rows{{30, 60}, {50, 40}} << kNone
                                      << QStringList{"box 135 210 180 60",
                                                     "face 225 180 240 162 240 222 225 240",
                                                     "text '30' 135 195",
                                                     "box 135 130 180 100",
                                                     "face 45 80 60 62 240 62 225 80",
                                                     "face 225 80 240 62 240 162 225 180",
                                                     "text '50' 135 95",
                                                     "text 'c0' 120 250",
                                                     "box 335 180 180 120",
                                                     "face 425 120 440 102 440 222 425 240",
                                                     "text '60' 335 135",
                                                     "box 335 80 180 80",
                                                     "face 245 40 260 22 440 22 425 40",
                                                     "face 425 40 440 22 440 102 425 120",
                                                     "text '40' 335 55",
                                                     "text 'c1' 320 250"};
        // The negative segment hangs below the stack's top; the next starts at its lower end.
        QTest::newRow("stacked, negative")
            << 2 << Rows{{30}, {-20}, {40}} << kNone
            << QStringList{"box 250 160 360 120", "text '30' 250 115",   "box 250 140 360 -80",
                           "text '-20' 250 195",  "box 250 100 360 160", "text '40' 250 35",
                           "text 'c0' 250 230"};
        // A table without rows and columns must give an empty group, with no titles and no stray
        // shapes.
        QTest::newRow("empty, 1") << 1 << Rows{} << kNone << QStringList{};
        QTest::newRow("empty, 10") << 10 << Rows{} << kNone << QStringList{};
        QTest::newRow("empty, 2") << 2 << Rows{} << kNone << QStringList{};
        QTest::newRow("empty, 11") << 11 << Rows{} << kNone << QStringList{};
    }

    void shapes()
    {
        QFETCH(int, type);
        QFETCH(Rows, rows);
        QFETCH(double, minValue);
        QFETCH(QStringList, expected);
        auto data = table(rows);
        // The minimum has to be in place before the chart is drawn, since it shifts the scale;
        // rows marked kNone keep whatever the table worked out itself.
        if (!std::isnan(minValue))
            data->MinValue = minValue;
        data->CalculateStackedMinMax();
        Plot plot(data);
        QCOMPARE(describeAll(plot.draw(type)), expected);
    }

    // A table of value columns and no rows draws the column titles alone.
    void titlesWithoutRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("1") << 1
                           << QStringList{"text 'c0' 116.667 230", "text 'c1' 250 230",
                                          "text 'c2' 383.333 230"};
        // Type 10 spreads its slots over 380 from x 20, so each is 126.667 wide and the first
        // centre is at 83.333. Types 1 and 2 use the full 400 from x 50: 133.333 per slot, first
        // centre at 116.667.
        QTest::newRow("10") << 10
                            << QStringList{"text 'c0' 83.333 250", "text 'c1' 210 250",
                                           "text 'c2' 336.667 250"};
        QTest::newRow("2") << 2
                           << QStringList{"text 'c0' 116.667 230", "text 'c1' 250 230",
                                          "text 'c2' 383.333 230"};
        // Type 11 shifts left by 30 like type 10 but keeps the full width: 20 + 133.333 / 2 =
        // 86.667.
        QTest::newRow("11") << 11
                            << QStringList{"text 'c0' 86.667 250", "text 'c1' 220 250",
                                           "text 'c2' 353.333 250"};
    }

    void titlesWithoutRows()
    {
        QFETCH(int, type);
        QFETCH(QStringList, expected);
        auto data = std::make_shared<Chart123Data>();
        // With no rows to take a column count from, the count is set by hand, and the three titles
        // are then assigned to match it.
        data->setColumns(3);
        data->ColumnTitle = QStringList{"c0", "c1", "c2"};
        Plot plot(data);
        QCOMPARE(describeAll(plot.draw(type)), expected);
    }

    // The faces of a front: depth by whether it fills its slot, the end face left out below
    // the top of a stack, colours shifted and clamped, opacities and outline copied.
    void faces_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("row"); // whose faces are checked
        // QFETCH needs the stored type to match the column's type exactly, which is why the rows
        // write 400.0f here and plain doubles such as 10.0 for dx and dy.
        QTest::addColumn<float>("plotWidth");
        QTest::addColumn<Color>("front");
        QTest::addColumn<bool>("hasTop");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<Color>("topColour");
        QTest::addColumn<Color>("sideColour");

        const Color white = RGB(255, 255, 255);
        const Color blue = RGB(0, 0, 255);
        const Color mid = RGB(100, 150, 200);
        // The top face is 10 lighter than the front and the side face 60 darker. White has no room
        // to get lighter, so its top stays white, and the side is 255 - 60 = 195 in each channel.
        QTest::newRow("column, white") << 10 << 2 << 1 << 400.0f << white << true << 10.0 << 12.0
                                       << white << RGB(195, 195, 195);
        // The shift is the same for all three channels and is cut to what the tightest one allows.
        // Pure blue already has a channel at 255 and two at 0, so it can move neither way and both
        // faces keep its colour.
        QTest::newRow("column, pure blue")
            << 10 << 1 << 0 << 400.0f << blue << true << 10.0 << 12.0 << blue << blue;
        QTest::newRow("column, mid") << 10 << 1 << 0 << 400.0f << mid << true << 10.0 << 12.0
                                     << RGB(110, 160, 210) << RGB(40, 90, 140);
        // The blue channel, 246, has only 9 left, so every channel rises by 9 and not by 10.
        // Darkening is unhindered: 104 - 60 = 44.
        QTest::newRow("column, near white")
            << 10 << 1 << 0 << 400.0f << RGB(104, 174, 246) << true << 10.0 << 12.0
            << RGB(113, 183, 255) << RGB(44, 114, 186);
        QTest::newRow("stack top") << 11 << 2 << 1 << 400.0f << mid << true << 15.0 << 18.0
                                   << RGB(110, 160, 210) << RGB(40, 90, 140);
        // Row 0 lies under row 1, so it has only a side face. Color(0) merely fills the column, as
        // the top colour is not compared when hasTop is false.
        QTest::newRow("stack below top") << 11 << 2 << 0 << 400.0f << mid << false << 15.0 << 18.0
                                         << Color(0) << RGB(40, 90, 140);
        // With a plot width of 0 the front is as wide as its slot, so the depth is the 10 by 12 of
        // the columns and not the 15 by 18 of the other stacks.
        QTest::newRow("stack of zero width") << 11 << 1 << 0 << 0.0f << mid << true << 10.0 << 12.0
                                             << RGB(110, 160, 210) << RGB(40, 90, 140);
    }

    void faces()
    {
        QFETCH(int, type);
        QFETCH(int, rowCount);
        QFETCH(int, row);
        QFETCH(float, plotWidth);
        QFETCH(Color, front);
        QFETCH(bool, hasTop);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(Color, topColour);
        QFETCH(Color, sideColour);

        auto data = table(Rows(rowCount, QList<double>{10}));
        data->RowStyle[row]->FillColor = front;
        data->RowStyle[row]->BorderColor = RGB(1, 2, 3);
        // The row's opacity, 60, and the style's, 80, differ on purpose: a face that took its
        // value from the wrong one would not match its front.
        data->RowStyle[row]->FillTransparent = 60;
        data->CalculateStackedMinMax();
        Plot plot(data);
        plot.graph.Style->width = plotWidth;
        plot.graph.Style->FillTransparent = 80;
        const Group2D &shapes = plot.draw(type);

        // Walks the group to the front of the wanted row and leaves index on it, so that ++index
        // below yields its faces. Shadow rings are boxes too and a gradient would sit between the
        // faces, so this works only with both switched off.
        int index = -1;
        for (int boxes = 0; boxes <= row;)
            if (kindOf(*shapes.Item(++index)) == QLatin1String("box"))
                ++boxes;
        const auto column = shapes.itemAs<RoundRectShape>(index);
        // X and Y are the centre of the front. Height is negative for a column that hangs from the
        // zero level, so its absolute value is used to get the upper and lower edge in the right
        // order.
        const double left = column->X - column->Width / 2;
        const double right = left + column->Width;
        const double top = column->Y - std::fabs(column->Height) / 2;
        const double bottom = top + std::fabs(column->Height);

        if (hasTop) {
            const auto face = shapes.itemAs<FigureShape>(++index);
            QVERIFY(face);
            QCOMPARE(face->lines().size(), 3);
            QCOMPARE(face->lines().at(0), QLineF(left, top, left + dx, top - dy));
            QCOMPARE(face->lines().at(2), QLineF(right + dx, top - dy, right, top));
            QCOMPARE(face->FillColor, topColour);
            QCOMPARE(face->Fill, column->Fill);
            QCOMPARE(face->Border, column->Border);
            QCOMPARE(face->BorderColor, column->BorderColor);
        }
        const auto side = shapes.itemAs<FigureShape>(++index);
        QVERIFY(side);
        QCOMPARE(side->lines().size(), 3);
        QCOMPARE(side->lines().at(0), QLineF(right, top, right + dx, top - dy));
        QCOMPARE(side->lines().at(1), QLineF(right + dx, top - dy, right + dx, bottom - dy));
        QCOMPARE(side->lines().at(2), QLineF(right + dx, bottom - dy, right, bottom));
        QCOMPARE(side->FillColor, sideColour);
        // Unlike the top face, the side face does not copy the opacity of its front but keeps the
        // default of a new FigureShape. Its outline is still the front's.
        QCOMPARE(side->Fill, FigureShape().Fill);
        QCOMPARE(side->Border, column->Border);
        QCOMPARE(side->BorderColor, column->BorderColor);
        // The label must come directly after the side face, which proves that the front has no
        // further face.
        QCOMPARE(kindOf(*shapes.Item(index + 1)), QStringLiteral("text"));
    }

    // Which painter sets which opacity and outline on its fronts.
    void frontStyle()
    {
        auto data = table(Rows{{10}});
        data->RowStyle[0]->FillTransparent = 60;
        data->RowStyle[0]->BorderColor = RGB(1, 2, 3);
        data->CalculateStackedMinMax();
        Plot plot(data);
        // 80 here against 60 on the row shows where each painter takes its opacity from: columns
        // use the chart's style, stack segments the row's.
        plot.graph.Style->FillTransparent = 80;

        const auto column = plot.draw(1).itemAs<RoundRectShape>(0);
        QCOMPARE(column->Fill, 80.0);
        QCOMPARE(column->Border, 80.0);
        QCOMPARE(column->BorderColor, RGB(1, 2, 3));
        QCOMPARE(column->CornerWidth, RoundRectShape().CornerWidth);

        // A segment ignores the row's border colour and has a fully opaque black outline and
        // square corners, whereas a column keeps the default corner width. This draw replaces the
        // first group, whose front has been checked by now.
        const auto segment = plot.draw(2).itemAs<RoundRectShape>(0);
        QCOMPARE(segment->Fill, 60.0);
        QCOMPARE(segment->Border, 100.0);
        QCOMPARE(segment->BorderColor, RGB(0, 0, 0));
        QCOMPARE(segment->CornerWidth, 0.0);
        QCOMPARE(segment->CornerHeight, 0.0);
    }

    // Where shadows and gradients go among a one-value chart's shapes.
    void shapeOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<bool>("gradient");
        QTest::addColumn<QStringList>("expected");
        // A shadow consists of ten boxes that come before the front they belong to, so with a
        // shadow the front of the first column is item 10.
        const QStringList rings(10, QStringLiteral("box"));
        const QStringList plain{"box", "text", "text"};
        QTest::newRow("1") << 1 << false << false << plain;
        QTest::newRow("1 shadow") << 1 << true << false << rings + plain;
        QTest::newRow("1 gradient")
            << 1 << false << true << QStringList{"box", "grad", "text", "text"};
        QTest::newRow("1 both") << 1 << true << true
                                << rings + QStringList{"box", "grad", "text", "text"};
        QTest::newRow("10") << 10 << false << false
                            << QStringList{"box", "face", "face", "text", "text"};
        // Each gradient follows the shape list closely: the one after the top face belongs to that
        // face, while the one after the side face belongs to the front.
        QTest::newRow("10 both") << 10 << true << true
                                 << rings
                + QStringList{"box", "face", "grad", "face", "grad", "text", "text"};
        // Stacks draw no shadow even when it is switched on, so only the gradient is added here;
        // the same holds for type 11 below.
        QTest::newRow("2 both") << 2 << true << true << QStringList{"box", "grad", "text", "text"};
        QTest::newRow("11 shadow")
            << 11 << true << false << QStringList{"box", "face", "face", "text", "text"};
        QTest::newRow("11 both") << 11 << true << true
                                 << QStringList{"box",  "face", "grad", "face",
                                                "grad", "text", "text"};
    }

    void shapeOrder()
    {
        QFETCH(int, type);
        QFETCH(bool, shadow);
        QFETCH(bool, gradient);
        QFETCH(QStringList, expected);
        auto data = table(Rows{{80}});
        data->CalculateStackedMinMax();
        Plot plot(data);
        plot.graph.Style->Shadow = shadow;
        plot.graph.Style->Gradient = gradient;
        const Group2D &shapes = plot.draw(type);
        QCOMPARE(kinds(shapes), expected);
        // Type 1 is the one flat type with rings. The first ring lies 4 to the right of the
        // front's centre, counted from that centre as a whole number, so a front centred on 270
        // has it at 274. Its fill opacity is 0, which leaves just an outline.
        if (shadow && type == 1) {
            const auto ring = shapes.itemAs<RoundRectShape>(0);
            const auto column = shapes.itemAs<RoundRectShape>(10);
            QCOMPARE(ring->X, double(toInt32(column->X) + 4));
            QCOMPARE(ring->Fill, 0.0);
        }
    }

    // The gradient over a 3-D column's top face: from the face's colour, rightwards, to that
    // colour darkened by 60, one line per pixel of the column's width.
    void topFaceGradient()
    {
        auto data = table(Rows{{80}, {40}, {20}, {60}});
        data->RowStyle[0]->FillColor = RGB(100, 150, 200);
        Plot plot(data);
        plot.graph.Style->Gradient = true;
        const Group2D &shapes = plot.draw(10);
        // Confirms that items 2 and 4 really are gradients before they are read as such below.
        QCOMPARE(kinds(shapes).mid(0, 7),
                 (QStringList{"box", "face", "grad", "face", "grad", "text", "text"}));
        const auto lines = shapes.itemAs<GradientShape>(2)->lines();
        // Column 0 spans 30..120 with its top at 20; the face is 10 by 12.
        QCOMPARE(lines.size(), 91);
        // The lines run parallel to the slanted edge of the face, moved 2 to the right and kept 1
        // inside at top and bottom: the edge from (30, 20) to (40, 8) becomes (32, 19) to (42, 9).
        // The last of the 91 lies 90 further right, at 122.
        QCOMPARE(lines.first().line, QLineF(32, 19, 42, 9));
        QCOMPARE(lines.last().line, QLineF(122, 19, 132, 9));
        // The front, 100 150 200, gives a top face 10 lighter, 110 160 210. Taking 60 from that
        // gives the end colour 50 100 150.
        QCOMPARE(lines.first().colour, RGB(110, 160, 210));
        QCOMPARE(lines.last().colour, RGB(50, 100, 150));
        // The front's own gradient, top to bottom, follows the side face.
        const auto front = shapes.itemAs<GradientShape>(4)->lines();
        QCOMPARE(front.first().colour, RGB(100, 150, 200));
        QCOMPARE(front.first().line.y1(), 22.0);
    }

    // Points per unit of the stacked range, read off a segment of the value 1.
    void stackedScale_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("length");
        QTest::addColumn<double>("stackedMax");
        QTest::addColumn<double>("stackedMin");
        QTest::addColumn<double>("scale");
        // 200 points over a range of 250 is 0.8 per unit. A negative minimum widens the range: 150
        // + 50 = 200 gives 1.0, and the 3-D stack has the same scale.
        QTest::newRow("0 to 250") << 2 << 200.0f << 250.0 << 0.0 << 0.8;
        QTest::newRow("-50 to 150") << 2 << 200.0f << 150.0 << -50.0 << 1.0;
        QTest::newRow("-50 to 150, 3-D") << 11 << 200.0f << 150.0 << -50.0 << 1.0;
        QTest::newRow("length 0") << 2 << 0.0f << 250.0 << 0.0 << 0.0;
        // A range of zero must give the scale 0 and not a division by zero. With length 0 as well,
        // the plain quotient would be 0 / 0, NaN.
        QTest::newRow("no range") << 2 << 200.0f << 0.0 << 0.0 << 0.0;
        QTest::newRow("no range, 3-D") << 11 << 200.0f << 0.0 << 0.0 << 0.0;
        QTest::newRow("no range, length 0") << 2 << 0.0f << 5.0 << 5.0 << 0.0;
        // 1e308 minus -1e308 exceeds the largest double and becomes infinity, so the scale must
        // come out as 0.
        QTest::newRow("infinite range") << 2 << 200.0f << 1e308 << -1e308 << 0.0;
    }

    void stackedScale()
    {
        QFETCH(int, type);
        QFETCH(float, length);
        QFETCH(double, stackedMax);
        QFETCH(double, stackedMin);
        QFETCH(double, scale);
        auto data = table(Rows{{1}});
        // The range is written directly, in place of a call to CalculateStackedMinMax(), so that
        // it can be one that the single value 1 would not produce.
        data->StackedMaxValue = stackedMax;
        data->StackedMinValue = stackedMin;
        Plot plot(data);
        plot.graph.Style->height = length;
        // Item 0 is the segment itself, and as its value is 1 its height equals the scale.
        const auto segment = plot.draw(type).itemAs<RoundRectShape>(0);
        QCOMPARE(segment->Height, scale);
    }

    // Values that leave nothing to scale by, or cannot be placed: every shape stays finite,
    // every value keeps its label, and the group paints.
    void degenerateValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<float>("plotWidth");
        QTest::addColumn<float>("plotHeight");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Each case runs on all four chart types, with the type number in front of the name to
        // keep the row names distinct.
        for (int type : {1, 10, 2, 11}) {
            const QByteArray t = QByteArray::number(type);
            QTest::newRow(t + " all zero") << type << Rows{{0}, {0}, {0}} << 400.0f << 200.0f;
            QTest::newRow(t + " one zero") << type << Rows{{0}} << 400.0f << 200.0f;
            QTest::newRow(t + " all equal") << type << Rows{{-5, -5}} << 400.0f << 200.0f;
            QTest::newRow(t + " NaN") << type << Rows{{nan, 3}, {4, 2}} << 400.0f << 200.0f;
            // In a stack these values are added up, and inf + -inf is NaN, so the sum needs
            // handling as well as the single values. The 1e308 case is similar: two finite values
            // whose sum overflows to infinity.
            QTest::newRow(t + " infinity") << type << Rows{{inf}, {-inf}, {1}} << 400.0f << 200.0f;
            QTest::newRow(t + " 1e300") << type << Rows{{1e300}, {-1e300}, {1}} << 400.0f << 200.0f;
            QTest::newRow(t + " 1e308")
                << type << Rows{{1e308, 1e308}, {1e308, 1e308}} << 400.0f << 200.0f;
            // The scale gets huge here, 200 / 1e-300 = 2e302, yet is still finite, and multiplied
            // by the value it gives an ordinary height.
            QTest::newRow(t + " tiny range") << type << Rows{{1e-300}} << 400.0f << 200.0f;
            QTest::newRow(t + " empty plot") << type << Rows{{3}, {4}} << 0.0f << 0.0f;
        }
    }

    void degenerateValues()
    {
        QFETCH(int, type);
        QFETCH(Rows, rows);
        QFETCH(float, plotWidth);
        QFETCH(float, plotHeight);
        auto data = table(rows);
        data->CalculateStackedMinMax();
        Plot plot(data);
        plot.graph.Style->width = plotWidth;
        plot.graph.Style->height = plotHeight;
        // Shadow and gradient are switched on so that the coordinates of rings and gradient lines
        // are checked for these values too.
        plot.graph.Style->Shadow = true;
        plot.graph.Style->Gradient = true;
        const Group2D &shapes = plot.draw(type);
        QVERIFY(finiteShapes(shapes));
        // Titles from table() begin with c or r, so each remaining text counts as a value label.
        // There must be one for every value, including those that cannot be placed.
        int labels = 0;
        for (int i = 0; i < shapes.Count(); ++i)
            if (auto text = shapes.itemAs<StringShape>(i);
                text && !text->Text.startsWith(u'c') && !text->Text.startsWith(u'r'))
                ++labels;
        QCOMPARE(labels, int(rows.size() * rows.first().size()));

        // Passing finiteShapes() does not show that the group can be painted, so it is also drawn
        // once onto a real image. The pixels are not compared.
        QImage image(500, 300, QImage::Format_RGB32);
        QPainter painter(&image);
        DrawObject(painter, shapes, 0, 0);
    }

    // With every value 0 the columns lie flat on the zero level. Their labels would stand on
    // the titles under it (20 or 15 below it), so they stand just above the columns instead;
    // those of one stack one above the other.
    void allZeroColumns_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("face"); // how far the top face rises
        // The level is the base of the chart, 220 flat and 240 in 3-D. The face height is 0 for
        // flat charts, 12 for columns and 18 for stacks, the same depths as in faces_data().
        QTest::newRow("1") << 1 << 220.0 << 0.0;
        QTest::newRow("10") << 10 << 240.0 << 12.0;
        QTest::newRow("2") << 2 << 220.0 << 0.0;
        QTest::newRow("11") << 11 << 240.0 << 18.0;
    }

    void allZeroColumns()
    {
        QFETCH(int, type);
        QFETCH(double, level);
        QFETCH(double, face);
        auto data = table(Rows{{0}, {0}});
        data->CalculateStackedMinMax();
        Plot plot(data);
        const Group2D &shapes = plot.draw(type);
        int columns = 0;
        int labels = 0;
        // Holds the bounds of the last label; it is null until the first one has been seen, which
        // marks the bottom of a stack.
        QRectF previous;
        for (int i = 0; i < shapes.Count(); ++i) {
            if (const auto box = shapes.itemAs<RoundRectShape>(i)) {
                ++columns;
                QCOMPARE(box->Height, 0.0);
                QCOMPARE(box->Y, level);
            }
            // The exact match with "0" leaves out the titles r0, r1 and c0.
            if (const auto text = shapes.itemAs<StringShape>(i); text && text->Text == "0") {
                ++labels;
                const QRectF box = text->bounds();
                const bool stacked = type == 2 || type == 11;
                // The line the label must stand on. For type 11 the first label stands on 240 - 18
                // = 222, so its bottom has to lie above 217 and no lower than 222; the second
                // stands on the top of the first. Unstacked columns are side by side, so each
                // label is measured from the column itself.
                const double below = stacked && !previous.isNull() ? previous.top() : level - face;
                QVERIFY2(box.bottom() <= below && box.bottom() > below - 5,
                         qPrintable(QString::number(box.bottom())));
                previous = box;
            }
        }
        // Guards against a loop that passes because it found nothing to check.
        QCOMPARE(columns, 2);
        QCOMPARE(labels, 2);
    }
};

// Supplies the program's entry point for this class. The class has Q_OBJECT and is defined in a
// .cpp file, so the moc output has to be included after its definition, or its meta-object code
// would be missing at link time.
TARNWICK_TEST_MAIN(TestColumnPainters)
#include "tst_columnpainters.moc"
