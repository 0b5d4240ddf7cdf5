#include "Chart123Canvas.h"
#include "TestMain.h"

namespace {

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
        if (size.isEmpty()) {
            QVERIFY(canvas.pblp.isNull());
            return;
        }
        QCOMPARE(canvas.pblp.size(), size);
        // The chart was laid out at the size it was rendered at.
        const int scale = antiAlias ? 2 : 1;
        QCOMPARE(canvas.iChart123->Style->width, float(size.width() * scale));
        QCOMPARE(canvas.iChart123->Style->height, float(size.height() * scale));
    }

    void designMakesTheCanvas()
    {
        const ControlDesign design
            = Chart123Canvas::design(QStringLiteral("Chart123Canvas1"), {10, 20, 622, 332}, true);
        QWidget parent;
        auto *canvas = qobject_cast<Chart123Canvas *>(design.maker()(&parent));
        QVERIFY(canvas);
        QVERIFY(canvas->AntiAlisis);
        QCOMPARE(canvas->parentWidget(), &parent);
    }
};

TARNWICK_TEST_MAIN(TestChart123Canvas)
#include "tst_chart123canvas.moc"
