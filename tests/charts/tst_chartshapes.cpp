/*
 * Paints chart shapes into small images and judges them by single pixels, by the box of dark ink
 * and by the bounds they report. Helpers build a shape, render it alone or measure what was drawn;
 * data rows hold factories, so a shape is made when its row runs. Bounds are tested beside the
 * pixels because a group decides from them which members to paint. The last test draws groups
 * three times, so that cached pictures come into use, and compares the result pixel by pixel with
 * plain QPainter drawing.
 */
#include "TestMain.h"

#include "Group2D.h"

#include <QFontMetricsF>
#include <QObject>
#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using Factory = std::function<std::shared_ptr<Object2D>()>;

const Color kBlue = 0x0000ff;
const Color kRed = 0xff0000;
// QImage::pixel gives these opaque images an alpha of 255, so expected pixels are written with
// qRgb; the Color constants above carry no alpha and would not compare equal.
const QRgb kWhite = qRgb(255, 255, 255);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

QImage whiteImage(int width = 100, int height = 100)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage render(const Object2D &shape)
{
    QImage image = whiteImage();
    QPainter painter(&image);
    shape.paint(painter);
    return image;
}

bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                return false;
    return true;
}

// The box of pixels darker than mid grey; null when there are none.
QRect inkBox(const QImage &image)
{
    // Starts null, and uniting a null rectangle with a pixel yields just that pixel, so the first
    // dark pixel sets the box and the corner at (0, 0) is not drawn into it.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A filled, outline-less shape in blue.
template<class T>
std::shared_ptr<T> blue(std::shared_ptr<T> shape)
{
    shape->FillColor = kBlue;
    shape->Border = 0;
    return shape;
}

template<class T>
std::shared_ptr<T> boxed(double x, double y, double width, double height)
{
    // X and Y are the centre: a box of (50, 50, 40, 20) spans 30 to 70 across and 40 to 60 down.
    // With the outline off, pixels right up to those edges have the fill colour.
    auto shape = blue(std::make_shared<T>());
    shape->X = x;
    shape->Y = y;
    shape->Width = width;
    shape->Height = height;
    return shape;
}

// Counts its paintings; its bounds are whatever the test says.
class SpyShape : public Object2D
{
public:
    explicit SpyShape(QRectF area, int *paints = nullptr) : m_area(area), m_paints(paints) {}
    void paint(QPainter &) const override
    {
        if (m_paints)
            ++*m_paints;
    }
    QRectF bounds() const override { return m_area; }
    QRectF m_area;
    int *m_paints;
};

using Shapes = std::vector<std::shared_ptr<Object2D>>;
using ShapesFactory = std::function<Shapes()>;

// Stripes of colour, so that a blend with the wrong background shows.
QImage stripedImage()
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 10)
        painter.fillRect(QRect(x, 0, 5, image.height()), QColor::fromHsv(x * 2 % 360, 180, 220));
    return image;
}

// What the shape classes promise, painted with plain QPainter calls and nothing cached.
void paintDirectly(QPainter &painter, const Object2D &shape)
{
    // Serves as the reference for text, rectangles, rounded rectangles and ovals. A shape that is
    // neither text nor a rectangle draws nothing here, so comparing another kind needs a branch of
    // its own. Saving and restoring keeps font, pen and hints from leaking into the next shape.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (const auto *text = dynamic_cast<const StringShape *>(&shape)) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(int(text->TextSize));
        font.setBold(text->Bold);
        painter.setFont(font);
        painter.setPen(toQColor(text->FillColor, text->Fill));
        // X is the middle of the text and Y its baseline, while drawText wants the left end, hence
        // the half width. Drawing at a point also breaks no lines.
        const double width = QFontMetricsF(font).horizontalAdvance(text->Text);
        painter.drawText(QPointF(text->X - width / 2, text->Y), text->Text);
    } else if (const auto *rect = dynamic_cast<const RectShape *>(&shape)) {
        QPen pen(toQColor(rect->BorderColor, rect->Border), rect->BorderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        // Qt draws a pen of width 0 as a one-pixel line, so an outline of width 0 needs NoPen to
        // disappear.
        painter.setPen(rect->Border > 0 && rect->BorderWidth > 0 ? pen : QPen(Qt::NoPen));
        painter.setBrush(rect->Fill > 0 ? QBrush(toQColor(rect->FillColor, rect->Fill))
                                        : QBrush(Qt::NoBrush));
        const QRectF box(rect->X - rect->Width / 2, rect->Y - rect->Height / 2, rect->Width,
                         rect->Height);
        // Both kinds derive from RectShape, so they are told apart after the general cast has
        // matched. Corner sizes are full widths and drawRoundedRect takes radii: 5 becomes 2.5.
        if (const auto *round = dynamic_cast<const RoundRectShape *>(rect))
            painter.drawRoundedRect(box, round->CornerWidth / 2, round->CornerHeight / 2);
        else if (dynamic_cast<const OvalShape *>(rect))
            painter.drawEllipse(box);
        else
            painter.drawRect(box);
    }
    painter.restore();
}

