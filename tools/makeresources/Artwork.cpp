/*
 * Paints the small pictures with QPainter, from gradients and paths measured chiefly as fractions
 * of the requested size. Apart from plain, which only fills an image, the public functions take a
 * fresh canvas, pass its painter through prepare and paint from back to front, so the order of the
 * drawing steps decides what covers what. ecgTrace, drawGlowingTrace and drawEmblem are shared by
 * the title card and the icon, which keeps the two alike. No state is kept between calls.
 */
#include "Artwork.h"

#include "Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// The fill is needed because a new QImage holds uninitialised pixels. RGB32 starts white; any
// other format is taken to have alpha and starts transparent.
QImage canvas(QSize size, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(format == QImage::Format_RGB32 ? QColor(Qt::white) : QColor(Qt::transparent));
    return image;
}

// Render hints belong to the painter and not to the image, so a new QPainter has to come through
// here before it draws.
void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Replaces the alpha outright instead of scaling it. The colour is a copy, so the caller's own
// stays as it was.
QColor faded(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// One heartbeat on a flat line, as x from 0 to 1 and height from -1 to 1.
QList<QPointF> heartbeat()
{
    return {{0.00, 0.0},   {0.18, 0.0},  {0.22, 0.12},  {0.26, 0.0}, {0.33, 0.0},
            {0.36, -0.18}, {0.40, 1.0},  {0.44, -0.42}, {0.47, 0.0}, {0.58, 0.0},
            {0.64, 0.26},  {0.70, 0.26}, {0.75, 0.0},   {1.00, 0.0}};
}

// Lays the heartbeat end to end across the area. Heights count from the vertical centre and are
// subtracted, since y grows downwards: in an area 100 high the peak of 1.0 lies 50 above the
// middle. beats divides the width and must be at least 1.
QPainterPath ecgTrace(QRectF area, int beats)
{
    QPainterPath path;
    const qreal beatWidth = area.width() / beats;
    const qreal mid = area.center().y();
    const qreal amplitude = area.height() / 2;
    for (int b = 0; b < beats; ++b) {
        for (const QPointF &pt : heartbeat()) {
            const QPointF at(area.left() + (b + pt.x()) * beatWidth, mid - pt.y() * amplitude);
            // Only the very first point is a move. A beat ends at x 1.00 and the next starts at
            // 0.00, both at height 0, so they meet in one unbroken path that takes round joins
            // throughout.
            path.elementCount() == 0 ? path.moveTo(at) : path.lineTo(at);
        }
    }
    return path;
}

// The glow is four faint strokes, from 7.4 down to 2.6 times the width, under a thin bright one.
// Each has an alpha of 26, and where all four overlap they cover about 35 percent, so the light
// gathers towards the line. The painter keeps the last pen and an empty brush afterwards.
void drawGlowingTrace(QPainter &p, const QPainterPath &trace, qreal width, const QColor &colour)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 4; i >= 1; --i) {
        p.setPen(QPen(faded(colour, 26), width * (1 + 1.6 * i), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(trace);
    }
    p.setPen(QPen(colour.lighter(140), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
}

// Our six-armed emblem: three rounded bars crossing at 60 degrees, a white rim, and a
// heart with a pulse line at its centre.
void drawEmblem(QPainter &p, QPointF centre, qreal radius)
{
    QPainterPath star;
    const qreal arm = radius * 0.36;
    // A bar runs through the centre and so gives two arms; turning it by 0, 60 and 120 degrees
    // gives all six. Uniting the bars into one outline keeps the rim from being stroked across the
    // middle.
    for (int i = 0; i < 3; ++i) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-arm / 2, -radius, arm, 2 * radius), arm * 0.22, arm * 0.22);
        star = star.united(QTransform().rotate(60 * i).map(bar));
    }
    star = star.simplified();
    p.save();
    // From here on the coordinates count from the emblem's centre. The save before and the restore
    // at the end keep this shift away from whatever the caller draws next.
    p.translate(centre);
    // The halo: outline strokes 0.15, 0.10 and 0.05 of the radius wide. The filled star comes
    // afterwards and covers their inner halves.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(QColor(90, 170, 255, 22), radius * 0.05 * i));
        p.setBrush(Qt::NoBrush);
        p.drawPath(star);
    }
    QLinearGradient fill(QPointF(0, -radius), QPointF(0, radius));
    fill.setColorAt(0, QColor("#3d8bf0"));
    fill.setColorAt(1, QColor("#1a4fa8"));
    p.setPen(
        QPen(QColor(245, 250, 255), radius * 0.045, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(star);

    // The heart.
    const qreal r = radius * 0.34;
    // The outline starts at the lower tip, climbs the left side to the notch at 0.45 r above the
    // centre and comes back down the right side with mirrored control points.
    QPainterPath heart;
    heart.moveTo(0, r * 0.95);
    heart.cubicTo(-r * 1.3, r * 0.1, -r * 1.0, -r * 0.95, 0, -r * 0.45);
    heart.cubicTo(r * 1.0, -r * 0.95, r * 1.3, r * 0.1, 0, r * 0.95);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 252, 255));
    p.drawPath(heart);
    // The area's middle lies 0.1 r above the centre and its half height is 0.4 r, so the peak
    // reaches 0.5 r above the centre. At 1.5 r wide, the line leaves the heart's sides free.
    const QPainterPath pulse = ecgTrace(QRectF(-r * 0.75, -r * 0.5, r * 1.5, r * 0.8), 1);
    p.setPen(QPen(QColor("#c8283a"), radius * 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pulse);
    p.restore();
}

} // namespace

