/*
 * Checks the shapes the graph produces for chart types 3 and 4, flat, and 12 and 13, in 3-D,
 * mostly by turning them into short text and comparing lists. A data slot supplies tables and
 * expectations, makeTable builds the data, Graph sets the plot box and draws, and describe or
 * kinds puts the returned group into words. CalculateStackedMinMax is run on the filled table
 * before a stacked type is drawn. The expected numbers follow from the plot box and the values,
 * since shapes are compared and not pixels.
 */
#include "TestMain.h"

#include "Chart123Graph.h"
#include "Group2D.h"
#include "Shapes.h"

#include <QImage>
#include <QObject>
#include <QPainter>

#include <limits>

using Table = QList<QList<double>>;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Coordinates to three decimals, so that whole lists of shapes compare as text.
QString num(double value)
{
    QString text = QString::number(value, 'f', 3);
    // Zeros go only while the text still has a point, so 197.500 becomes 197.5 and 200.000 becomes
    // 200 without losing zeros of its own.
    while (text.contains(QLatin1Char('.')) && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    // A tiny negative such as -0.0002 prints as -0.000 and is trimmed to -0, which has to match a
    // plain zero.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString hex(Color colour)
{
    // Red comes first: RGB(100, 150, 200) reads #6496c8. The zero fill keeps blue at #0000ff
    // instead of padding it with blanks.
    return QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0'));
}

QString point(QPointF p)
{
    return num(p.x()) + QLatin1Char(',') + num(p.y());
}

// One line per shape: bars by centre and size, faces by their four corners and colour,
// gradients by line count, first line and end colours, texts by where they stand.
QString describe(const Object2D &shape)
{
    // The first cast that fits decides the wording. A shape of no known kind becomes "other", so
    // it shows up as a difference instead of being skipped.
    if (const auto *text = dynamic_cast<const StringShape *>(&shape)) {
        // The three-argument form fills its places in one pass, so a title that itself contains %2
        // is not filled in again.
        QString line
            = QStringLiteral("text '%1' %2,%3").arg(text->Text, num(text->X), num(text->Y));
        // Column titles are expected as "turned -1.57". At three decimals an exact half pi would
        // read -1.571 and fail.
        if (text->Rotation != 0)
            line += QStringLiteral(" turned ") + num(text->Rotation);
        return line;
    }
    if (const auto *face = dynamic_cast<const FigureShape *>(&shape)) {
        // The corners are the start of the first line and then the end of each line, so three
        // lines give four corners. value(0) yields a default line for an empty face, which then
        // reads as the single corner 0,0.
        QStringList corners{point(face->lines().value(0).p1())};
        for (const QLineF &line : face->lines())
            corners << point(line.p2());
        return QStringLiteral("face ") + corners.join(QLatin1Char(' ')) + QLatin1Char(' ')
            + hex(face->FillColor);
    }
    if (const auto *gradient = dynamic_cast<const GradientShape *>(&shape)) {
        // Needs at least one line, because of first() and last(). The count, the first line and
        // the end colours pin down a gradient without listing hundreds of lines.
        const auto &lines = gradient->lines();
        return QStringLiteral("grad %1 %2>%3 %4..%5")
            .arg(lines.size())
            .arg(point(lines.first().line.p1()), point(lines.first().line.p2()),
                 hex(lines.first().colour), hex(lines.last().colour));
    }
    // X and Y are the centre, and a negative width is kept: a bar running from 150 back to 50
    // reads as centre 100, width -100.
    if (const auto *bar = dynamic_cast<const RoundRectShape *>(&shape))
        return QStringLiteral("bar %1,%2 %3x%4")
            .arg(num(bar->X), num(bar->Y), num(bar->Width), num(bar->Height));
    return QStringLiteral("other");
}

// Keeps the group's order. The empty default prefix matches every line; a prefix such as "bar"
// loses the order between bars and texts, which kinds covers.
QStringList describeAll(const Group2D &group, const QString &prefix = QString())
{
    QStringList lines;
    for (int i = 0; i < group.Count(); ++i) {
        const QString line = describe(*group.Item(i));
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

// The group's shapes as letters: h shadow ring, R bar, F face, G gradient, S text.
QString kinds(const Group2D &group)
{
    QString letters;
    for (int i = 0; i < group.Count(); ++i) {
        const Object2D *shape = group.Item(i).get();
        // A shadow ring and a bar have the same class and differ here by Fill, so a bar with a
        // fill of 0 would count as a ring.
        if (dynamic_cast<const StringShape *>(shape))
            letters += 'S';
        else if (dynamic_cast<const FigureShape *>(shape))
            letters += 'F';
        else if (dynamic_cast<const GradientShape *>(shape))
            letters += 'G';
        else if (dynamic_cast<const RoundRectShape *>(shape))
            letters += shape->Fill == 0 ? 'h' : 'R';
        else
            letters += '?';
    }
    return letters;
}

bool finiteShape(const Object2D &shape)
{
    // The position is tested for each shape, then the size or the lines, because a face or
    // gradient can hold a bad point while its own X and Y are fine.
    if (!allFinite(shape.X, shape.Y))
        return false;
    if (const auto *rect = dynamic_cast<const RectShape *>(&shape))
        return allFinite(rect->Width, rect->Height);
    if (const auto *face = dynamic_cast<const FigureShape *>(&shape)) {
        for (const QLineF &l : face->lines())
            if (!allFinite(l.x1(), l.y1(), l.x2(), l.y2()))
                return false;
    }
    if (const auto *gradient = dynamic_cast<const GradientShape *>(&shape)) {
        for (const auto &l : gradient->lines())
            if (!allFinite(l.line.x1(), l.line.y1(), l.line.x2(), l.line.y2()))
                return false;
    }
    return true;
}

// Rows titled r0, r1, ..., columns c0, c1, ..., every row in one fill colour.
std::shared_ptr<Chart123Data> makeTable(const Table &rows, Color fill = RGB(100, 150, 200))
{
    auto data = std::make_shared<Chart123Data>();
    for (int j = 0; j < rows.size(); ++j) {
        data->AddRow(QStringLiteral("r%1").arg(j), QString(), rows.at(j));
        data->RowStyle[j]->FillColor = fill;
        // White is far from the fill, so a gradient starting at GradientColor can be told from one
        // derived from the fill: #ffffff against #285a8c in the faces test.
        data->RowStyle[j]->GradientColor = RGB(255, 255, 255);
        data->RowStyle[j]->BorderColor = RGB(255, 0, 0); // bars must not take it
    }
    // Titles come last because the table has its column count only once the rows are in.
    for (int i = 0; i < data->Columns(); ++i)
        data->ColumnTitle[i] = QStringLiteral("c%1").arg(i);
    return data;
}

// One chart on a fixed plot box. The vertical axis stands at x 5, where the flat types put their
// titles; the 3-D types put them at -25, 30 further left.
struct Graph
{
    Chart123Graph graph;

    explicit Graph(std::shared_ptr<Chart123Data> data, QRectF plot = {50, 20, 400, 200})
    {
        graph.ChartData = std::move(data);
        graph.Style->x = plot.x();
        graph.Style->y = plot.y();
        graph.Style->width = plot.width();
        graph.Style->height = plot.height();
        graph.yAxis->x = 5;
        graph.yAxis->y = float(plot.y());
    }

    std::shared_ptr<Group2D> draw(int type)
    {
        // Eight pixels square is enough although bars reach x 450, because the geometry comes from
        // Style. The returned group is shared and outlives both painter and surface.
        QImage surface(8, 8, QImage::Format_RGB32);
        QPainter painter(&surface);
        return graph.Draw(painter, type);
    }
};

bool stacked(int type)
{
    return type == 4 || type == 13;
}

} // namespace

class tst_BarPainters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for each row its data slot added. The shadow test has no data slot
    // and runs once.
    void layout_data();
    void layout();
    void faces_data();
    void faces();
    void shapeOrder_data();
    void shapeOrder();
    void opacitiesAndOutline_data();
    void opacitiesAndOutline();
    void shadowKeepsPlaceBeforeBandMove();
    void tablesWithoutValues_data();
    void tablesWithoutValues();
    void hostileValues_data();
    void hostileValues();
};

void tst_BarPainters::layout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Table>("rows");
    QTest::addColumn<QRectF>("plot");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QStringList>("texts");

    const QRectF plot(50, 20, 400, 200);
    // Four rows in a height of 200 get 50 each, nine tenths of it bar, and the largest value, 80,
    // spans 400. So 60 is 300 wide from x 50, centre 200, with its label 15 inside the end, at
    // 335. Rows are laid from the bottom up: r3 comes first, its bar resting on 220, centre 197.5.
    const Table four{{80}, {40}, {20}, {60}};
    QTest::newRow("bars, one column")
        << 3 << four << plot
        << QStringList{"bar 200,197.5 300x45", "bar 100,147.5 100x45", "bar 150,97.5 200x45",
                       "bar 250,47.5 400x45"}
        << QStringList{"text '60' 335,217", "text 'r3' 5,195",   "text '20' 135,167",
                       "text 'r2' 5,145",   "text '40' 235,117", "text 'r1' 5,95",
                       "text '80' 435,67",  "text 'r0' 5,45"};
    // The bars start 30 further left and 20 lower than the flat ones, and the full width is 415
    // instead of 400: 60 of 80 gives 311.25 from x 20, centre 175.625.
    QTest::newRow("3-D bars, one column")
        << 12 << four << plot
        << QStringList{"bar 175.625,217.5 311.25x45", "bar 71.875,167.5 103.75x45",
                       "bar 123.75,117.5 207.5x45", "bar 227.5,67.5 415x45"}
        << QStringList{"text '60' 316.25,237", "text 'r3' -25,215", "text '20' 108.75,187",
                       "text 'r2' -25,165",    "text '40' 212.5,137", "text 'r1' -25,115",
                       "text '80' 420,87",     "text 'r0' -25,65"};

    // With two columns the rows are grouped in bands, which a height of 205 puts 100 apart: 90 for
    // bars and 10 of gap. Two rows take 45 each, with bars of 40.5. The titles now name columns
    // and stand at the middle of the band: 125 to 215 gives 170.
    const Table twoByTwo{{30, 10}, {20, 40}};
    QTest::newRow("bars, two columns")
        << 3 << twoByTwo << QRectF(50, 20, 400, 205)
        << QStringList{"bar 250,194.75 400x40.5", "bar 100,149.75 100x40.5",
                       "bar 150,94.75 200x40.5", "bar 200,49.75 300x40.5"}
        << QStringList{"text '40' 435,212", "text '10' 135,167", "text 'c1' 5,170 turned -1.57",
                       "text '20' 235,112", "text '30' 335,67",  "text 'c0' 5,70 turned -1.57"};
    // The bands are 95 apart here instead of 100. Half a band is 47.5, and nine tenths taken twice
    // leaves a bar of 38.475.
    QTest::newRow("3-D bars, two columns")
        << 12 << twoByTwo << QRectF(50, 20, 400, 205)
        << QStringList{"bar 227.5,225.013 415x38.475", "bar 71.875,182.263 103.75x38.475",
                       "bar 123.75,130.013 207.5x38.475", "bar 175.625,87.263 311.25x38.475"}
        << QStringList{"text '40' 420,241.25",          "text '10' 108.75,198.5",
                       "text 'c1' -25,182.5 turned -1.57", "text '20' 212.5,146.25",
                       "text '30' 316.25,103.5",        "text 'c0' -25,87.5 turned -1.57"};
    // The zero level moves right by the negative part of the range; a negative bar reaches
    // left from it and its label stands inside its left end.
    QTest::newRow("bars, negative value") << 3 << Table{{30}, {-10}} << plot
                                          << QStringList{"bar 100,175 -100x90", "bar 300,75 300x90"}
                                          << QStringList{"text '-10' 65,217", "text 'r1' 5,170",
                                                         "text '30' 435,117", "text 'r0' 5,70"};
    // A range of zero must not end in a division by zero: the width is 0, while the bar keeps its
    // place and height and its label stays 15 left of the end.
    QTest::newRow("bars, all zero")
        << 3 << Table{{0}, {0}} << plot << QStringList{"bar 50,175 0x90", "bar 50,75 0x90"}
        << QStringList{"text '0' 35,217", "text 'r1' 5,170", "text '0' 35,117", "text 'r0' 5,70"};

    const QRectF low(50, 20, 400, 160);
    // Both columns add up to 50, so one unit is 8 wide: 30 runs from 50 to 290, centre 170, and 20
    // goes on to 450, centre 370. Columns run downwards, c0 first, and labels stand 13 inside the
    // end instead of 15.
    QTest::newRow("stacked bars")
        << 4 << twoByTwo << low
        << QStringList{"bar 170,56 240x72", "bar 370,56 160x72", "bar 90,136 80x72",
                       "bar 290,136 320x72"}
        << QStringList{"text '30' 277,56",  "text '20' 437,56",  "text 'c0' 5,60 turned -1.57",
                       "text '10' 117,136", "text '40' 437,136", "text 'c1' 5,140 turned -1.57"};
    // Moved 30 left and 20 down like the 3-D bars, but the widths stay 240 and 160, and a bar
    // takes seven tenths of its slot of 80, which is 56.
    QTest::newRow("3-D stacked bars")
        << 13 << twoByTwo << low
        << QStringList{"bar 140,84 240x56", "bar 340,84 160x56", "bar 60,164 80x56",
                       "bar 260,164 320x56"}
        << QStringList{"text '30' 247,84", "text '20' 407,84",  "text 'c0' -25,80 turned -1.57",
                       "text '10' 87,164", "text '40' 407,164", "text 'c1' -25,160 turned -1.57"};
    // A negative segment moves the running end back; the next one starts at its left end.
    QTest::newRow("stacked, negative segment")
        << 4 << Table{{30}, {-10}, {20}} << QRectF(50, 20, 400, 100)
        << QStringList{"bar 200,65 300x90", "bar 300,65 -100x90", "bar 350,65 200x90"}
        << QStringList{"text '30' 337,65", "text '-10' 237,65", "text '20' 437,65",
                       "text 'c0' 5,70 turned -1.57"};
    // A negative column sum widens the range, but every bar still starts at the left edge.
    QTest::newRow("stacked, negative sum")
        << 4 << Table{{30, -20}} << low << QStringList{"bar 170,56 240x72", "bar -30,136 -160x72"}
        << QStringList{"text '30' 277,56", "text 'c0' 5,60 turned -1.57", "text '-20' -123,136",
                       "text 'c1' 5,140 turned -1.57"};
}

void tst_BarPainters::layout()
{
    QFETCH(int, type);
    QFETCH(Table, rows);
    QFETCH(QRectF, plot);
    QFETCH(QStringList, bars);
    QFETCH(QStringList, texts);

    auto data = makeTable(rows);
    // Types 3 and 12 go without the stacked range here, which shows that they do not depend on it.
    if (stacked(type))
        data->CalculateStackedMinMax();
    Graph g(data, plot);
    const auto group = g.draw(type);
    QCOMPARE(describeAll(*group, QStringLiteral("bar")), bars);
    QCOMPARE(describeAll(*group, QStringLiteral("text")), texts);
}

void tst_BarPainters::faces_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Table>("rows");
    QTest::addColumn<QRectF>("plot");
    QTest::addColumn<Color>("fill");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QStringList>("shapes");

    // The bar covers x 20 to 435 and y 45 to 90, and a third of 45 is 15, so the end face rises
    // from 435,45 to 450,30. Its colour is the fill less 30 per channel, 100,150,200 to
    // 70,120,170; the top face is the fill plus 10.
    const QRectF one(50, 20, 400, 50);
    // A bar is nine tenths of its slot: faces Height / 3 up, end face first.
    QTest::newRow("bar") << 12 << Table{{80}} << one << RGB(100, 150, 200) << false
                         << QStringList{"bar 227.5,67.5 415x45",
                                        "face 435,45 450,30 450,75 435,90 #4678aa",
                                        "face 20,45 35,30 450,30 435,45 #6ea0d2",
                                        "text '80' 420,87", "text 'r0' -25,65"};
    // The end face's gradient goes from the fill to the fill less 50, in 46 lines for a height of
    // 45. The bar's own goes from the row's GradientColor to the fill, in 414 upright lines for a
    // width of 415.
    QTest::newRow("bar, gradient") << 12 << Table{{80}} << one << RGB(100, 150, 200) << true
                                   << QStringList{"bar 227.5,67.5 415x45",
                                                  "face 435,45 450,30 450,75 435,90 #4678aa",
                                                  "face 20,45 35,30 450,30 435,45 #6ea0d2",
                                                  "grad 46 435,44>450,31 #6496c8..#326496",
                                                  "grad 414 21,47>21,89 #ffffff..#6496c8",
                                                  "text '80' 420,87",
                                                  "text 'r0' -25,65"};
    // Less 30 makes 225, e1, in each channel, while plus 10 would pass 255, so the top face stays
    // white.
    QTest::newRow("white bar") << 12 << Table{{80}} << one << RGB(255, 255, 255) << false
                               << QStringList{"bar 227.5,67.5 415x45",
                                              "face 435,45 450,30 450,75 435,90 #e1e1e1",
                                              "face 20,45 35,30 450,30 435,45 #ffffff",
                                              "text '80' 420,87", "text 'r0' -25,65"};
    // A shade that would push a channel out of 0 to 255 leaves the whole colour as it was.
    // Clamping channel by channel would give #0000e1 and #0a0aff instead.
    QTest::newRow("blue bar") << 12 << Table{{80}} << one << RGB(0, 0, 255) << false
                              << QStringList{"bar 227.5,67.5 415x45",
                                             "face 435,45 450,30 450,75 435,90 #0000ff",
                                             "face 20,45 35,30 450,30 435,45 #0000ff",
                                             "text '80' 420,87", "text 'r0' -25,65"};
    // No height never fills the slot, and its faces lie flat.
    QTest::newRow("bar of no height")
        << 12 << Table{{80}} << QRectF(50, 20, 400, 0) << RGB(100, 150, 200) << false
        << QStringList{"bar 227.5,40 415x0", "face 435,40 450,40 450,40 435,40 #4678aa",
                       "face 20,40 35,40 450,40 435,40 #6ea0d2", "text '80' 420,37",
                       "text 'r0' -25,40"};

    // A segment fills its slot: faces Height / 4 up; only the last row has an end face, but
    // every segment has the end face's gradient.
    const QRectF band(50, 20, 400, 100);
    // The segments meet at x 260. The height is 70 and a quarter of it, 17.5, counts as 17, so the
    // top faces rise from 60 to 43; sideways they move 15.
    QTest::newRow("stacked") << 13 << Table{{30}, {20}} << band << RGB(100, 150, 200) << false
                             << QStringList{"bar 140,95 240x70",
                                            "face 20,60 35,43 275,43 260,60 #6ea0d2",
                                            "text '30' 247,95",
                                            "bar 340,95 160x70",
                                            "face 420,60 435,43 435,113 420,130 #4678aa",
                                            "face 260,60 275,43 435,43 420,60 #6ea0d2",
                                            "text '20' 407,95",
                                            "text 'c0' -25,90 turned -1.57"};
    // The bar's gradient starts at the fill less 60, #285a8c, and not at the row's white
    // GradientColor as for type 12.
    QTest::newRow("stacked, gradient")
        << 13 << Table{{30}, {20}} << band << RGB(100, 150, 200) << true
        << QStringList{"bar 140,95 240x70",
                       "face 20,60 35,43 275,43 260,60 #6ea0d2",
                       "grad 71 260,59>275,44 #6496c8..#326496",
                       "grad 239 21,62>21,129 #285a8c..#6496c8",
                       "text '30' 247,95",
                       "bar 340,95 160x70",
                       "face 420,60 435,43 435,113 420,130 #4678aa",
                       "face 260,60 275,43 435,43 420,60 #6ea0d2",
                       "grad 71 420,59>435,44 #6496c8..#326496",
                       "grad 159 261,62>261,129 #285a8c..#6496c8",
                       "text '20' 407,95",
                       "text 'c0' -25,90 turned -1.57"};
}

