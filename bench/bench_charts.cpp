// Times a redraw of a large chart: Chart123::Draw into a picture of the results window's
// chart size, shapes built, painted and released, for 10,000 columns (type 1, and its 3-D
// form 10) and a line of 10,000 points (type 5, and its 3-D form 14). Beside each, the
// floor: the same primitives painted straight with QPainter on the same picture, nothing
// cached. Filling the tables with AddRow is timed too.
//
//   bench_charts

#include "Chart123.h"
#include "Chart123Canvas.h"
#include "WindowBench.h"
#include "modThemeStyle.h"

#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QSysInfo>
#include <QThread>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// The charts are drawn into a picture of this size in pixels. With 7 runs the median is the fourth
// of the sorted samples, so no averaging takes place. kTarget is in milliseconds and judges only
// the rows that chartRow() is told to target.
constexpr int kWidth = 622;
constexpr int kHeight = 332;
constexpr int kPoints = 10000;
constexpr int kRuns = 7;
constexpr double kTarget = 50;

// Scores from 0 to 100 in a fixed scatter, as a long history of tests would give.
QList<double> scores()
{
    QList<double> values;
    quint32 seed = 12345;
    for (int i = 0; i < kPoints; ++i) {
        // The quint32 arithmetic wraps at 2^32, so the sequence is the same in every run and on
        // every machine. The upper 16 bits are taken because the low bits of such a generator
        // repeat after short periods. The first step gives 3554416254, whose upper half is 54236,
        // and 54236 % 101 is 100, the first score.
        seed = seed * 1103515245u + 12345u;
        values.append(double((seed >> 16) % 101));
    }
    return values;
}

// Short dates over a year, the way a history's rows are titled: they repeat after 365.
QString dateTitle(int i)
{
    // 2026 has 365 days, so i = 0 gives 1/1, i = 364 gives 12/31 and i = 365 starts again at 1/1.
    return QDate(2026, 1, 1).addDays(i % 365).toString(QStringLiteral("M/d"));
}

// Gives one value per row under a single column. With `distinctTitles` the 10,000 rows are named
// "Test 1" to "Test 10000"; otherwise they share 365 dates. The scores are the same in both cases,
// so two such charts differ only in their titles.
std::shared_ptr<Chart123Data> columnTable(bool distinctTitles)
{
    auto data = std::make_shared<Chart123Data>();
    data->setColumns(1);
    data->ColumnTitle[0] = QStringLiteral("Sales");
    const QList<double> values = scores();
    for (int i = 0; i < kPoints; ++i)
        data->AddRow(distinctTitles ? QStringLiteral("Test %1").arg(i + 1) : dateTitle(i),
                     QString(), {values.at(i)});
    return data;
}

// The same points turned the other way: one row holds all 10,000 values, and the dates title the
// columns instead of the rows.
std::shared_ptr<Chart123Data> lineTable()
{
    auto data = std::make_shared<Chart123Data>();
    data->AddRow(QStringLiteral("Scores"), QString(), scores());
    for (int i = 0; i < kPoints; ++i)
        data->ColumnTitle[i] = dateTitle(i);
    return data;
}

// Paints a shape and its members with plain QPainter calls: no culling, no cache, no
// saving of the painter; the font is only made anew when the size changes.
class FloorPainter
{
public:
    // Keeps only a reference, so the painter must outlive this object. The hints are set once for
    // all the shapes that follow.
    explicit FloorPainter(QPainter &painter) : m_painter(painter)
    {
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    }