// A data-point marker as the charts make them: a 4 px ring.
template<class T>
std::shared_ptr<T> marker(double x, double y, double size = 12, Color fill = 0xffffff,
                          Color border = kBlue, double borderWidth = 4)
{
    // The pen straddles the edge: with a 12 px box and a 4 px outline the ring reaches 2 px
    // outwards and 2 px inwards, 16 px overall around an 8 px middle. Opacities keep the class's
    // defaults.
    auto shape = std::make_shared<T>();
    shape->X = x;
    shape->Y = y;
    shape->Width = shape->Height = size;
    shape->FillColor = fill;
    shape->BorderColor = border;
    shape->BorderWidth = borderWidth;
    return shape;
}

std::shared_ptr<StringShape> label(const QString &text, double x, double y, Color colour = 0,
                                   double size = 12, bool bold = false, double fill = 100)
{
    auto shape = std::make_shared<StringShape>();
    shape->Text = text;
    shape->X = x;
    shape->Y = y;
    shape->FillColor = colour;
    shape->TextSize = size;
    shape->Bold = bold;
    shape->Fill = fill;
    return shape;
}

} // namespace

Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(ShapesFactory)

class tst_ChartShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds a slot's rows by its name plus _data; renaming just one of a pair leaves the
    // test without rows, and QFETCH then fails.
    void groupInsert_data();
    void groupInsert();
    void probe_data();
    void probe();
    void opacityAndOutline_data();
    void opacityAndOutline();
    void rotationTurnsClockwiseAboutTheCentre();
    void text();
    void brokenShapesDrawNothing_data();
    void brokenShapesDrawNothing();
    void groupSkipsShapesOutsideTheTarget_data();
    void groupSkipsShapesOutsideTheTarget();
    void nestedGroupsAndBounds();
    void drawObjectShiftsAndRestores();
    void drawStringWraps();
    void repeatedShapesDrawAsDirectly_data();
    void repeatedShapesDrawAsDirectly();
};

void tst_ChartShapes::groupInsert_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedAt");
    // The group holds three shapes, so places run from 0 to 3, and 3 means on top. An index
    // outside goes to the nearest end: -4 to 0 and 40 to 3.
    QTest::newRow("beneath all") << 0 << 0;
    QTest::newRow("negative") << -4 << 0;
    QTest::newRow("between") << 2 << 2;
    QTest::newRow("at the end") << 3 << 3;
    QTest::newRow("beyond the end") << 40 << 3;
}

void tst_ChartShapes::groupInsert()
{
    QFETCH(int, index);
    QFETCH(int, expectedAt);
    Group2D group;
    std::vector<std::shared_ptr<Object2D>> shapes;
    for (int i = 0; i < 3; ++i) {
        shapes.push_back(std::make_shared<RectShape>());
        group.Append(shapes.back());
    }
    auto inserted = std::make_shared<OvalShape>();
    group.Insert(index, inserted);
    QCOMPARE(group.Count(), 4);
    QCOMPARE(group.Item(expectedAt), std::shared_ptr<Object2D>(inserted));
    QCOMPARE(group.itemAs<OvalShape>(expectedAt), inserted);
    // A wrong type or an index past the end must give null. The neighbour asked for is a
    // rectangle: index 0, or index 1 when the oval itself took place 0.
    QVERIFY(!group.itemAs<OvalShape>(expectedAt == 0 ? 1 : 0));
    QVERIFY(!group.itemAs<OvalShape>(4));
    // The others keep their order around it.
    int next = 0;
    for (int i = 0; i < 4; ++i)
        if (i != expectedAt)
            QCOMPARE(group.Item(i), shapes[next++]);
}