void tst_BarPainters::faces()
{
    QFETCH(int, type);
    QFETCH(Table, rows);
    QFETCH(QRectF, plot);
    QFETCH(Color, fill);
    QFETCH(bool, gradient);
    QFETCH(QStringList, shapes);

    auto data = makeTable(rows, fill);
    data->CalculateStackedMinMax();
    Graph g(data, plot);
    g.graph.Style->Gradient = gradient;
    QCOMPARE(describeAll(*g.draw(type)), shapes);
}

void tst_BarPainters::shapeOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Table>("rows");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<QString>("kinds");

    // A shadow is ten outline rings laid before its bar, which puts the first bar at index 10.
    const QString rings(10, QLatin1Char('h'));
    const Table single{{5}};
    QTest::newRow("bar") << 3 << single << false << false << "RSS";
    QTest::newRow("bar, shadow and gradient") << 3 << single << true << true << rings + "RGSS";
    // After the bar come the end face, the top face, the end face's gradient, the bar's gradient,
    // the value and the title.
    QTest::newRow("3-D bar, shadow and gradient")
        << 12 << single << true << true << rings + "RFFGGSS";
    // One row in two columns makes two bands, each with a title of its own, hence two texts after
    // each bar.
    QTest::newRow("bars, two columns, shadow")
        << 3 << Table{{5, 6}} << true << false << rings + "RSS" + rings + "RSS";
    // Stacked bars have no shadow.
    QTest::newRow("stacked, shadow and gradient")
        << 4 << Table{{5}, {6}} << true << true << "RGSRGSS";
    // The first segment has its top face alone; the last one adds the end face, and the column
    // title follows its value once.
    QTest::newRow("3-D stacked, gradient")
        << 13 << Table{{5}, {6}} << false << true << "RFGGSRFFGGSS";
    QTest::newRow("3-D stacked") << 13 << Table{{5}, {6}} << false << false << "RFSRFFSS";
}

