/*
 * Checks the drawing routines of modThemeStyle by calling them and reading back the shapes they
 * add to a Group2D, with no window opened. A case passes colours, sizes and a direction or style
 * number, then compares the kind, geometry and colour of what the group holds with worked figures.
 * The order within the group counts too, because a later shape lies over an earlier one. The
 * colour shift, the style buffer and the picture halving need no group: their result is a returned
 * value or a changed style.
 */
#include "TestMain.h"

#include "modThemeStyle.h"

#include <QObject>

#include <cmath>
#include <limits>

using namespace modThemeStyle;

namespace {

// Travels through the data tables as an int and is cast back where the routine is chosen.
enum Routine { Rect, RoundedRect, Angle };

// Runs one of the gradient routines with the same colours.
void runGradient(Group2D &group, Routine routine, int direction, Color start, Color end)
{
    // The figures passed here fix the lines expected in gradients_data(), so a change to one of
    // them moves that table as well. Rectangles are given by their centre: 50, 50, 20, 24 covers
    // 40 to 60 across and 38 to 62 down.
    switch (routine) {
    case Rect:
        GradientRect(group, start, end, 50, 50, 20, 24, direction);
        break;
    case RoundedRect: {
        // The shape just carries the box and outline width to the routine. It is not added to the
        // group, which is why the rounded cases still expect a single item.
        RoundRectShape shape;
        shape.X = 50;
        shape.Y = 50;
        shape.Width = 20;
        shape.Height = 24;
        shape.BorderWidth = 2;
        GradientRoundedRect(group, start, end, shape, direction);
        break;
    }
    case Angle:
        // The 5 is how far a line runs to the right and the 4 how far the lines spread, which
        // makes five lines with both ends counted.
        GradientRectAngle(group, 10, start, end, 10, 20, 5, 4, direction);
        break;
    }
}

// Names the shapes of a group in order, so that a whole group compares as one string.
QString kinds(const Group2D &group)
{
    QStringList names;
    for (int i = 0; i < group.Count(); ++i) {
        const Object2D *shape = group.Item(i).get();
        // A dynamic_cast also succeeds for a derived class, so a class that derives from another
        // one tested here has to be asked for before its base.
        if (dynamic_cast<const GradientShape *>(shape))
            names << QStringLiteral("gradient");
        else if (dynamic_cast<const PixmapShape *>(shape))
            names << QStringLiteral("picture");
        else if (dynamic_cast<const RoundRectShape *>(shape))
            names << QStringLiteral("roundrect");
        else if (dynamic_cast<const OvalShape *>(shape))
            names << QStringLiteral("oval");
        else if (dynamic_cast<const StringShape *>(shape))
            names << QStringLiteral("text");
        else
            names << QStringLiteral("other");
    }
    return names.join(QLatin1Char(','));
}

// Gives the fill cases one box with differing values for its percentages and colours, so that a
// routine reading the wrong field shows up as a wrong number. FillStyle and Image are left for the
// caller to set.
ThemeStyle styledBox()
{
    ThemeStyle style;
    style.x = 10;
    style.y = 20;
    style.width = 100;
    style.height = 60;
    style.FillColor = RGB(10, 20, 30);
    style.FillTransparent = 80;
    style.GradientColor = RGB(200, 210, 220);
    style.BorderColor = RGB(1, 2, 3);
    style.BorderTransparent = 40;
    style.BorderWidth = 2;
    style.RoundCornerEdges = 8;
    style.ImageTransparent = 70;
    return style;
}

} // namespace

class tst_ThemeStyleRoutines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, and its partner
    // then runs once for each row.
    void getDarkerColor_data();
    void getDarkerColor();
    void gradients_data();
    void gradients();
    void gradientColourSteps();
    void brokenGradientsAddNothing_data();
    void brokenGradientsAddNothing();
    void shadowRect();
    void drawDataPoint_data();
    void drawDataPoint();
    void bufferObject_data();
    void bufferObject();
    void scalePictureHalf();
    void scalePictureHalfWithoutRoom_data();
    void scalePictureHalfWithoutRoom();
    void drawFill_data();
    void drawFill();
    void drawFillShapes();
};

