/*
 * Exercises the chart as a whole: the layout of its parts, the painter chosen for each type, a
 * second table drawn over the first, row colours from the theme, the legend, saving and printing.
 * Layout tests call CalculateSizes and compare boxes, while drawn runs the full Draw on an image,
 * after which pixels or the state left behind are checked. SpyGraph takes the graph's place where
 * the question is which painter ran and on which table. File choice, messages and printing are
 * handled by scripted objects that take effect by being constructed.
 */
#include "Chart123.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Records which painter each drawing runs, and lets a painter leave a mark.
class SpyGraph : public Chart123Graph
{
public:
    // Slant and table are noted at the moment of the call, because a later drawing changes them on
    // the same graph. The table is a plain pointer, kept for comparison and not owned.
    struct Call
    {
        QString painter;
        int x3d;
        int y3d;
        Chart123Data *table;
    };
    QList<Call> calls;
    // The colour of a rectangle that a painter adds over the plot box, per painter; none
    // when absent.
    QHash<QString, Color> marks;

private:
    void record(const QString &painter)
    {
        calls << Call{painter, X3D, Y3D, ChartData.get()};
        if (marks.contains(painter)) {
            // X and Y are a shape's centre, so half the size is added to the corner to make the
            // mark cover the plot box. Without a border its middle shows the plain colour.
            auto box = std::make_shared<RectShape>();
            box->X = Style->x + Style->width / 2.0;
            box->Y = Style->y + Style->height / 2.0;
            box->Width = Style->width;
            box->Height = Style->height;
            box->FillColor = marks.value(painter);
            box->Border = 0;
            // ChartObjs is the group that Draw returns, so the mark is painted along with the
            // chart.
            ChartObjs->Append(box);
        }
    }
    // The flag is written as 0 or 1, so "columns 1" is the 3-D call.
    void DrawColumnChart(bool threeD) override { record(QStringLiteral("columns %1").arg(threeD)); }
    void DrawLineChart() override { record(QStringLiteral("lines")); }
    void DrawAreaChart() override { record(QStringLiteral("areas")); }
    void DrawBarChart(bool threeD) override { record(QStringLiteral("bars %1").arg(threeD)); }
    void DrawStackedColumnChart(bool threeD) override
    {
        record(QStringLiteral("stacked columns %1").arg(threeD));
    }
    void DrawStackedBarChart(bool threeD) override
    {
        record(QStringLiteral("stacked bars %1").arg(threeD));
    }
    void DrawStackedAreaChart() override { record(QStringLiteral("stacked areas")); }
    void DrawScatterChart() override { record(QStringLiteral("scatter")); }
    void DrawPieChart(bool threeD) override { record(QStringLiteral("pie %1").arg(threeD)); }
};

// The settings of the results window's chart: a title of blanks and a legend at the bottom.
void likeTheResultsWindow(Chart123 &chart)
{
    // Blanks are not an empty title: they still take the title's height of 60, as the layout test
    // shows.
    chart.ChartTitle->Text = QString(39, u' ');
    chart.ChartTitle->Visible = true;
    chart.ChartLegend->Align = 3;
    chart.ChartLegend->Visible = true;
}

void compareBox(const ThemeStyle &style, QList<double> expected)
{
    // Expects four numbers. The boxes hold floats, so 1e-4 leaves room for the rounding of values
    // such as 198.3576. A failed check leaves this helper only; the test is marked as failed, but
    // its caller goes on.
    const QList<double> actual{style.x, style.y, style.width, style.height};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(actual.at(i) - expected.at(i)) < 1e-4,
                 qPrintable(QStringLiteral("box value %1 is %2, not %3")
                                .arg(i)
                                .arg(actual.at(i), 0, 'f', 4)
                                .arg(expected.at(i), 0, 'f', 4)));
}

QImage drawn(Chart123 &chart, int width, int height, int x = 0, int y = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Starting from black makes pixels that Draw does not reach stand out against its white
    // background.
    image.fill(Qt::black);
    QPainter painter(&image);
    chart.Draw(painter, x, y, width, height);
    return image;
}

} // namespace