QImage Artwork::plain(const QColor &colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The button is a stack of discs around one centre: shadow, rim, well and, when selected, a dot
// with a highlight. The radius comes from the shorter side, so a wide size gives a centred round
// button on white. The shadow reaches 1.37 r down, which is 0.49 of the shorter side and so just
// fits.
QImage Artwork::optionButton(bool selected, QSize size)
{
    QImage image = canvas(size);
    QPainter p(&image);
    prepare(p);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const qreal r = std::min(size.width(), size.height()) * 0.36;

    QRadialGradient shadow(c + QPointF(0, r * 0.12), r * 1.25);
    // Before its first stop a gradient keeps that stop's colour, so the shadow is even up to 0.75
    // of its radius and fades in the outer quarter.
    shadow.setColorAt(0.75, QColor(0, 0, 0, 50));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, r * 0.12), r * 1.25, r * 1.25);

    // A slightly sunken white well with a grey rim.
    QLinearGradient rim(c - QPointF(0, r), c + QPointF(0, r));
    rim.setColorAt(0, QColor("#8a8f96"));
    rim.setColorAt(1, QColor("#c9cdd2"));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    // The well runs from darker at the top to white at the bottom, as the rim does. That direction
    // is what makes it look hollow; turned round, it would bulge.
    QLinearGradient well(c - QPointF(0, r), c + QPointF(0, r));
    well.setColorAt(0, QColor("#e3e6ea"));
    well.setColorAt(1, QColor("#ffffff"));
    p.setBrush(well);
    p.drawEllipse(c, r * 0.86, r * 0.86);

    if (selected) {
        const qreal d = r * 0.52;
        // The gradient's centre is moved up and to the left of the dot's, so the far lower right
        // edge gets the darkest blue and the dot looks like a ball.
        QRadialGradient dot(c - QPointF(d * 0.35, d * 0.45), d * 1.5);
        dot.setColorAt(0, QColor("#7fc0ff"));
        dot.setColorAt(0.5, QColor("#2a7de1"));
        dot.setColorAt(1, QColor("#0f3f8c"));
        p.setBrush(dot);
        p.drawEllipse(c, d, d);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(c - QPointF(d * 0.25, d * 0.45), d * 0.42, d * 0.25);
    }
    return image;
}