    // Finds the kind of a shape by trying casts in turn, and each branch returns once its shape is
    // painted. The order matters where kinds overlap: rounded rectangles and ovals are looked for
    // only after the cast to RectShape has succeeded. A shape of a kind not listed here paints
    // nothing.
    void paint(const Object2D &shape)
    {
        // Members are painted in index order, so later ones cover earlier ones. Empty places are
        // skipped, and groups within groups are followed by recursion.
        if (const auto *group = dynamic_cast<const Group2D *>(&shape)) {
            for (int i = 0; i < group->Count(); ++i)
                if (group->Item(i))
                    paint(*group->Item(i));
            return;
        }
        if (shape.Rotation != 0 || dynamic_cast<const ArcShape *>(&shape)
            || dynamic_cast<const PixmapShape *>(&shape)) {
            shape.paint(m_painter); // none in these charts
            return;
        }
        if (const auto *text = dynamic_cast<const StringShape *>(&shape)) {
            if (text->Text.isEmpty() || text->Fill <= 0)
                return;
            // The size is cut to whole pixels, so 12.7 becomes 12. This call must come before the
            // width is measured, because it is what creates m_metrics.
            setFont(int(text->TextSize), text->Bold);
            m_painter.setPen(toQColor(text->FillColor, text->Fill));
            const double width = m_metrics->horizontalAdvance(text->Text);
            // X is the middle of the text and Y its baseline: a text 40 wide at X = 100 starts at
            // 80.
            m_painter.drawText(QPointF(text->X - width / 2, text->Y), text->Text);
            return;
        }
        if (const auto *gradient = dynamic_cast<const GradientShape *>(&shape)) {
            // The lines are relative to the shape's own position. The shift is taken back by hand
            // after the loop, since the painter is not saved; otherwise every later shape would be
            // displaced.
            m_painter.translate(gradient->X, gradient->Y);
            for (const GradientShape::Line &line : gradient->lines()) {
                m_painter.setPen(QPen(toQColor(line.colour), 1));
                m_painter.drawLine(line.line);
            }
            m_painter.translate(-gradient->X, -gradient->Y);
            return;
        }
        // Texts and gradients have returned by now, having chosen their own pens. What remains is
        // drawn with the shape's border and fill.
        setPenAndBrush(shape);
        if (const auto *figure = dynamic_cast<const FigureShape *>(&shape)) {
            // Joins the separate lines into one outline for filling. A start point equal to the
            // last point is not added twice: (0,0)-(10,0) followed by (10,0)-(10,5) gives three
            // points, not four.
            QPolygonF polygon;
            for (const QLineF &line : figure->lines()) {
                if (polygon.isEmpty() || polygon.last() != line.p1())
                    polygon.append(line.p1());
                polygon.append(line.p2());
            }
            // The fill is painted without a pen, so the border pen is kept aside for the second
            // step. The border comes from the figure's own lines, because drawPolygon() would also
            // stroke the edge that closes an open figure. Fewer than three points enclose no area
            // and get no fill.
            const QPen pen = m_painter.pen();
            if (shape.Fill > 0 && polygon.size() >= 3) {
                m_painter.setPen(Qt::NoPen);
                m_painter.drawPolygon(polygon);
            }
            if (pen.style() != Qt::NoPen) {
                m_painter.setPen(pen);
                m_painter.setBrush(Qt::NoBrush);
                m_painter.drawLines(figure->lines());
            }
            return;
        }
        const auto *rect = dynamic_cast<const RectShape *>(&shape);
        if (!rect)
            return;
        // X and Y are the centre of the box, and a negative size counts as its absolute value: X =
        // 50 with Width = -20 covers 40 to 60.
        const QRectF box(rect->X - std::fabs(rect->Width) / 2,
                         rect->Y - std::fabs(rect->Height) / 2, std::fabs(rect->Width),
                         std::fabs(rect->Height));
        if (const auto *round = dynamic_cast<const RoundRectShape *>(rect)) {
            // Corner sizes are full diameters, so they are halved, and the radius is held to half
            // the box. A CornerWidth of 30 in a box 20 wide gives min(15, 10) = 10. If either
            // radius is 0, the corners are square.
            const double rx = std::min(std::fabs(round->CornerWidth) / 2, box.width() / 2);
            const double ry = std::min(std::fabs(round->CornerHeight) / 2, box.height() / 2);
            if (rx > 0 && ry > 0)
                m_painter.drawRoundedRect(box, rx, ry);
            else
                m_painter.drawRect(box);
        } else if (dynamic_cast<const OvalShape *>(rect)) {
            m_painter.drawEllipse(box);
        } else {
            m_painter.drawRect(box);
        }
    }

private:
    void setFont(int pixelSize, bool bold)
    {
        // Testing m_metrics makes the first call set a font even when it asks for size 0 and not
        // bold, which are the initial values of the members.
        if (m_metrics && pixelSize == m_pixelSize && bold == m_bold)
            return;
        QFont font(QStringLiteral("DejaVu Sans"));
        // QFont accepts only pixel sizes above 0. The size asked for, not the raised one, is
        // remembered below, so asking for 0 again still matches.
        font.setPixelSize(std::max(1, pixelSize));
        font.setBold(bold);
        m_painter.setFont(font);
        m_metrics = std::make_unique<QFontMetricsF>(font);
        m_pixelSize = pixelSize;
        m_bold = bold;
    }