void tst_ThemeStyleRoutines::getDarkerColor_data()
{
    QTest::addColumn<Color>("colour");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Color>("expected");
    // The shift is the same for the three channels and stops where the first one reaches its
    // limit. Blue has room for 50, so -60 acts as -50 and gives 150, 50, 0, where clamping channel
    // by channel would give 140, 40, 0.
    QTest::newRow("darker, blue floors") << RGB(200, 100, 50) << -60 << RGB(150, 50, 0);
    // Red has room for 55, so the 80 is cut to 55 for green and blue as well: 100 becomes 155 and
    // 50 becomes 105.
    QTest::newRow("lighter, red caps") << RGB(200, 100, 50) << 80 << RGB(255, 155, 105);
    QTest::newRow("within range") << RGB(200, 100, 50) << -20 << RGB(180, 80, 30);
    // With a channel already at its limit there is no room left, and the colour comes back
    // unchanged.
    QTest::newRow("black stays") << RGB(0, 0, 0) << -40 << RGB(0, 0, 0);
    QTest::newRow("white stays") << RGB(255, 255, 255) << 40 << RGB(255, 255, 255);
}

void tst_ThemeStyleRoutines::getDarkerColor()
{
    QFETCH(Color, colour);
    QFETCH(int, offset);
    QFETCH(Color, expected);
    QCOMPARE(GetDarkerColor(colour, offset), expected);
}

void tst_ThemeStyleRoutines::gradients_data()
{
    QTest::addColumn<int>("routine");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("count");
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("last");
    // The lines start 2 below the top, at 38 + 2 = 40, and span the height less 3: 24 - 3 = 21, so
    // rows 40 to 61 make 22 lines. The int() casts match the declared column type, which Qt Test
    // checks at run time.
    QTest::newRow("rect, top to bottom")
        << int(Rect) << 0 << 22 << QLineF(41, 40, 59, 40) << QLineF(41, 61, 59, 61);
    QTest::newRow("rect, left to right")
        << int(Rect) << 1 << 19 << QLineF(41, 40, 41, 61) << QLineF(59, 40, 59, 61);
    QTest::newRow("rect, direction 2") << int(Rect) << 2 << 0 << QLineF() << QLineF();
    // The rounded box, with its outline of 2, gets lines one unit further left and up than the
    // plain rectangle of the same size, but the same number of them.
    QTest::newRow("rounded, top to bottom")
        << int(RoundedRect) << 0 << 22 << QLineF(40, 39, 58, 39) << QLineF(40, 60, 58, 60);
    QTest::newRow("rounded, left to right")
        << int(RoundedRect) << 1 << 19 << QLineF(40, 39, 40, 60) << QLineF(58, 39, 58, 60);
    QTest::newRow("rounded, direction -1") << int(RoundedRect) << -1 << 0 << QLineF() << QLineF();
    // A line of a slanted face climbs 8 while it runs 5 to the right. Direction 0 moves the lines
    // down from 19 to 23, direction 1 moves them right from 12 to 16.
    QTest::newRow("side face") << int(Angle) << 0 << 5 << QLineF(10, 19, 15, 11)
                               << QLineF(10, 23, 15, 15);
    QTest::newRow("top face") << int(Angle) << 1 << 5 << QLineF(12, 19, 17, 11)
                              << QLineF(16, 19, 21, 11);
    QTest::newRow("face, direction 3") << int(Angle) << 3 << 0 << QLineF() << QLineF();
}