void tst_ChartShapes::probe_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QPoint>("outside");

    const QRgb blueRgb = qRgb(0, 0, 255);
    QTest::newRow("rect") << Factory([] { return boxed<RectShape>(50, 50, 40, 20); })
                          << QPoint(68, 58) << blueRgb << QPoint(50, 62);
    QTest::newRow("rect, negative size")
        << Factory([] { return boxed<RectShape>(50, 50, -40, -20); }) << QPoint(32, 42) << blueRgb
        << QPoint(72, 50);
    QTest::newRow("round rect corner") << Factory([] {
        // Corners of 20 mean a radius of 10. Pixel (31, 31) is in the box but about 12 from the
        // corner's centre at (40, 40), so it must stay white.
        auto shape = boxed<RoundRectShape>(50, 50, 40, 40);
        shape->CornerWidth = shape->CornerHeight = 20;
        return shape;
    }) << QPoint(50, 31) << blueRgb << QPoint(31, 31);
    QTest::newRow("oval") << Factory([] { return boxed<OvalShape>(50, 50, 60, 30); })
                          << QPoint(78, 50) << blueRgb << QPoint(76, 37);
    QTest::newRow("quarter slice, upper right") << Factory([] {
        auto arc = boxed<ArcShape>(50, 50, 80, 80);
        // Angles are in radians and grow clockwise from three o'clock: -pi/2 is twelve o'clock,
        // and a sweep of pi/2 ends at three. The next row uses the same slice and checks another
        // empty quarter.
        arc->StartAngle = -std::numbers::pi / 2;
        arc->ArcAngle = std::numbers::pi / 2;
        return arc;
    }) << QPoint(70, 30) << blueRgb << QPoint(30, 30);
    QTest::newRow("quarter slice, no lower right") << Factory([] {
        auto arc = boxed<ArcShape>(50, 50, 80, 80);
        arc->StartAngle = -std::numbers::pi / 2;
        arc->ArcAngle = std::numbers::pi / 2;
        return arc;
    }) << QPoint(70, 30) << blueRgb << QPoint(70, 70);
    QTest::newRow("slice from three o'clock, clockwise") << Factory([] {
        auto arc = boxed<ArcShape>(50, 50, 80, 80);
        arc->ArcAngle = std::numbers::pi / 2;
        return arc;
    }) << QPoint(70, 70) << blueRgb << QPoint(70, 30);
    QTest::newRow("figure closes to its first point") << Factory([] {
        auto figure = blue(std::make_shared<FigureShape>());
        // Two sides are given and the third is implied, along the diagonal from (90, 90) back to
        // (10, 10). Pixel (80, 20) is above it and filled, (20, 80) below it and white.
        figure->AddLine(10, 10, 90, 10);
        figure->AddLine(90, 10, 90, 90);
        return figure;
    }) << QPoint(80, 20) << blueRgb << QPoint(20, 80);
    QTest::newRow("figure joins a gap") << Factory([] {
        auto figure = blue(std::make_shared<FigureShape>());
        figure->AddLine(10, 10, 90, 10);
        figure->AddLine(90, 90, 10, 90);
        return figure;
    }) << QPoint(20, 80) << blueRgb << QPoint(95, 50);
    QTest::newRow("figure line in its outline colour") << Factory([] {
        auto figure = std::make_shared<FigureShape>();
        figure->BorderColor = kRed;
        figure->BorderWidth = 3;
        figure->AddLine(10, 50, 90, 50);
        return figure;
    }) << QPoint(50, 50) << qRgb(255, 0, 0) << QPoint(50, 55);
    QTest::newRow("picture") << Factory([] {
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        auto picture = std::make_shared<PixmapShape>(red);
        picture->Border = 0;
        picture->X = 50;
        picture->Y = 50;
        picture->Width = 20;
        picture->Height = 20;
        return picture;
    }) << QPoint(58, 58) << qRgb(255, 0, 0)
                             << QPoint(62, 50);
    QTest::newRow("picture, part of it") << Factory([] {
        QImage halves(4, 2, QImage::Format_RGB32);
        halves.fill(Qt::red);
        // The left half is red and the right half blue. Just the two blue columns are chosen as
        // the source, so (42, 42) near the left edge of the box is blue; drawing the whole picture
        // would make it red.
        halves.setPixel(2, 0, qRgb(0, 0, 255));
        halves.setPixel(3, 0, qRgb(0, 0, 255));
        halves.setPixel(2, 1, qRgb(0, 0, 255));
        halves.setPixel(3, 1, qRgb(0, 0, 255));
        auto picture = std::make_shared<PixmapShape>(halves);
        picture->Border = 0;
        picture->X = 50;
        picture->Y = 50;
        picture->Width = 20;
        picture->Height = 20;
        picture->SourceLeft = 2;
        picture->SourceWidth = 2;
        picture->SourceHeight = 2;
        return picture;
    }) << QPoint(42, 42) << qRgb(0, 0, 255)
                                         << QPoint(62, 50);
    QTest::newRow("gradient lines") << Factory([] {
        auto gradient = std::make_shared<GradientShape>();
        gradient->Fill = 0; // its lines are opaque whatever the shape says
        gradient->addLine(QLineF(10, 20, 90, 20), kBlue);
        gradient->addLine(QLineF(10, 21, 90, 21), kRed);
        return gradient;
    }) << QPoint(50, 21) << qRgb(255, 0, 0)
                                    << QPoint(50, 23);
}