void tst_BarPainters::shapeOrder()
{
    QFETCH(int, type);
    QFETCH(Table, rows);
    QFETCH(bool, shadow);
    QFETCH(bool, gradient);
    QFETCH(QString, kinds);

    auto data = makeTable(rows);
    data->CalculateStackedMinMax();
    Graph g(data);
    g.graph.Style->Shadow = shadow;
    g.graph.Style->Gradient = gradient;
    // The fetched string hides the function of the same name, so the call needs the scope prefix.
    QCOMPARE(::kinds(*g.draw(type)), kinds);
}

void tst_BarPainters::opacitiesAndOutline_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("barFill");
    QTest::addColumn<double>("barBorder");
    QTest::addColumn<double>("textFill");

    // Bars follow the chart's opacity, outline included; segments their row's, with a fixed
    // outline, and their texts keep the default.
    QTest::newRow("bars") << 3 << 60.0 << 60.0 << 60.0;
    QTest::newRow("3-D bars") << 12 << 60.0 << 60.0 << 60.0;
    QTest::newRow("stacked") << 4 << 40.0 << 100.0 << 100.0;
    QTest::newRow("3-D stacked") << 13 << 40.0 << 100.0 << 100.0;
}

void tst_BarPainters::opacitiesAndOutline()
{
    QFETCH(int, type);
    QFETCH(double, barFill);
    QFETCH(double, barBorder);
    QFETCH(double, textFill);

    auto data = makeTable({{5, 6}});
    // The row's 40, the chart's 60 and the default 100 all differ, so each expected number tells
    // which source was read.
    data->RowStyle[0]->FillTransparent = 40;
    data->CalculateStackedMinMax();
    Graph g(data);
    g.graph.Style->FillTransparent = 60;
    const auto group = g.draw(type);

    int bars = 0;
    int texts = 0;
    for (int i = 0; i < group->Count(); ++i) {
        const Object2D &shape = *group->Item(i);
        if (const auto *bar = dynamic_cast<const RoundRectShape *>(&shape)) {
            ++bars;
            QCOMPARE(bar->Fill, barFill);
            QCOMPARE(bar->Border, barBorder);
            QCOMPARE(bar->BorderColor, RGB(0, 0, 0));
            QCOMPARE(bar->FillColor, RGB(100, 150, 200));
        } else if (const auto *face = dynamic_cast<const FigureShape *>(&shape)) {
            QCOMPARE(face->Border, barBorder);
            QCOMPARE(face->BorderColor, RGB(0, 0, 0));
        } else if (dynamic_cast<const StringShape *>(&shape)) {
            ++texts;
            QCOMPARE(shape.Fill, textFill);
        }
    }
    // One row in two columns gives two bars, each with a value and a column title. The counts also
    // stop an empty group from passing the loop unchecked.
    QCOMPARE(bars, 2);
    QCOMPARE(texts, 4);
}