// Each gradient is one shape whose lines run from the start colour to the end colour.
void tst_ThemeStyleRoutines::gradients()
{
    QFETCH(int, routine);
    QFETCH(int, direction);
    QFETCH(int, count);
    QFETCH(QLineF, first);
    QFETCH(QLineF, last);
    const Color start = RGB(250, 10, 0);
    const Color end = RGB(20, 240, 90);
    Group2D group;
    runGradient(group, Routine(routine), direction, start, end);
    // A direction other than 0 or 1 adds no shape at all, not an empty gradient, so there is no
    // item to look into.
    if (count == 0) {
        QCOMPARE(group.Count(), 0);
        return;
    }
    QCOMPARE(group.Count(), 1);
    const auto gradient = group.itemAs<GradientShape>(0);
    QVERIFY(gradient);
    QCOMPARE(gradient->lines().size(), count);
    QCOMPARE(gradient->lines().first().line, first);
    QCOMPARE(gradient->lines().last().line, last);
    QCOMPARE(gradient->lines().first().colour, start);
    QCOMPARE(gradient->lines().last().colour, end);
}

void tst_ThemeStyleRoutines::gradientColourSteps()
{
    // Height 19 gives a span of 16 from row 42.5, so the loop starts at row 42 and the middle
    // line is exactly halfway.
    Group2D group;
    // The top edge is 50 - 9.5 = 40.5, and 2 below it is the 42.5 named above. The 17 lines are
    // the span of 16 plus the first line.
    GradientRect(group, RGB(0, 0, 0), RGB(200, 101, 255), 50, 50, 20, 19, 0);
    const auto gradient = group.itemAs<GradientShape>(0);
    QVERIFY(gradient);
    QCOMPARE(gradient->lines().size(), 17);
    QCOMPARE(gradient->lines().first().line.y1(), 42.0);
    QCOMPARE(gradient->lines().at(8).colour, RGB(100, 50, 127)); // fractions dropped
    QCOMPARE(gradient->lines().at(4).colour, RGB(50, 25, 63));

    // A span of 0 has one line, in the start colour.
    Group2D flat;
    // Height 3 less the usual 3 leaves the span of 0, where a share of the way, line number over
    // span, has no value to divide by.
    GradientRect(flat, RGB(9, 8, 7), RGB(200, 200, 200), 50, 50.5, 20, 3, 0);
    const auto line = flat.itemAs<GradientShape>(0);
    QVERIFY(line);
    QCOMPARE(line->lines().size(), 1);
    QCOMPARE(line->lines().first().colour, RGB(9, 8, 7));
}

void tst_ThemeStyleRoutines::brokenGradientsAddNothing_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<int>("routine");
    QTest::addColumn<float>("centre");
    QTest::addColumn<float>("size");
    // The f suffixes matter: the columns are declared float, and Qt Test stops at a double put
    // into one of them.
    QTest::newRow("rect, NaN height") << int(Rect) << 50.f << nan;
    QTest::newRow("rect, infinite height") << int(Rect) << 50.f << inf;
    QTest::newRow("rect, huge height") << int(Rect) << 50.f << 1e30f;
    QTest::newRow("rect, NaN centre") << int(Rect) << nan << 24.f;
    QTest::newRow("rect, centre beyond Int32") << int(Rect) << 3e9f << 24.f;
    // A finite, ordinary number can be broken too: a negative height leaves no rows to step
    // through.
    QTest::newRow("rect, negative height") << int(Rect) << 50.f << -24.f;
    QTest::newRow("rounded, NaN height") << int(RoundedRect) << 50.f << nan;
    QTest::newRow("rounded, huge height") << int(RoundedRect) << 50.f << 1e12f;
    QTest::newRow("face, NaN length") << int(Angle) << 20.f << nan;
    QTest::newRow("face, infinite length") << int(Angle) << 20.f << inf;
    // This length fits an Int32, so a check of the number range would let it pass, yet it asks for
    // about a billion lines.
    QTest::newRow("face, huge length") << int(Angle) << 20.f << 1e9f;
}

// Values from broken data must neither loop for ever nor fill memory.
void tst_ThemeStyleRoutines::brokenGradientsAddNothing()
{
    QFETCH(int, routine);
    QFETCH(float, centre);
    QFETCH(float, size);
    Group2D group;
    // Both directions draw into the same group, and the size serves as width and height, so the
    // broken value is met whether the lines step down or across.
    for (int direction : {0, 1}) {
        switch (Routine(routine)) {
        case Rect:
            GradientRect(group, 0, 0xffffff, centre, centre, size, size, direction);
            break;
        case RoundedRect: {
            RoundRectShape shape;
            shape.X = centre;
            shape.Y = centre;
            shape.Width = size;
            shape.Height = size;
            GradientRoundedRect(group, 0, 0xffffff, shape, direction);
            break;
        }
        case Angle:
            GradientRectAngle(group, 10, 0, 0xffffff, 10, centre, 5, size, direction);
            break;
        }
    }
    QCOMPARE(group.Count(), 0);
}