// One pixel inside the shape takes its colour, one outside stays white.
void tst_ChartShapes::probe()
{
    QFETCH(Factory, make);
    QFETCH(QPoint, inside);
    QFETCH(QRgb, colour);
    QFETCH(QPoint, outside);
    const auto shape = make();
    const QImage image = render(*shape);
    QCOMPARE(image.pixel(inside), colour);
    QCOMPARE(image.pixel(outside), kWhite);
    // Bounds that missed a painted pixel would let a group skip a visible shape.
    QVERIFY(shape->bounds().contains(inside));
}

void tst_ChartShapes::opacityAndOutline_data()
{
    QTest::addColumn<double>("fill");
    QTest::addColumn<double>("border");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QRgb>("centre");
    QTest::addColumn<QRgb>("edge");
    QTest::addColumn<bool>("covers");
    const QRgb blueRgb = qRgb(0, 0, 255);
    const QRgb redRgb = qRgb(255, 0, 0);
    // The centre is probed at (50, 50) and the edge at (69, 50). The edge pixel lies in the box,
    // which ends at 70, and also in the 4 px outline from 68 to 72, so it turns blue when the
    // outline goes. The last column says whether the bounds are non-null.
    QTest::newRow("both") << 100.0 << 100.0 << 4.0 << blueRgb << redRgb << true;
    QTest::newRow("no fill") << 0.0 << 100.0 << 4.0 << kWhite << redRgb << true;
    QTest::newRow("outline of opacity 0") << 100.0 << 0.0 << 4.0 << blueRgb << blueRgb << true;
    QTest::newRow("outline of width 0") << 100.0 << 100.0 << 0.0 << blueRgb << blueRgb << true;
    QTest::newRow("nothing visible") << 0.0 << 100.0 << 0.0 << kWhite << kWhite << false;
    // Blue at half opacity over white halves red and green, from 255 to about 127, and leaves blue
    // at 255.
    QTest::newRow("half opaque fill")
        << 50.0 << 0.0 << 1.0 << qRgb(127, 127, 255) << qRgb(127, 127, 255) << true;
}

void tst_ChartShapes::opacityAndOutline()
{
    QFETCH(double, fill);
    QFETCH(double, border);
    QFETCH(double, borderWidth);
    QFETCH(QRgb, centre);
    QFETCH(QRgb, edge);
    QFETCH(bool, covers);
    // Each row runs for a rectangle and an oval; at height 50 both reach their right edge at x =
    // 70, so the same probes serve.
    for (const bool round : {false, true}) {
        auto shape = round ? std::shared_ptr<RectShape>(std::make_shared<OvalShape>())
                           : std::make_shared<RectShape>();
        shape->X = 50;
        shape->Y = 50;
        shape->Width = 40;
        shape->Height = 40;
        shape->FillColor = kBlue;
        shape->BorderColor = kRed;
        shape->Fill = fill;
        shape->Border = border;
        shape->BorderWidth = borderWidth;
        const QImage image = render(*shape);
        const QRgb inCentre = image.pixel(50, 50);
        const QRgb onEdge = image.pixel(69, 50);
        // Within one step of rounding of the alpha.
        QVERIFY2(std::abs(qRed(inCentre) - qRed(centre)) <= 1,
                 qPrintable(QString::number(inCentre, 16)));
        QVERIFY(std::abs(qGreen(inCentre) - qGreen(centre)) <= 1);
        QCOMPARE(qBlue(inCentre), qBlue(centre));
        QVERIFY2(std::abs(qRed(onEdge) - qRed(edge)) <= 1, qPrintable(QString::number(onEdge, 16)));
        QCOMPARE(qBlue(onEdge), qBlue(edge));
        QCOMPARE(image.pixel(90, 90), kWhite);
        QCOMPARE(!shape->bounds().isNull(), covers);
    }
}

void tst_ChartShapes::rotationTurnsClockwiseAboutTheCentre()
{
    // A bar of 60 by 10 becomes one of 10 by 60, which covers (50, 75) and frees (75, 50); its
    // bounds must turn with it. The bar looks the same turned either way, so the slice further
    // down settles the direction.
    auto bar = boxed<RectShape>(50, 50, 60, 10);
    bar->Rotation = std::numbers::pi / 2;
    QImage image = render(*bar);
    QCOMPARE(image.pixel(50, 75), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(75, 50), kWhite);
    QVERIFY(bar->bounds().contains(QPointF(50, 75)));
    QVERIFY(!bar->bounds().contains(QPointF(75, 50)));

    // A slice from twelve o'clock turned a quarter clockwise starts at three o'clock.
    auto arc = boxed<ArcShape>(50, 50, 80, 80);
    arc->StartAngle = -std::numbers::pi / 2;
    arc->ArcAngle = std::numbers::pi / 2;
    arc->Rotation = std::numbers::pi / 2;
    image = render(*arc);
    QCOMPARE(image.pixel(70, 70), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(70, 30), kWhite);
}