void tst_BarPainters::shadowKeepsPlaceBeforeBandMove()
{
    // Two columns in 3-D: the bar moves down a fifth of its band after its shadow is laid.
    Graph g(makeTable({{30, 10}, {20, 40}}), QRectF(50, 20, 400, 205));
    g.graph.Style->Shadow = true;
    const auto group = g.draw(12);
    // Index 0 is the first ring of the shadow and index 10 the bar it belongs to.
    const auto ring = group->itemAs<RoundRectShape>(0);
    const auto bar = group->itemAs<RoundRectShape>(10);
    QVERIFY(ring && bar);
    QCOMPARE(ring->Fill, 0.0);
    QCOMPARE(describe(*bar), QStringLiteral("bar 227.5,225.013 415x38.475"));
    // The bar ends at 227.5,225.0125. A fifth of its band of 95 is 19, so its shadow was taken at
    // 206.0125. Whole pixels means cut off, not rounded: 227, 206 and a height of 38. The first
    // ring then sits 4 further on and is 2 larger.
    QCOMPARE(ring->X, 227.0 + 4); // the shadow is placed at whole pixels
    QCOMPARE(ring->Y, 206.0 + 4);
    QCOMPARE(ring->Width, 415.0 + 2);
    QCOMPARE(ring->Height, 38.0 + 2);
}