// The canvas starts transparent and the ball stays inside it: at size 100 the radius is 45, and
// the 2.5 wide outline reaches only 1.25 further out.
QImage Artwork::glassLight(const QColor &colour, int size)
{
    QImage image = canvas(QSize(size, size), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);
    const QPointF c(size / 2.0, size / 2.0);
    const qreal r = size * 0.45;
    p.setPen(Qt::NoPen);

    // The ball: lit from the upper left, deep at the rim.
    QRadialGradient body(c - QPointF(r * 0.3, r * 0.35), r * 1.45);
    body.setColorAt(0, colour.lighter(165));
    body.setColorAt(0.45, colour);
    body.setColorAt(0.85, colour.darker(190));
    body.setColorAt(1, colour.darker(260));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    // Light gathered inside the glass at the bottom.
    QRadialGradient inner(c + QPointF(0, r * 0.55), r * 0.7);
    inner.setColorAt(0, faded(colour.lighter(190), 200));
    inner.setColorAt(1, faded(colour.lighter(150), 0));
    p.setBrush(inner);
    // The gradient is already transparent at its own radius of 0.7 r. This disc only keeps the
    // light from spilling past the ball's lower edge.
    p.drawEllipse(c, r * 0.94, r * 0.94);

    // The window reflection on top and a sharp glint.
    QLinearGradient gloss(c - QPointF(0, r * 0.92), c + QPointF(0, r * 0.05));
    gloss.setColorAt(0, QColor(255, 255, 255, 235));
    gloss.setColorAt(1, QColor(255, 255, 255, 15));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(c.x() - r * 0.62, c.y() - r * 0.9, r * 1.24, r * 0.86));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.5), r * 0.1, r * 0.07);

    p.setBrush(Qt::NoBrush);
    // The outline goes on last, so it covers the edges of the layers beneath. Its width never
    // falls below 1, which keeps small lights clearly bounded.
    p.setPen(QPen(faded(colour.darker(300), 200), std::max(1.0, size / 40.0)));
    p.drawEllipse(c, r, r);
    return image;
}

// Positions are fractions of the width and height, and sizes mostly come from the height. The
// layers go on in the order background, grid, trace, emblem, text.
QImage Artwork::titleCard(QSize size)
{
    QImage image = canvas(size);
    QPainter p(&image);
    prepare(p);
    const qreal w = size.width(), h = size.height();

    // Deep night blue, brightest behind the emblem so the top-right corner stays dark.
    QRadialGradient back(QPointF(0.25 * w, 0.45 * h), 0.9 * w);
    back.setColorAt(0, QColor("#17406e"));
    back.setColorAt(0.55, QColor("#0b2242"));
    back.setColorAt(1, QColor("#050f20"));
    p.fillRect(image.rect(), back);

    // A faint monitor grid in the lower half.
    const qreal cell = h / 18;
    p.setPen(QPen(QColor(120, 200, 255, 18), 1));
    for (qreal y = 0.55 * h; y < h; y += cell)
        p.drawLine(QPointF(0, y), QPointF(w, y));
    for (qreal x = 0; x < w; x += cell)
        p.drawLine(QPointF(x, 0.55 * h), QPointF(x, h));

    const QRectF traceArea(0, 0.7 * h, w, 0.2 * h);
    drawGlowingTrace(p, ecgTrace(traceArea, 4), std::max(1.2, h / 260), QColor("#2fd39a"));

    const qreal emblemRadius = 0.27 * h;
    drawEmblem(p, QPointF(0.2 * w, 0.4 * h), emblemRadius);

    // Title and subtitle fill the room right of the emblem.
    const qreal textLeft = 0.2 * w + emblemRadius * 1.25;
    const qreal room = w - textLeft - 0.05 * w;
    const QString title = QStringLiteral("Tarnwick");
    const QString subtitle = QStringLiteral("Emergency Care Exam Review");
    const QFont titleFont = Fonts::fitted(Fonts::serif(int(0.2 * h), true), title, room);
    const QFont subtitleFont
        = Fonts::fitted(Fonts::sans(std::max(11, int(0.055 * h))), subtitle, room);
    const qreal titleBase = 0.44 * h;
    // The title is drawn as a path, so the same outline can be filled twice: first shifted in
    // translucent black as a shadow, then with the gradient. addText takes the baseline, not the
    // top, as its y.
    QPainterPath titlePath;
    titlePath.addText(textLeft, titleBase, titleFont, title);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(titlePath.translated(h / 200 + 1, h / 200 + 1));
    // The gradient ends at the baseline and starts 0.16 of the height above it, about where the
    // letters are, so they show its whole range.
    QLinearGradient titleFill(QPointF(0, titleBase - 0.16 * h), QPointF(0, titleBase));
    titleFill.setColorAt(0, QColor("#ffffff"));
    titleFill.setColorAt(1, QColor("#cfe4ff"));
    p.setBrush(titleFill);
    p.drawPath(titlePath);

    p.setFont(subtitleFont);
    p.setPen(QColor("#9fd0ff"));
    p.drawText(QPointF(textLeft + 2, titleBase + 0.1 * h), subtitle);
    // The rule lies 0.035 of the height below the title's baseline, between it and the subtitle,
    // whose baseline is 0.1 below.
    p.setPen(QPen(QColor(160, 210, 255, 90), std::max(1.0, h / 400)));
    p.drawLine(QPointF(textLeft + 2, titleBase + 0.035 * h),
               QPointF(textLeft + room, titleBase + 0.035 * h));
    return image;
}