// The shadow is ten nested outlines without a fill. They share one position, 4 past the given x
// and y, while width and height shrink by 1 per ring, from 102 x 52 to 93 x 43.
void tst_ThemeStyleRoutines::shadowRect()
{
    Group2D group;
    ShadowRect(group, 10, 20, 100, 50);
    QCOMPARE(group.Count(), 10);
    for (int k = 0; k < 10; ++k) {
        const auto ring = group.itemAs<RoundRectShape>(k);
        QVERIFY(ring);
        QCOMPARE(ring->X, 14.0);
        QCOMPARE(ring->Y, 24.0);
        QCOMPARE(ring->Width, 102.0 - k);
        QCOMPARE(ring->Height, 52.0 - k);
        QCOMPARE(ring->CornerWidth, 5.0);
        QCOMPARE(ring->CornerHeight, 5.0);
        QCOMPARE(ring->Fill, 0.0);
        QCOMPARE(ring->Border, 30.0);
        // The rings darken as they shrink: 178 for the first, 168 for the second, 88 for the last.
        const int grey = 178 - 10 * k;
        QCOMPARE(ring->BorderColor, RGB(grey, grey, grey));
    }
}

void tst_ThemeStyleRoutines::drawDataPoint_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shapes");
    QTest::newRow("oval") << 0 << "oval";
    QTest::newRow("rounded rectangle") << 1 << "roundrect";
    // Kinds without a marker leave the group empty, so kinds() has no names to join.
    QTest::newRow("nothing for 2") << 2 << "";
    QTest::newRow("dollar") << 3 << "text";
    QTest::newRow("nothing for 4") << 4 << "";
    QTest::newRow("nothing for -1") << -1 << "";
}

void tst_ThemeStyleRoutines::drawDataPoint()
{
    QFETCH(int, kind);
    QFETCH(QString, shapes);
    const Color border = RGB(200, 0, 0);
    const Color fill = RGB(0, 0, 200);
    Group2D group;
    // The text argument has no effect on these kinds; the marker for 3 is a dollar sign whatever
    // is passed.
    DrawDataPoint(group, kind, border, fill, 30, 40, 8, 12, QStringLiteral("ignored"));
    QCOMPARE(kinds(group), shapes);
    // itemAs() gives null when the item is of another class, so this block is passed over for the
    // dollar and the next one for the oval and the rectangle. The comparison of kinds above is
    // what makes sure that the right shape is there.
    if (const auto marker = group.itemAs<RectShape>(0)) {
        QCOMPARE(marker->X, 30.0);
        QCOMPARE(marker->Y, 40.0);
        QCOMPARE(marker->Width, 8.0);
        QCOMPARE(marker->Height, 12.0);
        QCOMPARE(marker->BorderWidth, 4.0);
        QCOMPARE(marker->Border, 100.0);
        QCOMPARE(marker->BorderColor, border);
        QCOMPARE(marker->FillColor, fill);
        QCOMPARE(marker->Fill, 100.0);
    }
    if (const auto dollar = group.itemAs<StringShape>(0)) {
        QCOMPARE(dollar->Text, QStringLiteral("$"));
        QCOMPARE(dollar->TextSize, 16.0);
        QVERIFY(dollar->Bold);
        // A text has its colour in FillColor, and it takes the border colour, not the fill colour
        // passed beside it.
        QCOMPARE(dollar->FillColor, border);
        QCOMPARE(dollar->X, 30.0);
        QCOMPARE(dollar->Y, 46.0);
    }
}