void tst_BarPainters::tablesWithoutValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("columns"); // -1 an empty table, 0 a row of no values
    QTest::addColumn<QStringList>("shapes");

    // A row without values leaves nothing in the group, not even its title.
    for (int type : {3, 4, 12, 13}) {
        const QByteArray name = QByteArray::number(type);
        QTest::newRow(name + ", empty") << type << -1 << QStringList();
        QTest::newRow(name + ", row of no values") << type << 0 << QStringList();
    }
    // Columns without rows: only the turned column titles, in each painter's bands.
    QTest::newRow("3, columns without rows")
        << 3 << 2
        << QStringList{"text 'c1' 5,166.25 turned -1.57", "text 'c0' 5,68.75 turned -1.57"};
    // The last column comes first, as it does with values. The plot is 200 high here, so the bands
    // are 92.5 apart instead of the 95 seen at 205.
    QTest::newRow("12, columns without rows")
        << 12 << 2
        << QStringList{"text 'c1' -25,178.75 turned -1.57", "text 'c0' -25,86.25 turned -1.57"};
    // The stacked types go downwards, c0 first, with each title in the middle of a slot of 100.
    QTest::newRow("4, columns without rows")
        << 4 << 2 << QStringList{"text 'c0' 5,70 turned -1.57", "text 'c1' 5,170 turned -1.57"};
    QTest::newRow("13, columns without rows")
        << 13 << 2
        << QStringList{"text 'c0' -25,90 turned -1.57", "text 'c1' -25,190 turned -1.57"};
}