class TestChart123 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructedParts()
    {
        Chart123 chart;
        QCOMPARE(chart.ChartType, 1);
        QCOMPARE(chart.MultiChartType, 0);
        QCOMPARE(chart.ChartTheme->ThemeName, QStringLiteral("default"));
        // An empty table reports -1 rows, not 0.
        QCOMPARE(chart.ChartData->Rows(), -1);
        QCOMPARE(chart.BackGround->FillStyle, 0);
        // With one object for both, a change to the background would also show in the chart's own
        // style.
        QVERIFY(chart.Style.get() != chart.BackGround.get());
        chart.ChartData = nullptr; // replacing a part by nothing gives an empty one
        QCOMPARE(chart.ChartData->Rows(), -1);
    }

    void layoutOfTheResultsChart()
    {
        Chart123 chart;
        likeTheResultsWindow(chart);
        chart.Style->width = 622;
        chart.Style->height = 332;
        // The grid is set up before the sizes are worked out, since its margins come off the plot.
        chart.ChartGrid->Setup(10);
        chart.CalculateSizes();
        compareBox(*chart.ChartTitle, {2, 2, 622, 60});
        QCOMPARE(chart.ChartTitle->fontsize, 20);
        // Between margins of 2 the chart has 618 across. The legend takes nine tenths of that,
        // 556.2, centred from 2 + 30.9, and 9 per cent of the height 332, 29.88, ending 2 above
        // the bottom edge.
        compareBox(*chart.ChartLegend, {32.9, 300.12, 556.2, 29.88});
        QCOMPARE(chart.ChartLegend->fontsize, 5);
        compareBox(*chart.BackGround, {0, 0, 622, 332});
        // The area left is 618 by 238.12 at 2,62. One per cent comes off each side, 6.18 and
        // 2.3812, then 65 more on the left and 35 below: 2 + 6.18 + 65 is 73.18, and 238.12 -
        // 4.7624 - 35 is 198.3576.
        compareBox(*chart.ChartGraph->Style, {73.18, 64.3812, 540.64, 198.3576});
        // Graph and grid hold the same axis object, so a setting made through one is seen by the
        // other.
        QVERIFY(chart.ChartGraph->xAxis.get() == chart.ChartGrid->xAxis.get());
    }

    void layoutEdges_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("align");
        QTest::addColumn<QList<double>>("legend");
        QTest::addColumn<QList<double>>("plot"); // the grid's area before its own margins
        // An empty title takes no room; a legend beyond 0 to 3 keeps the whole free area and
        // takes none of it.
        QTest::newRow("no title, bottom legend")
            << QString() << 3 << QList<double>{21.8, 180, 356.4, 18}
            << QList<double>{2, 2, 396, 178};
        // The title ends at 62, and 200 - 62 - 2 leaves 136 for both boxes.
        QTest::newRow("title, legend 5")
            << QStringLiteral("Scores") << 5 << QList<double>{2, 62, 396, 136}
            << QList<double>{2, 62, 396, 136};
        // The legend is 54 wide from x 2, so the plot starts at 56 and keeps 396 - 54 = 342. Nine
        // tenths of the free height 196 is 176.4, centred from 2 + 9.8.
        QTest::newRow("left legend") << QString() << 0 << QList<double>{2, 11.8, 54, 176.4}
                                     << QList<double>{56, 2, 342, 196};
        QTest::newRow("right legend") << QString() << 1 << QList<double>{344, 11.8, 54, 176.4}
                                      << QList<double>{2, 2, 342, 196};
        // 9 per cent of 200 is 18, so the plot begins directly below, at 20, and is as high as
        // with a bottom legend.
        QTest::newRow("top legend") << QString() << 2 << QList<double>{21.8, 2, 356.4, 18}
                                    << QList<double>{2, 20, 396, 178};
    }
    void layoutEdges()
    {
        QFETCH(QString, title);
        QFETCH(int, align);
        QFETCH(QList<double>, legend);
        QFETCH(QList<double>, plot);
        Chart123 chart;
        chart.ChartTitle->Text = title;
        chart.ChartLegend->Align = align;
        chart.Style->width = 400;
        chart.Style->height = 200;
        chart.ChartGrid->Setup(8); // a pie's plot is the area less the grid's margins
        // Cleared after Setup, so that nothing it puts there counts and the plot equals the free
        // area.
        chart.ChartGrid->Style->BorderSpaceHorz = 0;
        chart.ChartGrid->Style->BorderSpaceVert = 0;
        chart.CalculateSizes();
        compareBox(*chart.ChartLegend, legend);
        compareBox(*chart.ChartGraph->Style, plot);
    }

    void drawnAtAnOffset()
    {
        Chart123 chart;
        chart.ChartTitle->Text = QStringLiteral("T");
        // The image is no larger than the chart, so with this offset the chart runs past its right
        // and bottom edges.
        const QImage image = drawn(chart, 100, 80, 10, 20);
        compareBox(*chart.Style, {10, 20, 100, 80});
        compareBox(*chart.BackGround, {10, 20, 100, 80});
        // The title is placed relative to the chart, so the offset that Style and BackGround carry
        // does not appear in it.
        QCOMPARE(chart.ChartTitle->x, 2.0f);
        QCOMPARE(chart.ChartTitle->y, 2.0f);
        // Cleared from the origin.
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(99, 79), qRgb(255, 255, 255));
    }

    void dispatch_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("painter");
        QTest::addColumn<int>("x3d");
        QTest::addColumn<int>("y3d");
        const struct
        {
            int type;
            const char *painter;
        } table[] = {
            {1, "columns 0"},
            {2, "stacked columns 0"},
            {3, "bars 0"},
            {4, "stacked bars 0"},
            {5, "lines"},
            {6, "areas"},
            {7, "stacked areas"},
            {8, "pie 0"},
            {9, "scatter"},
            {10, "columns 1"},
            {11, "stacked columns 1"},
            {12, "bars 1"},
            {13, "stacked bars 1"},
            {14, "lines"},
            {15, "areas"},
            {16, "stacked areas"},
            {17, "pie 1"},
            {0, ""},
            {18, ""},
            {-3, ""},
        };
        for (const auto &row : table) {
            // Types 14 to 16 run the same painters as 5 to 7; the slant is what tells them apart.
            const bool slanted = row.type >= 14 && row.type <= 16;
            QTest::addRow("type %d", row.type) << row.type << QString::fromLatin1(row.painter)
                                               << (slanted ? -6 : 0) << (slanted ? 12 : 0);
        }
    }
    void dispatch()
    {
        QFETCH(int, type);
        QFETCH(QString, painter);
        SpyGraph graph;
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter g(&image);
        graph.Draw(g, 14); // the slant of one drawing does not carry over
        graph.calls.clear();
        const auto group = graph.Draw(g, type);
        // A number without a painter still returns the graph's own group, empty and not null.
        QCOMPARE(group.get(), graph.ChartObjs.get());
        QCOMPARE(group->Count(), 0);
        QCOMPARE(graph.calls.size(), painter.isEmpty() ? 0 : 1);
        QTEST(graph.X3D, "x3d");
        QTEST(graph.Y3D, "y3d");
        if (!painter.isEmpty())
            QCOMPARE(graph.calls.constFirst().painter, painter);
    }

    void overlayDrawsOverTheMainChart()
    {
        Chart123 chart;
        auto graph = std::make_shared<SpyGraph>();
        // Both marks cover the same box, so the pixel in its middle tells which painter's shapes
        // went on last.
        graph->marks = {{QStringLiteral("columns 0"), RGB(255, 0, 0)},
                        {QStringLiteral("lines"), RGB(0, 0, 255)}};
        chart.ChartGraph = graph;
        chart.Style->Gradient = true;
        chart.Style->Shadow = true;
        chart.Style->FillTransparent = 40;
        chart.ChartData->AddRow(QStringLiteral("a"), QString(), {1, 2});
        chart.MultiChartData->AddRow(QStringLiteral("b"), QString(), {3, -5});
        chart.MultiChartType = 5;
        const QImage image = drawn(chart, 200, 150);

        QCOMPARE(graph->calls.size(), 2);
        QCOMPARE(graph->calls.at(0).table, chart.ChartData.get());
        QCOMPARE(graph->calls.at(1).painter, QStringLiteral("lines"));
        QCOMPARE(graph->calls.at(1).table, chart.MultiChartData.get());
        // Draw works out the range of the second table as well. It has one row, so the column sums
        // are its values, 3 and -5.
        QCOMPARE(chart.MultiChartData->StackedMaxValue, 3.0);
        QCOMPARE(chart.MultiChartData->StackedMinValue, -5.0);
        // The overlay keeps the main chart's layout, and the painters get the chart's flags.
        QCOMPARE(chart.ChartGrid->RowDirection, 1);
        QVERIFY(!chart.ChartGrid->StackedValue);
        QVERIFY(graph->Style->Gradient && graph->Style->Shadow);
        QCOMPARE(graph->Style->FillTransparent, 40);
        const QPoint middle(int(graph->Style->x + graph->Style->width / 2),
                            int(graph->Style->y + graph->Style->height / 2));
        QCOMPARE(image.pixel(middle), qRgb(0, 0, 255));

        // Type 0 means no overlay, even though the second table still has its row.
        chart.MultiChartType = 0;
        graph->calls.clear();
        drawn(chart, 200, 150);
        QCOMPARE(graph->calls.size(), 1);
    }

    void rowStylesFromTheTheme()
    {
        Chart123 chart;
        Chart123Theme &theme = *chart.ChartTheme;
        theme.CreateTheme(QStringLiteral("test"));
        // The red part carries the style's number, so a colour read back names the style it came
        // from. Property 4 comes back as FillColor.
        for (int number = 1; number <= 8; ++number) {
            const QDomElement style = theme.CreateStyle(QStringLiteral("row%1").arg(number));
            theme.SetProperty(style, 4, RGB(number, 0, 0));
        }
        theme.SetProperty(theme.CreateStyle(QStringLiteral("mine")), 4, RGB(0, 99, 0));
        // The middle row names a style of its own but still uses up its place, so the row after it
        // gets row3 and not row2.
        for (int row = 0; row < 3; ++row)
            chart.ChartData->AddRow(QString(), row == 1 ? QStringLiteral("mine") : QString(), {1});
        // Unnamed rows of the second table start at row6, although the main table has just three
        // rows, so the two do not begin with the same colours.
        chart.MultiChartData->AddRow(QString(), QString(), {1});
        chart.MultiChartData->AddRow(QString(), QString(), {1});
        // Called after the rows are added, because it is their styles that it fills in.
        chart.SetChartTheme();
        const auto colour
            = [](const Chart123Data &table, int row) { return table.RowStyle.at(row)->FillColor; };
        QCOMPARE(colour(*chart.ChartData, 0), RGB(1, 0, 0));
        QCOMPARE(colour(*chart.ChartData, 1), RGB(0, 99, 0));
        QCOMPARE(colour(*chart.ChartData, 2), RGB(3, 0, 0));
        QCOMPARE(colour(*chart.MultiChartData, 0), RGB(6, 0, 0));
        QCOMPARE(colour(*chart.MultiChartData, 1), RGB(7, 0, 0));
    }

    // Rows beyond the theme's styles borrow its styles in turn, the same at every drawing.
    void fallbackColoursStayPut()
    {
        Chart123 chart;
        chart.ChartTheme->SetBlueTheme();
        for (int row = 0; row < 12; ++row)
            chart.ChartData->AddRow(QString(), QString(), {double(row)});
        // Index 10 gets row1's colour again and index 11 the next borrowed one, while index 9 must
        // keep its own. If the turn carried on from one drawing to the next, index 10 would change
        // at the second.
        for (int drawing = 0; drawing < 3; ++drawing) {
            drawn(chart, 120, 90);
            QCOMPARE(chart.ChartData->RowStyle.at(10)->FillColor, RGB(104, 174, 246));
            QCOMPARE(chart.ChartData->RowStyle.at(11)->FillColor, RGB(199, 199, 199));
            QCOMPARE(chart.ChartData->RowStyle.at(9)->FillColor, RGB(249, 72, 72));
        }
    }

    void legend_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<QPointF>>("markers");
        // The markers start at x 10 and are (400 - 20) / 4 = 95 apart, at half the height.
        QTest::newRow("across") << 2 << QRectF(0, 0, 400, 30) << 4
                                << QList<QPointF>{{10, 15}, {105, 15}, {200, 15}, {295, 15}};
        // Down a side the three markers stand at x 15, 38 apart around the middle, 60.
        QTest::newRow("down") << 0 << QRectF(0, 0, 100, 120) << 3
                              << QList<QPointF>{{15, 22}, {15, 60}, {15, 98}};
        QTest::newRow("no side") << 4 << QRectF(0, 0, 100, 120) << 3 << QList<QPointF>{};
        QTest::newRow("empty table") << 2 << QRectF(0, 0, 400, 30) << 0 << QList<QPointF>{};
    }
    void legend()
    {
        QFETCH(int, align);
        QFETCH(QRectF, box);
        QFETCH(int, rows);
        QFETCH(QList<QPointF>, markers);
        Chart123 chart;
        // DrawLegend is called by itself, so the box and the row colours that layout and theme
        // would supply are set by hand.
        ThemeStyle &legend = *chart.ChartLegend;
        legend.Align = align;
        legend.x = float(box.x());
        legend.y = float(box.y());
        legend.width = float(box.width());
        legend.height = float(box.height());
        legend.FillStyle = 1;
        legend.FillColor = RGB(255, 255, 200);
        for (int row = 0; row < rows; ++row) {
            chart.ChartData->AddRow(QStringLiteral("Loan"), QString(), {1});
            chart.ChartData->RowStyle[row]->FillColor = RGB(0, 128, 0);
        }
        QImage image(400, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const auto group = chart.DrawLegend(painter);
        // The painter is ended before the image is read, so that its output is complete.
        painter.end();
        // The group holds the markers alone, which is why background and titles are looked for in
        // the pixels.
        QCOMPARE(group->Count(), markers.size());
        for (int i = 0; i < markers.size(); ++i) {
            QCOMPARE(group->Item(i)->X, markers.at(i).x());
            QCOMPARE(group->Item(i)->Y, markers.at(i).y());
            QCOMPARE(group->Item(i)->FillColor, RGB(0, 128, 0));
        }
        // The background is drawn first, whatever the layout.
        QCOMPARE(image.pixel(int(box.right()) - 2, int(box.bottom()) - 2), qRgb(255, 255, 200));
        if (align == 2 && rows > 0) {
            // The first title starts 15 right of its marker, clear of the marker's outline.
            const auto inkIn = [&](int left, int right) {
                // Rows 8 to 21 surround the marker's middle at 15. The marker's green has a grey
                // value of 64 and counts as ink just like a letter; the background's 246 does not.
                for (int x = left; x <= right; ++x)
                    for (int y = 8; y <= 21; ++y)
                        if (qGray(image.pixel(x, y)) < 128)
                            return true;
                return false;
            };
            // With the marker at 10 the title is due at 25, and the strip before it has to stay
            // free of both.
            QVERIFY(!inkIn(20, 24));
            QVERIFY(inkIn(25, 40));
        }
    }

    void exportWritesThePicture()
    {
        Chart123 chart;
        chart.ChartData->LoadSampleSimple();
        ScriptedFileChooser files;
        ScriptedMessages messages;
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chart.png"));

        // No answer is waiting, which acts as a cancelled dialog: the question is asked once and
        // nothing is written.
        chart.ExportChart(300.0f, 200.0f); // cancelled
        QCOMPARE(files.asked.size(), 1);
        QVERIFY(!QFile::exists(file));

        files.answers << file;
        chart.ExportChart(300.0f, 200.0f);
        const QImage saved(file);
        QCOMPARE(saved.size(), QSize(300, 200));
        QVERIFY(messages.shown.isEmpty());

        // The folder "missing" does not exist, so saving fails and one message appears; neither
        // the cancelled nor the successful export gave one.
        files.answers << folder.filePath(QStringLiteral("missing/chart.png"));
        chart.ExportChart(300.0f, 200.0f);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown.constFirst().contains(QStringLiteral("could not be saved")));
    }

    void printsOnePage()
    {
        Chart123 chart;
        chart.ChartData->LoadSampleSimple();
        {
            // The inner block ends this printer's life before PdfPrint is constructed, so the two
            // are not in place together.
            RecordingPrint print;
            print.cancel = true;
            chart.Print();
            QVERIFY(print.pictures.isEmpty());
            print.cancel = false;
            chart.Print();
            QCOMPARE(print.pictures.size(), 1);
            QCOMPARE(print.pictures.constFirst().target, QRectF(0, 0, 540, 720));
            // The picture has four pixels to a unit of the target each way, 540 * 4 by 720 * 4,
            // while the chart itself is laid out at 540 by 720.
            QCOMPARE(print.pictures.constFirst().picture.size(), QSize(2160, 2880));
            compareBox(*chart.Style, {0, 0, 540, 720});
            QCOMPARE(print.pages.size(), 1);
            QVERIFY(print.finished);
        }
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chart.pdf"));
        PdfPrint pdf(file);
        chart.Print();
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        // The character after "Page" is part of each search text, so the page tree's "/Type
        // /Pages" is not counted as a page.
        QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r")
                     + content.count("/Type /Page>") + content.count("/Type /Page "),
                 1);
    }
};

TARNWICK_TEST_MAIN(TestChart123)
#include "tst_chart123.moc"