    void setPenAndBrush(const Object2D &shape)
    {
        // A border needs both a positive Border and a positive width. The miter join keeps corners
        // sharp, where QPen would bevel them by default.
        if (shape.Border > 0 && shape.BorderWidth > 0) {
            QPen pen(toQColor(shape.BorderColor, shape.Border), shape.BorderWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            m_painter.setPen(pen);
        } else {
            m_painter.setPen(Qt::NoPen);
        }
        m_painter.setBrush(shape.Fill > 0 ? QBrush(toQColor(shape.FillColor, shape.Fill))
                                          : QBrush(Qt::NoBrush));
    }

    QPainter &m_painter;
    std::unique_ptr<QFontMetricsF> m_metrics;
    int m_pixelSize = 0;
    bool m_bold = false;
};

// The times are medians in milliseconds. `floor` covers painting alone, while `ours` covers a
// whole Draw(). `build`, `theme` and `paint` are timed separately after the drawing, so they need
// not add up to `ours`.
struct Figures
{
    double ours = 0;
    double build = 0;
    double theme = 0;
    double paint = 0;
    double floor = 0;
    qsizetype shapes = 0;
    qint64 differing = 0;
};

// Counts the leaves and not the groups that hold them: two shapes beside a group of three make 5.
qsizetype countShapes(const Group2D &group)
{
    qsizetype count = 0;
    for (int i = 0; i < group.Count(); ++i) {
        const auto inner = group.itemAs<Group2D>(i);
        count += inner ? countShapes(*inner) : 1;
    }
    return count;
}

// Sets the chart to the given type and table, then times the drawing, its floor and its parts in
// each pass. Draw() has to come first, because the later steps reuse the shapes it leaves in
// ChartGraph. The chart keeps this type and table afterwards.
Figures measure(Chart123 &chart, int type, const std::shared_ptr<Chart123Data> &data)
{
    chart.ChartType = type;
    chart.ChartData = data;
    // The grid has its own pointer to the table, which must follow the chart's or it would still
    // refer to the previous one.
    chart.ChartGrid->ChartData = chart.ChartData;
    QImage ours(kWidth, kHeight, QImage::Format_RGB32);
    QImage floor(kWidth, kHeight, QImage::Format_RGB32);
    Figures figures;
    std::vector<double> oursRuns, buildRuns, themeRuns, paintRuns, floorRuns;
    // Makes eight passes, -1 to 6, of which the last seven are kept.
    for (int run = -1; run < kRuns; ++run) { // run -1 warms the caches
        QElapsedTimer timer;
        timer.start();
        {
            // The inner block destroys the painter before the clock is read, so ending the
            // painting is part of the figure. The other timed blocks do the same.
            QPainter painter(&ours);
            chart.Draw(painter, 0, 0, kWidth, kHeight);
        }
        const double oursMs = double(timer.nsecsElapsed()) / 1e6;

        // The shapes of the drawing just made, painted straight: the background, the title
        // and the painter's group.
        Group2D background;
        modThemeStyle::DrawFill(background, *chart.BackGround);
        const auto title = chart.DrawChartTitle();
        // A second hold on the group of shapes, needed because ChartObjs is replaced below while
        // these shapes are still to be painted and counted. The background and title are also
        // prepared before the clock restarts, so the floor contains no building.
        const auto graph = chart.ChartGraph->ChartObjs;
        timer.restart();
        {
            QPainter painter(&floor);
            // The rectangle is 1244 x 664 and is clipped to the picture. It wipes out the previous
            // pass and, the first time, the uninitialised memory of a new QImage.
            painter.fillRect(QRectF(0, 0, 2.0 * kWidth, 2.0 * kHeight), Qt::white);
            FloorPainter straight(painter);
            if (chart.BackGround->Visible)
                straight.paint(background);
            if (chart.ChartTitle->Visible)
                straight.paint(*title);
            straight.paint(*graph);
        }
        const double floorMs = double(timer.nsecsElapsed()) / 1e6;

        // Building the painter's shapes alone, then released.
        timer.restart();
        {
            QPainter painter(&ours);
            chart.ChartGraph->Draw(painter, type);
            // Putting an empty group in place within the timed block makes the release of the
            // built shapes count too.
            chart.ChartGraph->ChartObjs = std::make_shared<Group2D>();
        }
        const double buildMs = double(timer.nsecsElapsed()) / 1e6;

        // The parts of a drawing: styling the rows from the theme, and painting the shapes
        // the same drawing made, through the shapes' own caches.
        timer.restart();
        chart.SetChartTheme();
        const double themeMs = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        {
            QPainter painter(&ours);
            painter.fillRect(QRectF(0, 0, 2.0 * kWidth, 2.0 * kHeight), Qt::white);
            if (chart.BackGround->Visible)
                DrawObject(painter, background, 0, 0);
            if (chart.ChartTitle->Visible)
                DrawObject(painter, *title, 0, 0);
            DrawObject(painter, *graph, 0, 0);
        }
        const double paintMs = double(timer.nsecsElapsed()) / 1e6;
        if (run < 0) {
            figures.shapes = countShapes(*graph);
            continue;
        }
        oursRuns.push_back(oursMs);
        floorRuns.push_back(floorMs);
        buildRuns.push_back(buildMs);
        themeRuns.push_back(themeMs);
        paintRuns.push_back(paintMs);
    }
    {
        // The last painting into `ours` went through DrawObject() directly, so the chart is drawn
        // once more, untimed, to compare a real Draw() with the floor's picture.
        QPainter painter(&ours);
        chart.Draw(painter, 0, 0, kWidth, kHeight);
    }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            figures.differing += ours.pixel(x, y) != floor.pixel(x, y);
    // The comparison above adds 1 for each unlike pixel, so `differing` lies between 0 and 622 *
    // 332 = 206504.
    figures.ours = bench::median(oursRuns);
    figures.floor = bench::median(floorRuns);
    figures.build = bench::median(buildRuns);
    figures.theme = bench::median(themeRuns);
    figures.paint = bench::median(paintRuns);
    return figures;
}

// A negative `floor` means there is none, and both it and the ratio print as "-". With 30 against
// 12 the ratio prints as 2.50.
void row(const QString &operation, double ours, double floor, const QString &target,
         const QString &result)
{
    bench::out() << QStringLiteral("%1 %2 %3 %4  %5 %6")
                        .arg(operation, -46)
                        .arg(ours, 8, 'f', 2)
                        .arg(floor < 0 ? QStringLiteral("-") : QString::number(floor, 'f', 2), 9)
                        .arg(floor > 0 ? QString::number(ours / floor, 'f', 2)
                                       : QStringLiteral("-"),
                             6)
                        .arg(target, -10)
                        .arg(result)
                 << Qt::endl;
}

// Only `ours` decides the result, and the limit itself fails. The unrounded time is compared, so
// 49.999 prints as 50.00 and still passes.
void chartRow(const QString &operation, const Figures &figures, bool targeted)
{
    row(operation, figures.ours, figures.floor,
        targeted ? QStringLiteral("< %1 ms").arg(kTarget) : QStringLiteral("reported"),
        targeted ? (figures.ours < kTarget ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
                 : QString());
    bench::out() << QStringLiteral("    %1 shapes; of a drawing: theme styles %2, building the "
                                   "shapes %3, painting them %4 (floor %5); pixels unlike the "
                                   "floor's: %6")
                        .arg(figures.shapes)
                        .arg(figures.theme, 0, 'f', 2)
                        .arg(figures.build, 0, 'f', 2)
                        .arg(figures.paint, 0, 'f', 2)
                        .arg(figures.floor, 0, 'f', 2)
                        .arg(figures.differing)
                 << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which picks the platform then. No display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The results window's chart, as its canvas sets it up.
    Chart123Canvas canvas;
    canvas.resize(kWidth, kHeight);
    // This one chart serves all the rows below; measure() changes its type and table each time.
    Chart123 &chart = *canvas.iChart123;

    // The zeros are what gets printed if getloadavg() fails.
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    bench::out() << QStringLiteral("Chart benchmark: %1 x %2 picture, %3 points; median of %4 "
                                   "runs, in ms")
                        .arg(kWidth)
                        .arg(kHeight)
                        .arg(kPoints)
                        .arg(kRuns)
                 << Qt::endl
                 << QStringLiteral("Qt %1, %2 build, %3 cores, load average %4 %5 %6")
                        .arg(QString::fromLatin1(qVersion()), QStringLiteral(TARNWICK_BUILD_TYPE))
                        .arg(QThread::idealThreadCount())
                        .arg(load[0], 0, 'f', 2)
                        .arg(load[1], 0, 'f', 2)
                        .arg(load[2], 0, 'f', 2)
                 << Qt::endl
                 << QStringLiteral("floor: the same shapes painted straight with QPainter, "
                                   "nothing cached; ratio: ours / floor")
                 << Qt::endl
                 << Qt::endl;
    // The widths 46, 8, 9 and 6 repeat those in row() and must change together with them.
    bench::out() << QStringLiteral("%1 %2 %3 %4  target     result")
                        .arg(QStringLiteral("operation"), -46)
                        .arg(QStringLiteral("ours ms"), 8)
                        .arg(QStringLiteral("floor ms"), 9)
                        .arg(QStringLiteral("ratio"), 6)
                 << Qt::endl;

    std::shared_ptr<Chart123Data> columns, distinct, line;
    // Covers all of columnTable(), making the scores and titles as well as the AddRow() calls.
    // Assigning the result frees the table of the run before, so that is timed too. The last table
    // filled stays in `columns` for the charts.
    const double fillColumns = bench::timed([&] { columns = columnTable(false); }, kRuns);
    const double fillLine = bench::timed([&] { line = lineTable(); }, kRuns);
    distinct = columnTable(true);

    row(QStringLiteral("AddRow: 10000 rows of one value"), fillColumns, -1,
        QStringLiteral("reported"), QString());
    row(QStringLiteral("AddRow: one row of 10000 values"), fillLine, -1, QStringLiteral("reported"),
        QString());
    chartRow(QStringLiteral("type 1, columns: 10000 rows"), measure(chart, 1, columns), true);
    chartRow(QStringLiteral("type 10, 3-D columns: 10000 rows"), measure(chart, 10, columns),
             false);
    // The same chart as the first row but with 10,000 different titles instead of 365, which shows
    // what distinct titles cost.
    chartRow(QStringLiteral("type 1, every row title different"), measure(chart, 1, distinct),
             false);
    chartRow(QStringLiteral("type 5, line: 10000 values"), measure(chart, 5, line), true);
    chartRow(QStringLiteral("type 14, 3-D line: 10000 values"), measure(chart, 14, line), false);
    // The exit status is 0 even when a row says FAIL; the verdicts are only in the table.
    return 0;
}