void tst_ChartShapes::text()
{
    StringShape text;
    text.Text = QStringLiteral("MMMM");
    text.TextSize = 20;
    text.X = 50;
    text.Y = 60;
    const QImage image = render(text);
    const QRect ink = inkBox(image);
    QVERIFY(!ink.isNull());
    // The letters carry some space at their sides, so the ink may sit a little off the middle. M
    // has no descender, hence ink that ends at the baseline.
    QVERIFY2(std::abs(ink.center().x() - 50) <= 2, qPrintable(QString::number(ink.center().x())));
    QVERIFY(ink.bottom() <= 60 && ink.bottom() >= 56); // standing on the baseline
    QVERIFY(ink.top() >= 60 - 20);
    QVERIFY(text.bounds().contains(QRectF(ink)));

    // The size is in pixels, the family is one we ship.
    StringShape big = text;
    big.TextSize = 40;
    big.Y = 80;
    // Twice the size should about double the height; 1.6 leaves room for rounding to whole pixels.
    // Just the height is compared, so letters running off the sides do not matter.
    QVERIFY(inkBox(render(big)).height() > 1.6 * ink.height());

    StringShape invisible = text;
    invisible.Fill = 0;
    QVERIFY(allWhite(render(invisible)));
    QVERIFY(invisible.bounds().isNull());
}

void tst_ChartShapes::brokenShapesDrawNothing_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<bool>("boundsNull");
    QTest::newRow("NaN centre") << Factory([] { return boxed<RectShape>(kNaN, 50, 10, 10); })
                                << true;
    QTest::newRow("infinite size")
        << Factory([] { return boxed<OvalShape>(50, 50, kInf, 10); }) << true;
    QTest::newRow("huge size") << Factory([] { return boxed<RoundRectShape>(50, 50, 1e12, 1e12); })
                               << true;
    QTest::newRow("NaN rotation") << Factory([] {
        auto shape = boxed<RectShape>(50, 50, 10, 10);
        shape->Rotation = kNaN;
        return shape;
    }) << true;
    QTest::newRow("NaN outline width") << Factory([] {
        auto shape = boxed<RectShape>(50, 50, 10, 10);
        // blue() switched the outline off. Turning it back on and the fill off leaves the NaN
        // width to decide the result.
        shape->Fill = 0;
        shape->Border = 100;
        shape->BorderWidth = kNaN;
        return shape;
    }) << true;
    QTest::newRow("NaN slice angle") << Factory([] {
        auto arc = boxed<ArcShape>(50, 50, 10, 10);
        arc->ArcAngle = kNaN;
        return arc;
    }) << false;
    QTest::newRow("NaN text size") << Factory([] {
        auto text = std::make_shared<StringShape>();
        text->Text = QStringLiteral("M");
        text->X = 50;
        text->Y = 50;
        text->TextSize = kNaN;
        return text;
    }) << true;
    QTest::newRow("huge text") << Factory([] {
        auto text = std::make_shared<StringShape>();
        text->Text = QStringLiteral("M");
        text->TextSize = 1e9;
        return text;
    }) << true;
    QTest::newRow("text at infinity") << Factory([] {
        auto text = std::make_shared<StringShape>();
        text->Text = QStringLiteral("M");
        text->Y = kInf;
        return text;
    }) << true;
    QTest::newRow("NaN figure point") << Factory([] {
        auto figure = std::make_shared<FigureShape>();
        // The first line is sound, and still nothing may appear: one bad point rules out the whole
        // figure. The gradient below follows the same rule.
        figure->AddLine(10, 10, 90, 10);
        figure->AddLine(90, 10, std::numeric_limits<float>::quiet_NaN(), 90);
        return figure;
    }) << true;
    QTest::newRow("figure point far away") << Factory([] {
        auto figure = std::make_shared<FigureShape>();
        figure->AddLine(10, 10, 90, 10);
        figure->AddLine(90, 10, 1e30f, 90);
        return figure;
    }) << true;
    QTest::newRow("NaN picture box") << Factory([] {
        auto picture = std::make_shared<PixmapShape>(QImage(4, 4, QImage::Format_RGB32));
        picture->X = kNaN;
        picture->Width = picture->Height = 10;
        return picture;
    }) << true;
    QTest::newRow("NaN gradient line") << Factory([] {
        auto gradient = std::make_shared<GradientShape>();
        gradient->addLine(QLineF(10, 10, 90, 10), 0);
        gradient->addLine(QLineF(10, kNaN, 90, 11), 0);
        return gradient;
    }) << true;
}