void tst_BarPainters::tablesWithoutValues()
{
    QFETCH(int, type);
    QFETCH(int, columns);
    QFETCH(QStringList, shapes);

    auto data = std::make_shared<Chart123Data>();
    // At -1 neither branch runs, and the table stays as constructed.
    if (columns == 0) {
        data->AddRow(QStringLiteral("r0"), QString(), {});
    } else if (columns > 0) {
        data->setColumns(columns);
        for (int i = 0; i < columns; ++i)
            data->ColumnTitle[i] = QStringLiteral("c%1").arg(i);
    }
    data->CalculateStackedMinMax();
    Graph g(data);
    QCOMPARE(describeAll(*g.draw(type)), shapes);
}

void tst_BarPainters::hostileValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Table>("rows");
    QTest::addColumn<QRectF>("plot");

    // Adding two of these, or subtracting one from its negative, overflows to infinity.
    const double huge = std::numeric_limits<double>::max();
    struct Case
    {
        const char *name;
        Table rows;
    };
    // These strain the scale in different ways: NaN fails comparisons, 1e300 is finite but far
    // beyond pixels, and zeros leave nothing to divide by. With cancelling sums the columns add up
    // to 0 and 1, so the stacked range is tiny beside a segment of 1e300.
    const Case cases[] = {
        {"NaN", {{kNaN, 3}, {4, kNaN}}},
        {"1e300", {{1e300, 1}, {2, -1e300}}},
        {"cancelling sums", {{1e300, 1}, {-1e300, 0}}},
        {"infinities", {{kInf, -kInf}, {1, 2}}},
        {"largest doubles", {{huge, huge}, {huge, -huge}}},
        {"all zero", {{0, 0}, {0, 0}}},
    };
    for (int type : {3, 4, 12, 13}) {
        for (const Case &c : cases)
            QTest::newRow(QByteArray::number(type) + ", " + c.name)
                << type << c.rows << QRectF(50, 20, 400, 200);
        // Ordinary values, but the plot has no size, so the trouble comes from the box and not
        // from the range.
        QTest::newRow(QByteArray::number(type) + ", empty plot")
            << type << Table{{3, 4}, {5, 6}} << QRectF(0, 0, 0, 0);
    }
}