// Paints the background and frame first and the text over them. The frame's inset of 5 and the
// shadow's shift of 2 are plain pixels and do not grow with the size.
QImage Artwork::titleBanner(const QString &text, const QColor &from, const QColor &to, QSize size)
{
    QImage image = canvas(size);
    QPainter p(&image);
    prepare(p);
    const QRectF r = image.rect();
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    p.fillRect(r, fill);
    // A soft sheen across the top half and a thin inner frame.
    QLinearGradient sheen(r.topLeft(), QPointF(0, r.height() / 2));
    sheen.setColorAt(0, QColor(255, 255, 255, 80));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, r.width(), r.height() / 2), sheen);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 8, 8);

    const QFont font
        = Fonts::fitted(Fonts::serif(int(r.height() * 0.42), true), text, r.width() * 0.86);
    QPainterPath path;
    const QFontMetricsF metrics(font);
    const qreal x = (r.width() - metrics.horizontalAdvance(text)) / 2;
    // The text is centred by its capitals, because y is a baseline: with a height of 60 and
    // capitals 20 high the baseline is at 40, and the capitals fill 20 to 40.
    const qreal y = (r.height() + metrics.capHeight()) / 2;
    path.addText(x, y, font, text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawPath(path.translated(2, 2));
    p.setBrush(Qt::white);
    p.drawPath(path);
    return image;
}