void tst_ChartShapes::brokenShapesDrawNothing()
{
    QFETCH(Factory, make);
    QFETCH(bool, boundsNull); // a slice's bounds are its whole oval's
    const auto shape = make();
    QVERIFY(allWhite(render(*shape)));
    QCOMPARE(shape->bounds().isNull(), boundsNull);
    // A group looks at bounds before painting, so this is a second route to the same blank image.
    // The rectangle drawn after it is sound and has the NaN in its shift instead.
    Group2D group;
    group.Append(shape);
    QImage image = whiteImage();
    QPainter painter(&image);
    DrawObject(painter, group, 0, 0);
    DrawObject(painter, *boxed<RectShape>(50, 50, 10, 10), kNaN, 0);
    painter.end();
    QVERIFY(allWhite(image));
}

void tst_ChartShapes::groupSkipsShapesOutsideTheTarget_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<bool>("painted");
    // The device is 10 x 10.
    QTest::newRow("inside") << QRectF(2, 2, 3, 3) << QPointF() << QRect() << true;
    QTest::newRow("overlapping an edge") << QRectF(-5, 8, 6, 6) << QPointF() << QRect() << true;
    // Zero height makes QRectF::intersects answer false for this box, although a horizontal line
    // is visible. The group therefore needs a looser test, and just a box with neither width nor
    // height counts as nothing.
    QTest::newRow("a line along the top") << QRectF(2, 0, 5, 0) << QPointF() << QRect() << true;
    QTest::newRow("right of it") << QRectF(20, 2, 3, 3) << QPointF() << QRect() << false;
    QTest::newRow("above it") << QRectF(2, -30, 3, 3) << QPointF() << QRect() << false;
    QTest::newRow("covers nothing") << QRectF() << QPointF() << QRect() << false;
    // Areas are in the shape's coordinates: 20 to 23 moved by -15 is 5 to 8, on the device. The
    // next row moves 2 to 5 by 50, off it.
    QTest::newRow("brought in by the painter")
        << QRectF(20, 2, 3, 3) << QPointF(-15, 0) << QRect() << true;
    QTest::newRow("moved out by the painter")
        << QRectF(2, 2, 3, 3) << QPointF(50, 0) << QRect() << false;
    QTest::newRow("outside the clip")
        << QRectF(2, 2, 3, 3) << QPointF() << QRect(6, 6, 4, 4) << false;
    QTest::newRow("inside the clip")
        << QRectF(7, 7, 1, 1) << QPointF() << QRect(6, 6, 4, 4) << true;
}

void tst_ChartShapes::groupSkipsShapesOutsideTheTarget()
{
    QFETCH(QRectF, area);
    QFETCH(QPointF, shift);
    QFETCH(QRect, clip);
    QFETCH(bool, painted);
    int paints = 0;
    Group2D inner;
    // Two spies share one counter, one directly in the outer group and one a level down, so a
    // visible area gives 2 and a skipped one 0. A count of 1 would mean that nesting changes the
    // decision.
    inner.Append(std::make_shared<SpyShape>(area, &paints));
    Group2D outer;
    outer.Append(std::make_shared<SpyShape>(area, &paints));
    outer.Append(std::make_shared<Group2D>(inner));
    QImage image = whiteImage(10, 10);
    QPainter painter(&image);
    if (!clip.isNull())
        painter.setClipRect(clip);
    // The shift comes after the clip, which therefore stays in device pixels; the other way round
    // the clip would move along with the shapes.
    painter.translate(shift);
    outer.paint(painter);
    QCOMPARE(paints, painted ? 2 : 0);
}

void tst_ChartShapes::nestedGroupsAndBounds()
{
    auto inner = std::make_shared<Group2D>();
    inner->Append(boxed<RectShape>(70, 70, 10, 10)); // over the next
    Group2D outer;
    outer.Append(boxed<RectShape>(50, 50, 60, 60));
    outer.Append(inner);
    // The colour changes after the inner group went into the outer one and still shows, because
    // members are shared, not copied.
    inner->itemAs<RectShape>(0)->FillColor = kRed;
    // Its null bounds sit at the origin; joined in carelessly they would stretch the union from 20
    // back to 0.
    outer.Append(std::make_shared<SpyShape>(QRectF()));
    QCOMPARE(outer.bounds(), QRectF(20, 20, 60, 60));
    QCOMPARE(Group2D().bounds(), QRectF());

    QImage image = whiteImage();
    QPainter painter(&image);
    outer.paint(painter);
    painter.end();
    QCOMPARE(image.pixel(70, 70), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(40, 40), qRgb(0, 0, 255));

    // Later members cover earlier ones; Insert at 0 puts one beneath all.
    outer.Insert(0, boxed<RectShape>(50, 50, 90, 90));
    // The new rectangle spans 5 to 95 and encloses the others: (10, 10) shows it alone in red,
    // while (40, 40) must stay blue from the one above it.
    outer.itemAs<RectShape>(0)->FillColor = kRed;
    image = whiteImage();
    painter.begin(&image);
    outer.paint(painter);
    painter.end();
    QCOMPARE(image.pixel(40, 40), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(10, 10), qRgb(255, 0, 0));
}

