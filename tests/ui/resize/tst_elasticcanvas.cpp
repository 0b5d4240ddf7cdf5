/*
 * Checks what an ElasticCanvas paints: its source image stretched over the whole area, a paint
 * hook that runs before the image and can take over the drawing, and nothing at all when there is
 * no image to show. The tests set up a canvas, resize it and pass it to paint(), which renders it
 * into an image filled beforehand with a marker colour. They then read single pixels or compare
 * whole images, so no canvas has to be shown on screen.
 */
#include "ElasticCanvas.h"
#include "TestMain.h"

#include <QPainter>

namespace {

// Differs from the red, blue and green used in the tests, so an unpainted pixel cannot pass for a
// painted one.
const QColor kMarker(Qt::yellow);

// A 2 × 2 checkerboard: red at the top left and bottom right, blue elsewhere.
std::shared_ptr<const QPixmap> checkerboard()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(1, 1, Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    image.setPixelColor(0, 1, Qt::blue);
    return std::make_shared<const QPixmap>(QPixmap::fromImage(image));
}

// The canvas's own painting over a marker colour (without the window background that
// grab() would paint), so that what it leaves unpainted shows.
QImage paint(ElasticCanvas &canvas)
{
    QImage image(canvas.size(), QImage::Format_RGB32);
    image.fill(kMarker);
    canvas.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class ElasticCanvasTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stretchesPictureOverWholeArea_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("10 x 12") << QSize(10, 12);
        QTest::newRow("20 x 18") << QSize(20, 18);
        QTest::newRow("wider than tall") << QSize(30, 4);
    }
    void stretchesPictureOverWholeArea()
    {
        QFETCH(QSize, size);
        ElasticCanvas canvas;
        canvas.setSourceImage(checkerboard());
        canvas.resize(size);
        const QImage image = paint(canvas);
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        // The sizes in the table are even, so the halves meet between midX - 1 and midX. At 30 × 4
        // that is between columns 14 and 15, and between rows 1 and 2.
        const int midX = size.width() / 2;
        const int midY = size.height() / 2;
        // Corners, and both sides of each half line: the picture's halves become the
        // canvas's halves whatever the aspect ratio.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(image.pixelColor(right, 0), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(0, bottom), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(right, bottom), QColor(Qt::red));
        QCOMPARE(image.pixelColor(midX - 1, midY - 1), QColor(Qt::red));
        QCOMPARE(image.pixelColor(midX, midY - 1), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(midX - 1, midY), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(midX, midY), QColor(Qt::red));
    }

    void paintHookComesFirst_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<bool>("hookDrewAll");
        QTest::addColumn<QColor>("topLeft");
        QTest::newRow("hook drew all") << true << true << QColor(Qt::green);
        QTest::newRow("picture over hook") << true << false << QColor(Qt::red);
        QTest::newRow("no picture") << false << false << QColor(Qt::green);
    }
    void paintHookComesFirst()
    {
        QFETCH(bool, withPicture);
        QFETCH(bool, hookDrewAll);
        QFETCH(QColor, topLeft);
        ElasticCanvas canvas;
        if (withPicture)
            canvas.setSourceImage(checkerboard());
        int calls = 0;
        canvas.paintHook = [&](QPainter &painter) {
            ++calls;
            // Fills the whole canvas, so a red corner can only come from the picture being painted
            // afterwards.
            painter.fillRect(0, 0, 10, 12, Qt::green);
            // True ends the painting here; false lets the picture, if there is one, go on top.
            return hookDrewAll;
        };
        canvas.resize(10, 12);
        const QImage image = paint(canvas);
        QCOMPARE(calls, 1);
        QCOMPARE(image.pixelColor(0, 0), topLeft);
    }

    void paintsNothingWithoutPicture()
    {
        ElasticCanvas canvas;
        canvas.resize(10, 12);
        QImage expected(canvas.size(), QImage::Format_RGB32);
        expected.fill(kMarker);
        QCOMPARE(paint(canvas), expected);
        // A pointer to a null pixmap counts as no picture, just like no pointer.
        canvas.setSourceImage(std::make_shared<const QPixmap>());
        QCOMPARE(paint(canvas), expected);
    }
};

TARNWICK_WINDOW_TEST_MAIN(ElasticCanvasTest)
#include "tst_elasticcanvas.moc"