// Painted strictly from far to near: sky, sea, beams, rocks, tower, lantern. The beams come before
// the tower so that it hides the place where they meet.
QImage Artwork::lighthouse(QSize size)
{
    QImage image = canvas(size);
    QPainter p(&image);
    prepare(p);
    const qreal w = size.width(), h = size.height();
    const qreal horizon = 0.66 * h;

    QLinearGradient sky(QPointF(0, 0), QPointF(0, horizon));
    sky.setColorAt(0, QColor("#1c2f5e"));
    sky.setColorAt(0.6, QColor("#5a6fa3"));
    sky.setColorAt(1, QColor("#f0b98a"));
    p.fillRect(QRectF(0, 0, w, horizon), sky);
    QLinearGradient sea(QPointF(0, horizon), QPointF(0, h));
    sea.setColorAt(0, QColor("#6d7fa8"));
    sea.setColorAt(1, QColor("#1d2c4f"));
    p.fillRect(QRectF(0, horizon, w, h - horizon), sea);
    p.setPen(QPen(QColor(255, 220, 180, 70), 1));
    for (int i = 0; i < 12; ++i) {
        const qreal y = horizon + 4 + i * (h - horizon) / 12;
        // Stepping by 97 and wrapping at 0.8 of the width spreads the glints without random
        // numbers: at a width of 400 they start at 0, 97, 194, 291, 68 and so on, the same in each
        // run.
        const qreal x = std::fmod(i * 97.0, w * 0.8);
        p.drawLine(QPointF(x, y), QPointF(x + 20 + i * 3, y));
    }

    const qreal tx = 0.62 * w;
    const qreal base = 0.8 * h, top = 0.2 * h;
    const qreal lantern = top - 0.02 * h;

    // Beams fan out from the lantern.
    for (int side : {-1, 1}) {
        QPainterPath beam;
        beam.moveTo(tx, lantern);
        // A beam is a full picture width long, so its far end lies outside the image on either
        // side. The light fades to nothing at 0.8 of that length.
        beam.lineTo(tx + side * w, lantern - 0.22 * h);
        beam.lineTo(tx + side * w, lantern + 0.12 * h);
        beam.closeSubpath();
        QLinearGradient light(QPointF(tx, 0), QPointF(tx + side * w * 0.8, 0));
        light.setColorAt(0, QColor(255, 240, 170, 150));
        light.setColorAt(1, QColor(255, 240, 170, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(beam);
    }

    // Rocks.
    QPainterPath rocks;
    rocks.moveTo(0.35 * w, h);
    rocks.cubicTo(0.4 * w, 0.78 * h, 0.5 * w, 0.74 * h, 0.62 * w, 0.76 * h);
    rocks.cubicTo(0.75 * w, 0.73 * h, 0.85 * w, 0.8 * h, 0.95 * w, h);
    rocks.closeSubpath();
    QLinearGradient stone(QPointF(0, 0.74 * h), QPointF(0, h));
    stone.setColorAt(0, QColor("#4a4650"));
    stone.setColorAt(1, QColor("#1e1c24"));
    p.setBrush(stone);
    p.drawPath(rocks);

    // The tower, tapering, with red and white bands.
    const qreal halfBase = 0.07 * w, halfTop = 0.045 * w;
    QPolygonF tower;
    tower << QPointF(tx - halfBase, base) << QPointF(tx - halfTop, top)
          << QPointF(tx + halfTop, top) << QPointF(tx + halfBase, base);
    QPainterPath towerPath;
    towerPath.addPolygon(tower);
    towerPath.closeSubpath();
    p.setBrush(QColor("#f4f1ea"));
    p.drawPath(towerPath);
    p.save();
    // The bands and the shading are plain rectangles as wide as the tower's foot; the clip cuts
    // them to the tapering sides.
    p.setClipPath(towerPath);
    const int bands = 5;
    // Every second band is red and the white body shows through between them. In a picture 500
    // high the tower runs from 100 to 400, so the bands are 60 high and red starts at 100, 220 and
    // 340.
    for (int i = 0; i < bands; i += 2) {
        const qreal y0 = top + (base - top) * i / bands;
        p.fillRect(QRectF(tx - halfBase, y0, 2 * halfBase, (base - top) / bands),
                   QColor("#c0392b"));
    }
    QLinearGradient shade(QPointF(tx - halfBase, 0), QPointF(tx + halfBase, 0));
    shade.setColorAt(0, QColor(255, 255, 255, 40));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(towerPath.boundingRect(), shade);
    // The clip has to end here, because the gallery is wider than the tower's top and would be cut
    // off.
    p.restore();

    // Gallery, lantern room and cap.
    p.setBrush(QColor("#2c2c34"));
    p.drawRect(QRectF(tx - halfTop * 1.4, top - 0.015 * h, halfTop * 2.8, 0.02 * h));
    QRadialGradient glow(QPointF(tx, lantern), 0.12 * h);
    glow.setColorAt(0, QColor(255, 250, 210, 255));
    glow.setColorAt(0.3, QColor(255, 230, 140, 200));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(tx, lantern), 0.12 * h, 0.12 * h);
    // The lantern room's frame is drawn after the glow so that its bars stand out against the
    // light.
    p.setPen(QPen(QColor("#2c2c34"), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(tx - halfTop * 0.8, lantern - 0.035 * h, halfTop * 1.6, 0.045 * h));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2c2c34"));
    QPolygonF cap;
    cap << QPointF(tx - halfTop, lantern - 0.035 * h) << QPointF(tx, lantern - 0.09 * h)
        << QPointF(tx + halfTop, lantern - 0.035 * h);
    p.drawPolygon(cap);
    return image;
}

QImage Artwork::icon(int size)
{
    QImage image = canvas(QSize(size, size), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);
    const qreal s = size;
    // The tile leaves 4 percent free on each side, and those margins and the rounded corners stay
    // transparent.
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);

    QRadialGradient back(tile.center() - QPointF(0, s * 0.08), s * 0.7);
    back.setColorAt(0, QColor("#17406e"));
    back.setColorAt(0.6, QColor("#0b2242"));
    back.setColorAt(1, QColor("#050f20"));
    p.setPen(QPen(QColor(160, 210, 255, 110), std::max(1.0, s / 128)));
    p.setBrush(back);
    p.drawRoundedRect(tile, s * 0.18, s * 0.18);

    // The title card's heartbeat runs along the foot of the tile, under the emblem.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(tile, s * 0.18, s * 0.18);
    // The trace is as wide as the whole image and would run over the transparent margin; the clip
    // ends it at the tile's edge. It is dropped again before the emblem is drawn.
    p.setClipPath(clip);
    drawGlowingTrace(p, ecgTrace(QRectF(0, s * 0.74, s, s * 0.12), 2), std::max(1.0, s / 110),
                     QColor("#2fd39a"));
    p.restore();

    // The arms end at 0.44 + 0.3 = 0.74 of the size, exactly where the trace's area begins, so the
    // two do not run into each other.
    drawEmblem(p, QPointF(s / 2, s * 0.44), s * 0.3);
    return image;
}