void tst_ChartShapes::drawObjectShiftsAndRestores()
{
    Group2D group;
    group.Append(boxed<RectShape>(10, 10, 6, 6));
    QImage image = whiteImage();
    QPainter painter(&image);
    painter.translate(5, 0);
    // Shifts add up: 5 from the painter, 50 from this call and 10 from the rectangle's own centre
    // put it at (65, 60).
    DrawObject(painter, group, 50, 50);
    QCOMPARE(painter.transform(), QTransform::fromTranslate(5, 0));
    // A new painter has just text antialiasing switched on, so any hint changed during the drawing
    // has to be put back, along with the transform.
    QVERIFY(painter.renderHints() == QPainter::RenderHints(QPainter::TextAntialiasing));
    painter.end();
    QCOMPARE(image.pixel(65, 60), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(10, 10), kWhite);
}

void tst_ChartShapes::drawStringWraps()
{
    const QString text = QStringLiteral("MMM MMM MMM");
    const auto draw = [&](double wrapWidth) {
        QImage image = whiteImage(200, 200);
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(Qt::black);
        DrawString(painter, text, 10, 30, wrapWidth);
        const QFontMetricsF metrics(font, &image);
        painter.end();
        return std::make_pair(inkBox(image), metrics);
    };
    // A wrap width of 0 means no wrapping. Here x is the left end, unlike in StringShape, where it
    // is the middle; a small gap before the first letter is allowed.
    const auto [oneLine, metrics] = draw(0);
    QVERIFY(oneLine.left() >= 10 && oneLine.left() <= 12);
    QVERIFY(oneLine.bottom() <= 30);
    QVERIFY(oneLine.width() > metrics.horizontalAdvance(text) - 4);

    // Room for one word a line: three lines, each one line spacing lower.
    const auto [wrapped, unused] = draw(metrics.horizontalAdvance(QStringLiteral("MMM")) + 2);
    QVERIFY(wrapped.width() < oneLine.width() / 2);
    QCOMPARE(wrapped.bottom(), oneLine.bottom() + qRound(2 * metrics.lineSpacing()));

    // Room for two words.
    const auto [twoLines, unused2] = draw(metrics.horizontalAdvance(QStringLiteral("MMM MMM")) + 2);
    QCOMPARE(twoLines.bottom(), oneLine.bottom() + qRound(metrics.lineSpacing()));
    QVERIFY(twoLines.width() > wrapped.width() * 2);
}

