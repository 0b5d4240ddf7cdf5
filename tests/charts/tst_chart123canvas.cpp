/*
 * Tests a widget that renders its chart into a buffer picture, pblp, and paints from that buffer.
 * The slots set the chart up through iChart123, cause a rendering with Redraw(), repaint() or
 * render(), and then look at the buffer's size, cache key and pixels, or at the shapes left in the
 * chart. A rendering lays the chart out first, so the chart's Style tells the size it was last
 * laid out at. The slots share no state.
 */
#include "Chart123Canvas.h"
#include "Shapes.h"
#include "TestMain.h"

namespace {

// Masks off the alpha byte, so only the colour counts. An image without pixels passes too, which
// is why the caller checks the buffer's size first.
bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
    return true;
}

} // namespace

class TestChart123Canvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithTheBlueChart()
    {
        Chart123Canvas canvas;
        const Chart123 &chart = *canvas.iChart123;
        QCOMPARE(chart.ChartTheme->ThemeName, QStringLiteral("Blue"));
        QCOMPARE(chart.ChartType, 1);
        // Compares the pointers, not the contents: the grid must read the chart's own data object,
        // or rows added to the chart would not reach its scale.
        QCOMPARE(chart.ChartGrid->ChartData.get(), chart.ChartData.get());
        QCOMPARE(chart.ChartGrid->Intervals, 18);
        QCOMPARE(chart.ChartGrid->Style->BorderWidth, 2);
        QCOMPARE(chart.ChartGrid->AltColor, RGB(92, 197, 109));
        QCOMPARE(chart.ChartGrid->AltColorTransparent, 70);
        QVERIFY(chart.BackGround->Visible && chart.BackGround->Gradient);
        QCOMPARE(chart.BackGround->FillColor, RGB(48, 97, 163));
        QCOMPARE(chart.BackGround->FillStyle, 0);
        QCOMPARE(chart.ChartTitle->Text, QString(39, u' '));
        QCOMPARE(chart.ChartLegend->Align, 3);
        QCOMPARE(chart.ChartLegend->BorderTransparent, 100);
        QVERIFY(!chart.Style->Gradient && !chart.Style->Shadow);
        QVERIFY(!canvas.AntiAlisis);
        QVERIFY(canvas.pblp.isNull());
    }

    void paintsFromItsBuffer()
    {
        Chart123Canvas canvas;
        canvas.resize(622, 332);
        canvas.show();
        // repaint() does nothing on a widget that is not visible, so without this wait the buffer
        // could still be empty below.
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        canvas.repaint();
        // The first paint renders the empty chart: nothing but the cleared picture.
        QCOMPARE(canvas.pblp.size(), QSize(622, 332));
        QVERIFY(allWhite(canvas.pblp));
        QVERIFY(allWhite(canvas.grab().toImage()));
        const qint64 first = canvas.pblp.cacheKey();

        // The same size paints the buffered picture, even after the chart changed.
        canvas.iChart123->ChartData->AddRow(QStringLiteral("a"), QString(), {5});
        canvas.repaint();
        // A QImage gets another cache key when it is replaced or written to, so an equal key
        // proves that the added row caused no rendering. Code that changes the chart has to call
        // Redraw() to show it.
        QCOMPARE(canvas.pblp.cacheKey(), first);

        // One pixel more in either direction renders anew.
        canvas.resize(623, 332);
        canvas.repaint();
        QCOMPARE(canvas.pblp.size(), QSize(623, 332));
        const qint64 wider = canvas.pblp.cacheKey();
        QVERIFY(wider != first);
        canvas.resize(623, 331);
        canvas.repaint();
        QCOMPARE(canvas.pblp.size(), QSize(623, 331));

        // The size stays the same from here on, so only Redraw() can account for the new key.
        const qint64 before = canvas.pblp.cacheKey();
        canvas.Redraw();
        QVERIFY(canvas.pblp.cacheKey() != before);
        QCOMPARE(canvas.iChart123->Style->width, 623.0f);
    }

    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("antiAlias");
        QTest::newRow("results window") << QSize(622, 332) << false;
        QTest::newRow("results window, oversampled") << QSize(622, 332) << true;
        QTest::newRow("one pixel") << QSize(1, 1) << false;
        QTest::newRow("one pixel, oversampled") << QSize(1, 1) << true;
        QTest::newRow("large") << QSize(4000, 3000) << false;
        QTest::newRow("nothing") << QSize(0, 0) << false;
    }
    void sizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, antiAlias);
        Chart123Canvas canvas(nullptr, antiAlias);
        canvas.iChart123->ChartData->LoadSampleSimple();
        canvas.resize(size);
        canvas.Redraw();
        // QSize::isEmpty() is true when either side is zero or less. No picture of that size can
        // exist, so the buffer must stay null and there is no layout to check.
        if (size.isEmpty()) {
            QVERIFY(canvas.pblp.isNull());
            return;
        }
        // Oversampling doubles the layout, not the buffer: 622 x 332 is laid out at 1244 x 664 and
        // still ends as a picture of 622 x 332.
        QCOMPARE(canvas.pblp.size(), size);
        // The chart was laid out at the size it was rendered at.
        const int scale = antiAlias ? 2 : 1;
        QCOMPARE(canvas.iChart123->Style->width, float(size.width() * scale));
        QCOMPARE(canvas.iChart123->Style->height, float(size.height() * scale));
    }

    // At any density the chart is laid out at the control's own size, so it looks the same,
    // and drawn at the surface's pixels, so it shows their detail.
    void drawsAtItsSizeOnDenseSurfaces()
    {
        Chart123Canvas canvas;
        canvas.iChart123->ChartData->LoadSampleSimple();
        canvas.iChart123->ChartType = 10;
        canvas.resize(622, 332);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // The image has ratio times the canvas's pixels in each direction, and its device pixel
        // ratio brings the painter's coordinates back to the canvas's size. At ratio 2 that is
        // 1244 x 664 pixels for 622 x 332 units. A new QImage holds undefined pixels, hence the
        // fill.
        const auto renderAt = [&canvas](qreal ratio) {
            QImage image(canvas.size() * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::black);
            canvas.render(&image);
            return image;
        };
        const QImage one = renderAt(1);
        const QImage two = renderAt(2);
        // The buffer and Style describe the last rendering only, so these checks must follow the
        // one at ratio 2.
        QCOMPARE(canvas.pblp.size(), QSize(1244, 664));
        QCOMPARE(canvas.iChart123->Style->width, 622.0f);
        QCOMPARE(canvas.iChart123->Style->height, 332.0f);

        // Halved again it is the chart of ratio 1, give or take the edges of its shapes...
        const QImage halved
            = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = halved.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                    + qAbs(qBlue(a) - qBlue(b));
            }
        }
        const double meanDifference = double(difference) / (3.0 * one.width() * one.height());
        QVERIFY2(meanDifference < 6, qPrintable(QString::number(meanDifference)));
        // ...but not the picture of ratio 1 blown up: its text and edges have finer detail.
        int finer = 0;
        // x / 2 and y / 2 map each block of 2 x 2 pixels to one pixel of the small picture, so a
        // mere enlargement would count 0. More than 8260 of the 826016 pixels must differ, one in
        // a hundred.
        for (int y = 0; y < two.height(); ++y) {
            for (int x = 0; x < two.width(); ++x)
                finer += two.pixel(x, y) != one.pixel(x / 2, y / 2);
        }
        QVERIFY2(finer > two.width() * two.height() / 100, qPrintable(QString::number(finer)));
    }

    // Every shape of the chart lies inside the canvas: the last column's title of line and
    // area charts, which stands on the plot's right edge, and the end face of the longest
    // 3-D bar.
    void shapesStayInsideTheCanvas_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        const std::pair<int, const char *> types[]
            = {{5, "line"},         {14, "3-D line"},         {6, "area"}, {15, "3-D area"},
               {7, "stacked area"}, {16, "3-D stacked area"}, {3, "bar"},  {12, "3-D bar"},
               {1, "column"},       {10, "3-D column"}};
        for (const auto &[type, name] : types) {
            QTest::addRow("%s, results window", name) << type << QSize(622, 332);
            QTest::addRow("%s, wide", name) << type << QSize(1000, 400);
        }
    }
    void shapesStayInsideTheCanvas()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        Chart123Canvas canvas;
        Chart123 &chart = *canvas.iChart123;
        chart.ChartType = type;
        // A new data object drops whatever the chart opened with. The columns are set before the
        // titles and rows that fill them.
        chart.ChartData = std::make_shared<Chart123Data>();
        chart.ChartData->setColumns(4);
        const QStringList titles{"First quarter", "Second quarter", "Third quarter",
                                 "Fourth quarter"};
        for (int column = 0; column < 4; ++column)
            chart.ChartData->ColumnTitle[column] = titles.at(column);
        chart.ChartData->AddRow(QStringLiteral("Airway"), QString(), {60, 75, 90, 100});
        chart.ChartData->AddRow(QStringLiteral("Trauma"), QString(), {40, 55, 80, 95});
        canvas.resize(size);
        canvas.Redraw();
        const QRectF inside(QPointF(0, 0), QSizeF(size));
        const Group2D &shapes = *chart.ChartGraph->ChartObjs;
        QVERIFY(shapes.Count() > 0);
        // Keeps the test from passing because the title was left out: it must be among the shapes,
        // with a box that is not null, as null boxes are skipped earlier in the loop.
        bool lastTitle = false;
        for (int i = 0; i < shapes.Count(); ++i) {
            const QRectF box = shapes.Item(i)->bounds();
            // QRectF::isNull() is true only when width and height are both 0, so a horizontal or
            // vertical line is still checked.
            if (box.isNull())
                continue;
            QVERIFY2(
                box.left() >= inside.left() && box.right() <= inside.right(),
                qPrintable(
                    QStringLiteral("shape %1: %2 to %3").arg(i).arg(box.left()).arg(box.right())));
            if (const auto *text = dynamic_cast<const StringShape *>(shapes.Item(i).get()))
                lastTitle = lastTitle || text->Text == titles.last();
        }
        QVERIFY(lastTitle);
    }

    // The depth of a 3-D pie is its slices' darker shade, not a band of black outlines.
    void pieDepthHasNoBlackBand()
    {
        Chart123Canvas canvas;
        Chart123 &chart = *canvas.iChart123;
        chart.ChartData = std::make_shared<Chart123Data>();
        chart.ChartData->setColumns(1);
        chart.ChartData->ColumnTitle[0] = QStringLiteral("Scores");
        for (const double value : {30.0, 25.0, 20.0, 15.0, 10.0})
            chart.ChartData->AddRow(QStringLiteral("Row"), QString(), {value});
        canvas.resize(622, 332);
        // Renders the chart as the given type and counts the pixels whose brightest channel is
        // below 40. A dark but clearly coloured pixel such as (90, 20, 20) is not counted.
        const auto blackPixels = [&](int type) {
            chart.ChartType = type;
            canvas.Redraw();
            int black = 0;
            for (int y = 0; y < canvas.pblp.height(); ++y) {
                for (int x = 0; x < canvas.pblp.width(); ++x) {
                    const QColor c = canvas.pblp.pixelColor(x, y);
                    black += qMax(c.red(), qMax(c.green(), c.blue())) < 40;
                }
            }
            return black;
        };
        const int flat = blackPixels(8);
        const int deep = blackPixels(17);
        QVERIFY(flat > 0); // the outline of the slices
        // The 3-D pie's top face is outlined like the flat one, and its depth adds no more.
        QVERIFY2(deep <= flat * 1.5, qPrintable(QStringLiteral("%1 %2").arg(flat).arg(deep)));
    }

    void designMakesTheCanvas()
    {
        const ControlDesign design
            = Chart123Canvas::design(QStringLiteral("Chart123Canvas1"), {10, 20, 622, 332}, true);
        QWidget parent;
        // The canvas belongs to the parent, which deletes it at the end of the slot. The cast
        // yields null if the maker built another class.
        auto *canvas = qobject_cast<Chart123Canvas *>(design.maker()(&parent));
        QVERIFY(canvas);
        QVERIFY(canvas->AntiAlisis);
        QCOMPARE(canvas->parentWidget(), &parent);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
TARNWICK_TEST_MAIN(TestChart123Canvas)
#include "tst_chart123canvas.moc"