void tst_ThemeStyleRoutines::bufferObject_data()
{
    QTest::addColumn<float>("horz");
    QTest::addColumn<float>("vert");
    QTest::addColumn<QRectF>("expected");
    // The box starts at (0, 10), 200 x 50.
    QTest::newRow("horizontal 2") << 2.f << 0.f << QRectF(2, 10, 196, 50);
    QTest::newRow("none") << 0.f << 0.f << QRectF(0, 10, 200, 50);
    QTest::newRow("negative is none") << -5.f << -5.f << QRectF(0, 10, 200, 50);
    // The two spaces work differently. The horizontal one is taken off both sides in full, so 2
    // turns a width of 200 into 196. A quarter of the vertical one is taken off at the top and at
    // the bottom: 10 moves y by 2.5 and takes 5 off the height.
    QTest::newRow("vertical 10") << 0.f << 10.f << QRectF(0, 12.5, 200, 45);
    QTest::newRow("defaults") << 2.f << 2.f << QRectF(2, 10.5, 196, 49);
}

void tst_ThemeStyleRoutines::bufferObject()
{
    QFETCH(float, horz);
    QFETCH(float, vert);
    QFETCH(QRectF, expected);
    ThemeStyle style;
    style.x = 0;
    style.y = 10;
    style.width = 200;
    style.height = 50;
    style.BorderSpaceHorz = horz;
    style.BorderSpaceVert = vert;
    BufferObject(style);
    QCOMPARE(QRectF(style.x, style.y, style.width, style.height), expected);
}

// Halving makes one pixel from each block of 2 x 2. Of the 5 x 3 picture the last column and the
// last row belong to no full block, which leaves 2 x 1.
void tst_ThemeStyleRoutines::scalePictureHalf()
{
    QImage picture(5, 3, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 0));
    picture.setPixel(0, 0, qRgb(255, 10, 0));
    picture.setPixel(1, 0, qRgb(0, 20, 0));
    picture.setPixel(0, 1, qRgb(0, 30, 0));
    picture.setPixel(1, 1, qRgb(0, 40, 7));
    picture.setPixel(2, 0, qRgb(4, 4, 4));
    picture.setPixel(3, 1, qRgb(8, 8, 8));
    picture.setPixel(4, 0, qRgb(255, 255, 255)); // the odd column is left out

    const QImage half = ScalePictureHalf(picture);
    QCOMPARE(half.size(), QSize(2, 1));
    QCOMPARE(half.format(), QImage::Format_RGB32);
    // The four values are summed before the division: green is (10 + 20 + 30 + 40) / 4 = 25, where
    // dividing first would give 2 + 5 + 7 + 10 = 24. Red 63.75 and blue 1.75 lose their fractions.
    QCOMPARE(half.pixel(0, 0), qRgb(63, 25, 1));
    QCOMPARE(half.pixel(1, 0), qRgb(3, 3, 3));
    QCOMPARE(picture.size(), QSize(5, 3));
}

void tst_ThemeStyleRoutines::scalePictureHalfWithoutRoom_data()
{
    QTest::addColumn<QImage>("picture");
    // A side of 1 halves to 0, so these sizes give a null picture, as a null picture itself does.
    QTest::newRow("null") << QImage();
    QTest::newRow("1 wide") << QImage(1, 6, QImage::Format_RGB32);
    QTest::newRow("1 high") << QImage(6, 1, QImage::Format_RGB32);
}

void tst_ThemeStyleRoutines::scalePictureHalfWithoutRoom()
{
    QFETCH(QImage, picture);
    QVERIFY(ScalePictureHalf(picture).isNull());
}

void tst_ThemeStyleRoutines::drawFill_data()
{
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QString>("shapes");
    // The image is set here and for 5 to show that a style outside 1 to 4 draws nothing even when
    // there is a picture to draw.
    QTest::newRow("0") << 0 << true << "";
    QTest::newRow("1") << 1 << false << "roundrect";
    QTest::newRow("2") << 2 << false << "roundrect,gradient";
    QTest::newRow("3 without image") << 3 << false << "";
    QTest::newRow("3") << 3 << true << "picture";
    QTest::newRow("4 without image") << 4 << false << "";
    QTest::newRow("4") << 4 << true << "picture,roundrect";
    QTest::newRow("5") << 5 << true << "";
}