void tst_ChartShapes::repeatedShapesDrawAsDirectly_data()
{
    QTest::addColumn<ShapesFactory>("make");
    QTest::addColumn<QPointF>("shift");

    // Each list draws in order into one picture, so a shape that wrongly takes the cached
    // picture of one drawn before it shows.
    const auto phases = [](const std::function<std::shared_ptr<Object2D>(double, double)> &at) {
        // The places mix whole, half and other fractions, since the pixels of a shape depend on
        // where in a pixel it falls. (20.3, 50.7) and (80.3, 50.7) share their fractions, so one
        // cached picture could serve both; 50.49 and 50.51 lie on either side of a half.
        Shapes shapes;
        for (const QPointF &point :
             {QPointF(20, 20), QPointF(50, 20), QPointF(80.5, 20.5), QPointF(20.3, 50.7),
              QPointF(50.49, 50.51), QPointF(80.3, 50.7), QPointF(110.75, 80.25)})
            shapes.push_back(at(point.x(), point.y()));
        return shapes;
    };
    // The factories run after this function has returned, so phases is captured by value; a
    // reference would dangle.
    QTest::newRow("ring markers at whole and fractional places") << ShapesFactory([=] {
        return phases([](double x, double y) { return marker<OvalShape>(x, y); });
    }) << QPointF();
    QTest::newRow("ring markers, painter moved by a fraction") << ShapesFactory([=] {
        return phases([](double x, double y) { return marker<OvalShape>(x, y); });
    }) << QPointF(3.4, -1.6);
    // With an odd size and a shift of a half, a 13 px marker centred at 20 has its left edge at
    // 20.5 - 6.5 = 14, a whole pixel, whereas a centre at 80.5 puts it at 74.5.
    QTest::newRow("rounded markers, odd sizes") << ShapesFactory([=] {
        return phases([](double x, double y) {
            auto shape = marker<RoundRectShape>(x, y, 13);
            shape->Height = 9;
            shape->CornerWidth = 5;
            shape->CornerHeight = 3;
            return shape;
        });
    }) << QPointF(0.5, 0.5);
    QTest::newRow("markers differing in one property each") << ShapesFactory([] {
        // The second to sixth each change one property of the marker before: fill colour, outline
        // colour, outline width, size, class. The last is the fifth with its outline switched off.
        // A cache that ignored one of these would give a marker the look of another.
        Shapes shapes{marker<OvalShape>(0, 0),
                      marker<OvalShape>(0, 0, 12, kRed),
                      marker<OvalShape>(0, 0, 12, kRed, 0x00ff00),
                      marker<OvalShape>(0, 0, 12, kRed, 0x00ff00, 1),
                      marker<OvalShape>(0, 0, 16, kRed, 0x00ff00, 1),
                      marker<RoundRectShape>(0, 0, 16, kRed, 0x00ff00, 1),
                      marker<OvalShape>(0, 0, 16, kRed, 0x00ff00, 1)};
        shapes[6]->Border = 0; // fill only
        for (size_t i = 0; i < shapes.size(); ++i) // side by side, at one phase
            shapes[i]->X = 15 + 20 * int(i), shapes[i]->Y = 40;
        return shapes;
    }) << QPointF();
    QTest::newRow("translucent and large markers") << ShapesFactory([=] {
        return phases([](double x, double y) {
            // The background shows through, so a picture blended against the wrong one stands out
            // on the stripes, and each pass over it deepens the colour.
            auto shape = marker<OvalShape>(x, y, 90);
            shape->Width = 14;
            shape->Fill = 50;
            shape->Border = 70;
            return shape;
        });
    }) << QPointF();
    QTest::newRow("more markers than the cache holds") << ShapesFactory([] {
        Shapes shapes;
        // The factor is odd, so even the low 24 bits differ among the 700 colours and no marker
        // can rightly reuse another's picture.
        for (int i = 0; i < 700; ++i)
            shapes.push_back(marker<OvalShape>(10 + i % 140, 10 + i / 7, 8, Color(i * 0x010203)));
        return shapes;
    }) << QPointF();
    QTest::newRow("labels at whole and fractional places") << ShapesFactory([=] {
        return phases([](double x, double y) { return label(QStringLiteral("85"), x, y); });
    }) << QPointF(0.25, 0.6);
    QTest::newRow("labels differing in one property each") << ShapesFactory([] {
        // The places share the fractions .3 and .6, so position cannot keep two cached labels
        // apart; text, colour, size, weight and opacity have to.
        return Shapes{label(QStringLiteral("70"), 20.3, 20.6),
                      label(QStringLiteral("70"), 60.3, 20.6, kRed),
                      label(QStringLiteral("70"), 100.3, 20.6, kRed, 16),
                      label(QStringLiteral("70"), 20.3, 60.6, kRed, 16, true),
                      label(QStringLiteral("70"), 60.3, 60.6, kRed, 16, true, 45),
                      label(QStringLiteral("70."), 100.3, 60.6, kBlue)};
    }) << QPointF();
    QTest::newRow("a label with a line break")
        << ShapesFactory([] { return Shapes{label(QStringLiteral("ab\ncd"), 60.4, 50.2)}; })
        << QPointF();
    QTest::newRow("more labels than the cache holds") << ShapesFactory([] {
        Shapes shapes;
        for (int i = 0; i < 4200; ++i)
            shapes.push_back(label(QString::number(i), 10 + i % 140 + i * 0.01, 15 + i % 100));
        return shapes;
    }) << QPointF();
}

// Markers and labels are drawn through caches; the pixels must be those of drawing each
// shape directly.
void tst_ChartShapes::repeatedShapesDrawAsDirectly()
{
    QFETCH(ShapesFactory, make);
    QFETCH(QPointF, shift);
    const Shapes shapes = make();
    Group2D group;
    for (const auto &shape : shapes)
        group.Append(shape);
    QImage cached = stripedImage();
    QPainter painter(&cached);
    painter.translate(shift);
    // What repeats is cached on its second drawing and drawn from the cache on its third.
    for (int pass = 0; pass < 3; ++pass)
        group.paint(painter);
    painter.end();

    QImage direct = stripedImage();
    painter.begin(&direct);
    painter.translate(shift);
    // The direct side needs three passes too, since translucent shapes grow stronger each time
    // they are painted over.
    for (int pass = 0; pass < 3; ++pass)
        for (const auto &shape : shapes)
            paintDirectly(painter, *shape);
    painter.end();

    int differing = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            differing += cached.pixel(x, y) != direct.pixel(x, y);
    QCOMPARE(differing, 0);
    // Two untouched pictures would match as well; this makes sure that something was drawn.
    QVERIFY(cached != stripedImage());
}

TARNWICK_TEST_MAIN(tst_ChartShapes)
#include "tst_chartshapes.moc"