void tst_BarPainters::hostileValues()
{
    QFETCH(int, type);
    QFETCH(Table, rows);
    QFETCH(QRectF, plot);

    auto data = makeTable(rows);
    data->CalculateStackedMinMax();
    Graph g(data, plot);
    // Both are switched on so that rings and gradient lines go through the finite check too.
    g.graph.Style->Shadow = true;
    g.graph.Style->Gradient = true;
    const auto group = g.draw(type);

    int bars = 0;
    for (int i = 0; i < group->Count(); ++i) {
        const Object2D &shape = *group->Item(i);
        QVERIFY2(finiteShape(shape), qPrintable(QString::number(i) + ": " + describe(shape)));
        // Rings have a fill of 0 and are left out, or the ten of a shadow would be counted as
        // bars.
        if (dynamic_cast<const RoundRectShape *>(&shape) && shape.Fill != 0)
            ++bars;
    }
    QCOMPARE(bars, 4); // every value keeps its bar, labelled

    // Finite coordinates can still be far outside the image, so the group is painted as well.
    // Nothing is compared afterwards; reaching the end is the test.
    QImage surface(622, 332, QImage::Format_RGB32);
    QPainter painter(&surface);
    DrawObject(painter, *group, 0, 0);
}

// The class is declared in a .cpp file, so its moc output has to be included after it.
TARNWICK_TEST_MAIN(tst_BarPainters)
#include "tst_barpainters.moc"