void tst_ThemeStyleRoutines::drawFill()
{
    QFETCH(int, fillStyle);
    QFETCH(bool, withImage);
    QFETCH(QString, shapes);
    ThemeStyle style = styledBox();
    style.FillStyle = fillStyle;
    // The pixels stay unset, as the test looks at the kinds of shapes and not at what they show.
    if (withImage)
        style.Image = QImage(30, 20, QImage::Format_RGB32);
    Group2D group;
    DrawFill(group, style);
    QCOMPARE(kinds(group), shapes);
}

void tst_ThemeStyleRoutines::drawFillShapes()
{
    ThemeStyle style = styledBox();
    style.FillStyle = 2;
    Group2D group;
    DrawFill(group, style);
    const auto box = group.itemAs<RoundRectShape>(0);
    QVERIFY(box);
    // ThemeStyle holds the top left corner while the shapes are placed by their centre: 10 + 100 /
    // 2 = 60 and 20 + 60 / 2 = 50.
    QCOMPARE(box->X, 60.0);
    QCOMPARE(box->Y, 50.0);
    QCOMPARE(box->Width, 100.0);
    QCOMPARE(box->Height, 60.0);
    QCOMPARE(box->Fill, 80.0);
    QCOMPARE(box->FillColor, style.FillColor);
    QCOMPARE(box->CornerWidth, 8.0);
    QCOMPARE(box->CornerHeight, 8.0);
    QCOMPARE(box->Border, 40.0);
    QCOMPARE(box->BorderColor, style.BorderColor);
    QCOMPARE(box->BorderWidth, 2.0);
    // Top to bottom over the box less its outline: rows 21 to 78.
    const auto gradient = group.itemAs<GradientShape>(1);
    QVERIFY(gradient);
    QCOMPARE(gradient->lines().first().line, QLineF(10, 21, 108, 21));
    QCOMPARE(gradient->lines().last().line, QLineF(10, 78, 108, 78));
    QCOMPARE(gradient->lines().first().colour, style.FillColor);
    QCOMPARE(gradient->lines().last().colour, style.GradientColor);

    // The picture keeps its own size with ImageDrawStyle 1; the veil goes over it.
    style.FillStyle = 4;
    style.Image = QImage(30, 20, QImage::Format_RGB32);
    for (int drawStyle : {0, 1}) {
        style.ImageDrawStyle = drawStyle;
        Group2D veiled;
        DrawFill(veiled, style);
        const auto picture = veiled.itemAs<PixmapShape>(0);
        QVERIFY(picture);
        QCOMPARE(picture->X, 60.0);
        QCOMPARE(picture->Y, 50.0);
        QCOMPARE(picture->Fill, 70.0);
        QCOMPARE(picture->Border, 40.0);
        QCOMPARE(picture->BorderWidth, 2.0);
        QCOMPARE(picture->Width, drawStyle == 1 ? 30.0 : 100.0);
        QCOMPARE(picture->Height, drawStyle == 1 ? 20.0 : 60.0);
        // With draw style 1 the source size is given and equals the drawn size, so the picture is
        // not stretched. With 0 it stays 0 and the picture takes the size of the box.
        QCOMPARE(picture->SourceWidth, drawStyle == 1 ? 30 : 0);
        QCOMPARE(picture->SourceHeight, drawStyle == 1 ? 20 : 0);
        const auto veil = veiled.itemAs<RoundRectShape>(1);
        QVERIFY(veil);
        // The veil has what the picture leaves of 100: ImageTransparent 70 gives 30. The 80 of
        // FillTransparent plays no part in it.
        QCOMPARE(veil->Fill, 30.0);
        QCOMPARE(veil->FillColor, style.FillColor);
    }
}

// The test class is defined in this source file, so the moc output has to be included after it for
// its slots to be found.
TARNWICK_TEST_MAIN(tst_ThemeStyleRoutines)
#include "tst_themestyleroutines.moc"
