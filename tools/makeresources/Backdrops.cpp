/*
 * Paints the backdrops in code and derives two kinds of picture from them. painted makes a scene
 * through paintScene, which picks the painting function and, for beaches, dunes and valleys, a
 * look holding colours and a seed. skin tones the result so that labels stay legible; questionArea
 * cuts a band from the untoned scene, blurs it and washes it out. Scenes that scatter things build
 * their own Scatter from a fixed seed and pass it on by reference, so their parts draw on one
 * sequence and an extra draw affects what comes after it.
 */
#include "Backdrops.h"

#include "Scatter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// One full turn, so that waves and angles can be given in cycles instead of radians.
constexpr double tau = 2 * std::numbers::pi;

using Stops = std::initializer_list<std::pair<qreal, QColor>>;

// The stops are read at once and not kept: an initializer list only points to an array that ends
// with the caller's expression. Positions run from 0 to 1.
QLinearGradient gradient(QPointF from, QPointF to, Stops stops)
{
    QLinearGradient g(from, to);
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

// A t of 0 gives a and 1 gives b, with alpha mixed along with the colour. t is not clamped, so
// callers must keep it between 0 and 1.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Sets the alpha and ignores the old one. Callers that want a share of it work that out
// themselves, as paintGlow does with a third.
QColor faded(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

void fillVertical(QPainter &p, const QRectF &r, Stops stops)
{
    p.fillRect(r, gradient(r.topLeft(), r.bottomLeft(), stops));
}

// A round light that falls quickly and then tails off: an alpha of 120 is 40 at 0.4 of the radius
// and 0 at the edge, so no rim shows. The painter is left without a pen and with this gradient as
// its brush, which matters to whatever is drawn next.
void paintGlow(QPainter &p, QPointF centre, qreal radius, const QColor &colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(0.4, faded(colour, colour.alpha() / 3));
    g.setColorAt(1, faded(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// The wide glow goes under the disc. The disc is drawn without an outline because paintGlow has
// already taken the pen away.
void paintSun(QPainter &p, QPointF centre, qreal radius, const QColor &core, const QColor &glow)
{
    paintGlow(p, centre, radius * 6, glow);
    QRadialGradient g(centre, radius);
    g.setColorAt(0, core.lighter(115));
    g.setColorAt(0.85, core);
    g.setColorAt(1, faded(core, 180));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// Soft heaps of flattened puffs.
void paintClouds(QPainter &p, QSizeF s, Scatter &rnd, int count, qreal top, qreal bottom,
                 const QColor &colour)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // top and bottom are fractions of the height, while the cloud's width and its puffs are
        // measured by the picture's width.
        const QPointF at(rnd.next() * s.width(), rnd.between(top, bottom) * s.height());
        const qreal width = rnd.between(0.12, 0.3) * s.width();
        const int puffs = 6 + int(rnd.next() * 5);
        for (int k = 0; k < puffs; ++k) {
            // Puffs stray up to half the cloud's width sideways but only 0.06 of it up or down,
            // which gives a long, low heap.
            const QPointF c(at.x() + rnd.between(-0.5, 0.5) * width,
                            at.y() + rnd.between(-0.06, 0.06) * width);
            const qreal r = rnd.between(0.15, 0.3) * width;
            p.save();
            p.translate(c);
            // Scaling the painter flattens the puff and its gradient together, so the fade still
            // ends exactly at the edge of the ellipse. The shift to the puff's centre has to come
            // first, or it would be squashed too.
            p.scale(1, 0.45);
            QRadialGradient g(QPointF(0, 0), r);
            g.setColorAt(0, colour);
            g.setColorAt(0.6, faded(colour, colour.alpha() / 2));
            g.setColorAt(1, faded(colour, 0));
            p.setBrush(g);
            p.drawEllipse(QPointF(0, 0), r, r);
            p.restore();
        }
    }
}

// Water from the horizon down, with glints that lengthen towards the viewer.
void paintSea(QPainter &p, const QRectF &r, const QColor &far, const QColor &near, Scatter &rnd,
              const QColor &glint, qreal glintCentre = -1)
{
    fillVertical(p, r, {{0, far}, {1, near}});
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        // The power crowds the glints towards the horizon: a draw of 0.5 becomes a depth of 0.38.
        // Depth then also sets the length, so distant glints are many and short.
        const qreal depth = std::pow(rnd.next(), 1.4);
        const qreal y = r.top() + depth * r.height();
        const qreal length = (0.01 + 0.06 * depth) * r.width() * rnd.between(0.5, 1.5);
        // This value is drawn even when the light path below replaces it.
        qreal x = rnd.next() * r.width();
        int alpha = glint.alpha();
        if (glintCentre >= 0) {
            // A path of light under the sun.
            const qreal spread = (0.04 + 0.2 * depth) * r.width();
            x = glintCentre * r.width() + rnd.between(-1, 1) * spread;
        } else {
            alpha = int(alpha * rnd.between(0.3, 1.0));
        }
        p.setBrush(faded(glint, alpha));
        p.drawRoundedRect(QRectF(x - length / 2, y, length, 1 + 2.5 * depth), 1.5, 1.5);
    }
}

// One sine wave of an outline. cycles counts the waves across the width and phase is in turns. A
// positive value moves the edge down, since y grows downwards.
struct Wave
{
    qreal cycles;
    qreal phase;
    qreal amount; // of the height
};

// x is a fraction of the width and the result a fraction of the height. It cannot exceed the sum
// of the amounts: waves of 0.012 and 0.006 stay within 0.018 either way.
qreal waveAt(qreal x, std::initializer_list<Wave> waves)
{
    qreal y = 0;
    for (const Wave &w : waves)
        y += w.amount * std::sin(tau * (w.cycles * x + w.phase));
    return y;
}

// Land whose upper edge is `level` (of the height) moved by the waves, filled to `bottom`.
QPainterPath hill(QSizeF s, qreal level, std::initializer_list<Wave> waves, qreal bottom = 1.0)
{
    QPainterPath path;
    path.moveTo(0, bottom * s.height());
    // The edge is sampled every 4 pixels, and the loop runs past the width so that the last point
    // is never short of the right border: at a width of 1022 it lies at 1024.
    for (qreal x = 0; x <= s.width() + 4; x += 4)
        path.lineTo(x, (level + waveAt(x / s.width(), waves)) * s.height());
    path.lineTo(s.width() + 4, bottom * s.height());
    path.closeSubpath();
    return path;
}

// Clears the pen first, so the shape gets no outline. The cleared pen and the brush stay set
// afterwards.
void fillPath(QPainter &p, const QPainterPath &path, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

// Calls colourAt once for each pixel, row by row. RGB32 keeps a pixel in one 32-bit word with a
// full alpha byte, which allows the cast to QRgb and asks for opaque colours such as qRgb makes.
QImage perPixel(QSize size, const std::function<QRgb(int, int)> &colourAt)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = colourAt(x, y);
    }
    return image;
}

// ----------------------------------------------------------------------------------------

void sunset(QPainter &p, QSizeF s)
{
    const qreal w = s.width(), h = s.height(), horizon = 0.62 * h;
    Scatter rnd(11);
    fillVertical(p, QRectF(0, 0, w, horizon),
                 {{0, QColor("#1d1838")},
                  {0.35, QColor("#56295f")},
                  {0.72, QColor("#cf5848")},
                  {1, QColor("#f6b45e")}});
    paintClouds(p, s, rnd, 9, 0.12, 0.48, QColor(236, 130, 120, 70));
    // The sun's centre lies just below the horizon. The sea is painted afterwards and covers the
    // lower part, which leaves a setting half disc; the 0.5 given to paintSea puts the path of
    // light under it.
    paintSun(p, QPointF(0.5 * w, horizon + 0.012 * h), 0.06 * w, QColor("#ffe1a0"),
             QColor(255, 190, 110, 120));
    paintSea(p, QRectF(0, horizon, w, h - horizon), QColor("#b9584f"), QColor("#170f2a"), rnd,
             QColor(255, 200, 120, 150), 0.5);
}

// What sets one beach apart from another. beachLook fills the fields by position, so a field that
// is added or moved here needs the same change in each of its lists.
struct BeachLook
{
    QColor skyTop, skyHorizon, seaFar, seaNear, sandWet, sandDry, sun, glint;
    qreal horizon;
    qreal sunX, sunY; // fractions of the size; no sun when sunY < 0
    int clouds;
    QColor cloud;
    qreal shoreTilt; // how much higher the shore reaches on the right
    quint64 seed;
};

// Paints from far to near: sky, sun, clouds, sea, wet sand, dry sand, foam, ripples. The sizes in
// the look are fractions, so a beach keeps its layout at any size.
void beach(QPainter &p, QSizeF s, const BeachLook &look)
{
    const qreal w = s.width(), h = s.height(), horizon = look.horizon * h;
    Scatter rnd(look.seed);
    fillVertical(p, QRectF(0, 0, w, horizon), {{0, look.skyTop}, {1, look.skyHorizon}});
    if (look.sunY >= 0)
        paintSun(p, QPointF(look.sunX * w, look.sunY * h), 0.035 * w, look.sun,
                 faded(look.sun, 110));
    // The clouds' centres stay at least 0.12 of the height above the horizon, so their soft puffs
    // do not sink far into the sea.
    paintClouds(p, s, rnd, look.clouds, 0.05, look.horizon - 0.12, look.cloud);
    paintSea(p, QRectF(0, horizon, w, h - horizon), look.seaFar, look.seaNear, rnd, look.glint,
             look.sunY >= 0 ? look.sunX : -1);

    // The shore: dry sand, a darker wet band, then foam where the water reaches.
    auto shoreAt = [&](qreal x, qreal lift) {
        // lift is added to y, so a larger lift lies lower in the picture: the dry sand begins at
        // 0.035, below the wet edge at 0, and the second line of foam lies out on the water at
        // about -0.022. The tilt is subtracted, so with 0.06 the shore climbs from about 0.74 to
        // 0.68 of the height.
        const qreal f = x / w;
        return h
            * (0.74 - look.shoreTilt * f + lift
               + waveAt(f, {{2.3, 0.1, 0.012}, {5.1, 0.4, 0.006}}));
    };
    QPainterPath sand, wet, foam, foam2;
    sand.moveTo(0, h);
    wet.moveTo(0, h);
    for (qreal x = 0; x <= w + 4; x += 4) {
        sand.lineTo(x, shoreAt(x, 0.035));
        wet.lineTo(x, shoreAt(x, 0));
        if (x == 0) {
            foam.moveTo(x, shoreAt(x, 0));
            foam2.moveTo(x, shoreAt(x, -0.02));
        } else {
            foam.lineTo(x, shoreAt(x, 0));
            foam2.lineTo(x, shoreAt(x, -0.022 + 0.006 * std::sin(x / w * 31)));
        }
    }
    sand.lineTo(w + 4, h);
    wet.lineTo(w + 4, h);
    // Both shapes reach down to the bottom. The dry sand goes over the wet, and only a strip 0.035
    // of the height stays wet, about 27 pixels at 768.
    fillPath(p, wet, look.sandWet);
    fillPath(p, sand,
             gradient(QPointF(0, 0.6 * h), QPointF(0, h),
                      {{0, look.sandDry}, {1, look.sandDry.darker(118)}}));
    // The foam lines are open paths, and with a brush still set drawPath would fill the area
    // between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 210), h * 0.008, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(foam);
    p.setPen(QPen(QColor(255, 255, 255, 90), h * 0.004, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(foam2);

    // A few ripples in the sand.
    p.setPen(QPen(faded(look.sandDry.darker(125), 70), h * 0.002));
    for (int i = 0; i < 14; ++i) {
        const qreal y = rnd.between(0.84, 0.99) * h;
        const qreal x = rnd.next() * w;
        const qreal len = rnd.between(0.08, 0.2) * w;
        QPainterPath ripple;
        ripple.moveTo(x, y);
        // One control point lies above the line and one below, which bends the ripple into a
        // shallow S.
        ripple.cubicTo(x + len / 3, y - 0.01 * h, x + 2 * len / 3, y + 0.01 * h, x + len, y);
        p.drawPath(ripple);
    }
}

// The values stand in the order of BeachLook's fields. Beach5 has no case of its own and comes
// from the default, as any other scene passed in would.
BeachLook beachLook(Backdrops::Scene scene)
{
    using S = Backdrops::Scene;
    switch (scene) {
    case S::Beach1: // a clear midday
        return {QColor("#3f7fc9"),
                QColor("#bfe0f5"),
                QColor("#2f7fa8"),
                QColor("#5fc1c9"),
                QColor("#c8a97a"),
                QColor("#ecd9ae"),
                QColor("#fffbe8"),
                QColor(255, 255, 255, 120),
                0.46,
                0.78,
                0.14,
                6,
                QColor(255, 255, 255, 150),
                0.06,
                101};
    case S::Beach3: // a pastel morning
        return {QColor("#8fa7d6"),
                QColor("#f7d7c4"),
                QColor("#7fa3c0"),
                QColor("#a9cfd3"),
                QColor("#cbb092"),
                QColor("#f1e0c6"),
                QColor("#fff2d6"),
                QColor(255, 240, 220, 130),
                0.5,
                0.2,
                0.42,
                5,
                QColor(255, 235, 230, 120),
                0.03,
                303};
    case S::Beach22: // a tropical lagoon
        return {QColor("#1d8fd6"),
                QColor("#aee6f2"),
                QColor("#0f8aa6"),
                QColor("#4fe0d0"),
                QColor("#d8bf8c"),
                QColor("#f6ead0"),
                QColor("#ffffff"),
                QColor(255, 255, 255, 100),
                0.42,
                0.3,
                0.1,
                4,
                QColor(255, 255, 255, 160),
                0.1,
                2222};
    // The -1 for sunY leaves the sun out. beach then also tells paintSea that there is no light
    // path, so the glints lie all over the water.
    case S::Beach4: // a soft overcast day
        return {QColor("#8d9aa8"),
                QColor("#d9dee2"),
                QColor("#6f8591"),
                QColor("#9fb3b8"),
                QColor("#b3a48e"),
                QColor("#dcd2c0"),
                QColor("#ffffff"),
                QColor(255, 255, 255, 80),
                0.48,
                0,
                -1,
                12,
                QColor(240, 242, 245, 110),
                0.04,
                404};
    default: // Beach5, a golden evening
        return {QColor("#4b5d94"),
                QColor("#f4c68a"),
                QColor("#8a7087"),
                QColor("#3b4d6e"),
                QColor("#a98a67"),
                QColor("#d9b98c"),
                QColor("#ffd9a0"),
                QColor(255, 210, 140, 150),
                0.5,
                0.66,
                0.44,
                6,
                QColor(250, 190, 160, 90),
                0.05,
                505};
    }
}

void bluff(QPainter &p, QSizeF s)
{
    const qreal w = s.width(), h = s.height(), horizon = 0.55 * h;
    Scatter rnd(77);
    fillVertical(p, QRectF(0, 0, w, horizon), {{0, QColor("#4d84c4")}, {1, QColor("#d4e6f2")}});
    paintClouds(p, s, rnd, 7, 0.06, 0.4, QColor(255, 255, 255, 150));
    paintSea(p, QRectF(0, horizon, w, h - horizon), QColor("#4b7f9e"), QColor("#1f5670"), rnd,
             QColor(255, 255, 255, 90));

    // The headland: a rough face rising from the sea to a grassy top.
    QPainterPath cliff;
    cliff.moveTo(0.38 * w, h);
    // The cliff's jagged face draws from a Scatter of its own, so a different number of steps uses
    // up none of the values that place the rock layers and the surf.
    Scatter edge(78);
    const int steps = 26;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal x = (0.38 + 0.2 * t + edge.between(-0.008, 0.008)) * w;
        // The power makes the face steep at the foot and gentler towards the top: halfway along,
        // at t 0.5, it has already climbed to 0.56 of the height on its way from 1.0 to 0.28.
        const qreal y = (1.0 - 0.72 * std::pow(t, 0.7)) * h;
        cliff.lineTo(x, y);
    }
    cliff.lineTo(0.62 * w, 0.27 * h);
    cliff.cubicTo(0.75 * w, 0.24 * h, 0.88 * w, 0.25 * h, w, 0.22 * h);
    cliff.lineTo(w, h);
    cliff.closeSubpath();
    fillPath(p, cliff,
             gradient(QPointF(0.4 * w, 0), QPointF(w, 0),
                      {{0, QColor("#8b6a4a")}, {0.3, QColor("#b48d62")}, {1, QColor("#c9a77a")}}));
    p.save();
    // The rock layers and the grass are drawn wider than the headland and cut to its outline here.
    // Without the clip they would run out over the sea and the sky.
    p.setClipPath(cliff);
    // Layers of rock.
    for (int i = 0; i < 16; ++i) {
        const qreal y = (0.3 + i * 0.045) * h;
        p.setPen(
            QPen(QColor(90, 64, 40, 60 + int(rnd.next() * 50)), h * rnd.between(0.003, 0.008)));
        QPainterPath band;
        band.moveTo(0.3 * w, y + 0.02 * h);
        band.cubicTo(0.5 * w, y - 0.01 * h, 0.8 * w, y + 0.015 * h, w, y);
        p.drawPath(band);
    }
    // The grass cap.
    p.setPen(Qt::NoPen);
    // A bottom of 0.32 turns the hill into a strip from about 0.245 of the height downwards, so
    // the rock stays visible beneath it.
    QPainterPath grass = hill(s, 0.245, {{1.5, 0.2, 0.01}, {6, 0.3, 0.003}}, 0.32);
    p.setBrush(gradient(QPointF(0, 0.2 * h), QPointF(0, 0.32 * h),
                        {{0, QColor("#7fae4f")}, {1, QColor("#4c7a33")}}));
    p.drawPath(grass);
    p.restore();

    // Surf at the foot.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const qreal y = rnd.between(0.8, 1.0) * h;
        // The surf follows the slope of the face: x starts at 0.38 of the width at the bottom edge
        // and moves right as y climbs, reaching 0.48 at 0.8 of the height. The stray is larger to
        // the left, where the water is.
        const qreal x = (0.38 + (1 - y / h) * 0.5 + rnd.between(-0.05, 0.02)) * w;
        paintGlow(p, QPointF(x, y), rnd.between(0.01, 0.03) * w, QColor(255, 255, 255, 120));
    }
}

void cherry(QPainter &p, QSizeF s)
{
    const qreal w = s.width(), h = s.height();
    Scatter rnd(2024);
    fillVertical(p, QRectF(0, 0, w, h),
                 {{0, QColor("#cfe3f2")}, {0.55, QColor("#f7e4ec")}, {1, QColor("#fbefe6")}});
    // Far blossom, out of focus.
    for (int i = 0; i < 40; ++i)
        paintGlow(p, QPointF(rnd.next() * w, rnd.between(0.3, 1.0) * h),
                  rnd.between(0.03, 0.09) * w, QColor(240, 170, 195, 70));

    // Branches: tapering strokes from the upper left.
    struct Limb
    {
        // The points of a curve as fractions of the width and height. Values below 0 or above 1
        // are meant to let a branch enter or leave the picture.
        QPointF from, c1, c2, to;
        qreal width;
    };
    const Limb limbs[] = {
        {{-0.05, 0.18}, {0.2, 0.1}, {0.4, 0.3}, {0.72, 0.2}, 0.03},
        {{0.3, 0.22}, {0.36, 0.36}, {0.45, 0.44}, {0.6, 0.5}, 0.016},
        {{0.5, 0.26}, {0.6, 0.12}, {0.7, 0.08}, {0.82, 0.04}, 0.014},
        {{0.65, 0.22}, {0.78, 0.28}, {0.9, 0.26}, {1.05, 0.32}, 0.016},
        {{0.12, 0.15}, {0.16, 0.05}, {0.22, 0.02}, {0.3, -0.02}, 0.012},
    };
    // Blossom spots are only collected while the branches are drawn. The flowers follow once all
    // five limbs are done, so no later limb is painted across a flower.
    QList<QPointF> flowerSpots;
    for (const Limb &limb : limbs) {
        QPainterPath path;
        path.moveTo(limb.from.x() * w, limb.from.y() * h);
        path.cubicTo(limb.c1.x() * w, limb.c1.y() * h, limb.c2.x() * w, limb.c2.y() * h,
                     limb.to.x() * w, limb.to.y() * h);
        // A pen has a single width, so the taper is made of 30 short lines, each a little thinner,
        // down to about a third of the start. Round caps hide the joints.
        const int segments = 30;
        for (int i = 0; i < segments; ++i) {
            const qreal t0 = qreal(i) / segments, t1 = qreal(i + 1) / segments;
            p.setPen(QPen(QColor("#4a3030"), limb.width * w * (1 - 0.7 * t0), Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(path.pointAtPercent(t0), path.pointAtPercent(t1));
        }
        // Nine spots per limb, none in the first 0.15 of its length, so the thick end stays bare.
        for (int i = 0; i < 9; ++i)
            flowerSpots.append(path.pointAtPercent(rnd.between(0.15, 1.0)));
    }

    // Draws a flower around its own origin, with r as the length of a petal. Five equal petals
    // look the same again after 72 degrees, so a turn between 0 and 72 gives all the positions
    // there are.
    auto flower = [&](QPointF at, qreal r, qreal turn) {
        p.save();
        p.translate(at);
        p.rotate(turn);
        p.setPen(QPen(QColor(215, 120, 150, 140), r * 0.04));
        for (int k = 0; k < 5; ++k) {
            // Each petal turns from the flower's own position. Without this inner save and restore
            // the turns would add up: 0, 72, then 216 degrees instead of 144.
            p.save();
            p.rotate(k * 72);
            QRadialGradient g(QPointF(0, -r * 0.55), r * 0.6);
            g.setColorAt(0, QColor("#fff3f6"));
            g.setColorAt(1, QColor("#f5b3c8"));
            p.setBrush(g);
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(-r * 0.5, -r * 0.35, -r * 0.45, -r * 0.95, -r * 0.08, -r);
            // The dip from r back to 0.88 r makes the notch in the petal's tip.
            petal.lineTo(0, -r * 0.88);
            petal.lineTo(r * 0.08, -r);
            petal.cubicTo(r * 0.45, -r * 0.95, r * 0.5, -r * 0.35, 0, 0);
            p.drawPath(petal);
            p.restore();
        }
        // The dark centre comes after all the petals: it lies on top of them, and paintGlow clears
        // the pen that outlines them.
        paintGlow(p, QPointF(0, 0), r * 0.35, QColor(200, 60, 110, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#e8b84a"));
        for (int k = 0; k < 6; ++k) {
            const qreal a = tau * k / 6;
            p.drawEllipse(QPointF(std::cos(a), std::sin(a)) * r * 0.22, r * 0.05, r * 0.05);
        }
        p.restore();
    };
    for (const QPointF &spot : flowerSpots)
        flower(spot + QPointF(rnd.between(-0.02, 0.02) * w, rnd.between(-0.02, 0.02) * h),
               rnd.between(0.018, 0.03) * w, rnd.next() * 72);
    // Falling petals.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        p.save();
        p.translate(rnd.next() * w, rnd.between(0.35, 1.0) * h);
        // Half a turn is enough, because an ellipse looks the same after 180 degrees.
        p.rotate(rnd.next() * 180);
        p.setBrush(QColor(245, 175, 200, 160));
        const qreal r = rnd.between(0.005, 0.01) * w;
        p.drawEllipse(QPointF(0, 0), r, r * 0.6);
        p.restore();
    }
}

// The colours and seed of one desert, filled by position in paintScene. light colours the crests,
// shade the lower slopes and the lee sides.
struct DuneLook
{
    QColor skyTop, skyHorizon, light, shade;
    quint64 seed;
};

void dunes(QPainter &p, QSizeF s, const DuneLook &look)
{
    const qreal w = s.width(), h = s.height();
    fillVertical(p, QRectF(0, 0, w, 0.5 * h), {{0, look.skyTop}, {1, look.skyHorizon}});
    // The flat horizon colour starts one pixel early, so no white line can show where it meets the
    // sky. It backs the far dunes where their crests dip below the sky.
    p.fillRect(QRectF(0, 0.5 * h - 1, w, 0.5 * h + 1), look.skyHorizon);
    Scatter rnd(look.seed);
    const int layers = 5;
    for (int i = 0; i < layers; ++i) {
        // t runs from 0 for the farthest layer to 1 for the nearest, while the level sinks from
        // 0.42 to 0.90 of the height.
        const qreal t = qreal(i) / (layers - 1);
        const qreal level = 0.42 + 0.12 * i;
        const qreal phase = rnd.next();
        const qreal cycles = 0.8 + rnd.next() * 0.8;
        // Haze: distant dunes take on the colour of the horizon. The farthest crest is 55 percent
        // horizon colour, the middle one about 23 percent and the nearest has none of it.
        const QColor top
            = mix(mix(look.light, look.skyHorizon, 0.55 * (1 - t)), look.light, t * 0.3);
        const QColor bottom = mix(look.shade, look.skyHorizon, 0.4 * (1 - t));
        // The array behind a named initializer list lives as long as the variable, so waves can
        // still be used for the crest further down.
        const std::initializer_list<Wave> waves
            = {{cycles, phase, 0.05}, {cycles * 2.7, phase * 2, 0.012}};
        const QPainterPath body = hill(s, level, waves);
        fillPath(p, body,
                 gradient(QPointF(0, (level - 0.06) * h), QPointF(0, (level + 0.2) * h),
                          {{0, top}, {1, bottom}}));
        // The lee side: a band under the crest, shifted downwind, lies in shade.
        const QPainterPath lee
            = body.intersected(hill(s, level + 0.03, {{cycles, phase + 0.08, 0.05}}))
                  .subtracted(hill(s, level + 0.1, {{cycles, phase + 0.15, 0.05}}));
        // The second hill, 0.03 lower, cuts the shade off from the crest, and the third, 0.1
        // lower, ends it. What is left is a band about 0.07 of the height, with wavering edges
        // because the phases differ.
        fillPath(p, lee, faded(look.shade, 60));
        // A bright rim along the crest.
        QPainterPath crest;
        for (qreal x = 0; x <= w + 4; x += 4) {
            // The same sum as in hill, so the rim lies exactly on the edge of the dune's body.
            const qreal y = (level + waveAt(x / w, waves)) * h;
            x == 0 ? crest.moveTo(x, y) : crest.lineTo(x, y);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(faded(look.light.lighter(115), 120), h * 0.004));
        p.drawPath(crest);
    }
    // Wind ripples in the front.
    p.setPen(QPen(faded(look.shade, 60), h * 0.0025));
    for (int i = 0; i < 30; ++i) {
        const qreal y = rnd.between(0.9, 1.0) * h;
        // Some ripples start left of the picture, so the left border does not look like the place
        // where they all begin.
        const qreal x = rnd.between(-0.1, 1.0) * w;
        const qreal len = rnd.between(0.1, 0.25) * w;
        QPainterPath ripple;
        ripple.moveTo(x, y);
        ripple.cubicTo(x + len / 3, y - 0.012 * h, x + 2 * len / 3, y + 0.008 * h, x + len,
                       y - 0.004 * h);
        p.drawPath(ripple);
    }
}

void gray(QPainter &p, QSizeF s)
{
    const qreal w = s.width(), h = s.height();
    p.fillRect(
        QRectF(0, 0, w, h),
        gradient(QPointF(0, 0), QPointF(w, h),
                 {{0, QColor("#dcdcdc")}, {0.5, QColor("#b4b4b4")}, {1, QColor("#7e7e7e")}}));
    // Broad, faint arcs for a little depth.
    p.setBrush(Qt::NoBrush);
    // The circles share a centre below the bottom edge, so only their upper arcs show. The strokes
    // grow from 0.02 to 0.10 of the height with the radius.
    for (int i = 0; i < 9; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 26), h * (0.02 + 0.01 * i)));
        const qreal r = (0.25 + i * 0.12) * w;
        p.drawEllipse(QPointF(0.85 * w, 1.1 * h), r, r);
    }
    QRadialGradient vignette(QPointF(0.5 * w, 0.5 * h), 0.75 * w);
    // The darkening starts at 0.6 of the gradient's radius, 0.45 of the width from the centre. In
    // a 4:3 picture a corner lies at 0.83 of the radius and gets an alpha of about 35 out of 60.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(QRectF(0, 0, w, h), vignette);
}

QPainterPath appleShape(qreal r)
{
    // Two shoulders, a dimple for the stem and a narrower base.
    QPainterPath path;
    // The outline runs clockwise from the dimple and ends where it began, so it needs no closing
    // line. The left half repeats the right with x negated; a change to one side has to be made on
    // the other.
    path.moveTo(0, -0.72 * r);
    path.cubicTo(0.35 * r, -1.05 * r, 1.05 * r, -0.95 * r, 1.0 * r, -0.15 * r);
    path.cubicTo(0.98 * r, 0.5 * r, 0.6 * r, 0.98 * r, 0.28 * r, 0.95 * r);
    path.cubicTo(0.12 * r, 0.93 * r, -0.12 * r, 0.93 * r, -0.28 * r, 0.95 * r);
    path.cubicTo(-0.6 * r, 0.98 * r, -0.98 * r, 0.5 * r, -1.0 * r, -0.15 * r);
    path.cubicTo(-1.05 * r, -0.95 * r, -0.35 * r, -1.05 * r, 0, -0.72 * r);
    return path;
}

void apple(QPainter &p, QSizeF s)
{
    const qreal w = s.width(), h = s.height();
    p.fillRect(QRectF(0, 0, w, h),
               gradient(QPointF(0, 0), QPointF(0.3 * w, h),
                        {{0, QColor("#f0f7e6")}, {1, QColor("#a9cf86")}}));
    Scatter rnd(222);
    for (int i = 0; i < 25; ++i)
        paintGlow(p, QPointF(rnd.next() * w, rnd.next() * h), rnd.between(0.04, 0.12) * w,
                  QColor(255, 255, 240, 50));

    // Draws an apple around the origin with everything measured by its radius: ground shadow,
    // body, gloss, stem, leaf. The shadow has to be first, since it reaches up behind the body.
    auto drawApple = [&](QPointF at, qreal r, QColor light, QColor dark) {
        p.save();
        p.translate(at);
        paintGlow(p, QPointF(0.1 * r, 1.0 * r), 1.1 * r, QColor(40, 70, 20, 70)); // shadow
        // The light sits up and to the left of the middle, and the gloss below lies on the same
        // side, so both tell of one light source.
        QRadialGradient body(QPointF(-0.35 * r, -0.3 * r), 1.5 * r);
        body.setColorAt(0, light.lighter(125));
        body.setColorAt(0.45, light);
        body.setColorAt(1, dark);
        fillPath(p, appleShape(r), body);
        // Gloss.
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawEllipse(QPointF(-0.45 * r, -0.38 * r), 0.18 * r, 0.28 * r);
        // Stem and leaf.
        p.setPen(QPen(QColor("#5a3a1e"), 0.07 * r, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -0.68 * r), QPointF(0.08 * r, -1.1 * r));
        QPainterPath leaf;
        leaf.moveTo(0.06 * r, -0.98 * r);
        leaf.cubicTo(0.3 * r, -1.35 * r, 0.7 * r, -1.25 * r, 0.75 * r, -1.1 * r);
        leaf.cubicTo(0.55 * r, -0.9 * r, 0.25 * r, -0.88 * r, 0.06 * r, -0.98 * r);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient(QPointF(0, -1.3 * r), QPointF(0, -0.9 * r),
                            {{0, QColor("#8cc152")}, {1, QColor("#3f7a26")}}));
        p.drawPath(leaf);
        p.setPen(QPen(QColor(230, 250, 200, 140), 0.015 * r));
        p.drawLine(QPointF(0.1 * r, -0.98 * r), QPointF(0.7 * r, -1.1 * r));
        p.restore();
    };
    drawApple(QPointF(0.62 * w, 0.58 * h), 0.17 * w, QColor("#9fd05a"), QColor("#4d7d1d"));
    // The second apple is drawn over the first. Their centres are 0.18 of the width apart, less
    // than the two radii together, so the red one overlaps the green.
    drawApple(QPointF(0.8 * w, 0.66 * h), 0.2 * w, QColor("#d8392f"), QColor("#7a1010"));
}

// The colours of one valley, filled by position in valleyLook. night switches more than the sky:
// it also sets the colours of the houses and lights their windows.
struct ValleyLook
{
    QColor skyTop, skyHorizon;
    QColor hills[4]; // far to near
    QColor river, tree;
    bool night;
    quint64 seed;
};

// Works in two passes. The hills are painted from far to near while trees and houses are only
// noted down; then comes the river, and last the noted things, leaving out those that would stand
// in the water.
void valley(QPainter &p, QSizeF s, const ValleyLook &look)
{
    const qreal w = s.width(), h = s.height();
    Scatter rnd(look.seed);
    fillVertical(p, QRectF(0, 0, w, 0.6 * h), {{0, look.skyTop}, {1, look.skyHorizon}});
    p.fillRect(QRectF(0, 0.6 * h - 1, w, 0.4 * h + 1), look.skyHorizon);
    if (look.night) {
        for (int i = 0; i < 320; ++i) {
            // The power draws the stars towards the top of the sky: 0.5 becomes 0.35, and none
            // lies below 0.55 of the height.
            const qreal y = std::pow(rnd.next(), 1.5) * 0.55 * h;
            // The division by 768 makes the radius grow with the picture: the numbers are pixels
            // at a height of 768.
            const qreal r = rnd.between(0.4, 1.4) * h / 768;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 240, 80 + int(rnd.next() * 175)));
            p.drawEllipse(QPointF(rnd.next() * w, y), r, r);
        }
        // A crescent moon.
        const QPointF moon(0.78 * w, 0.16 * h);
        const qreal mr = 0.045 * w;
        paintGlow(p, moon, mr * 5, QColor(200, 215, 255, 60));
        QPainterPath disc;
        disc.addEllipse(moon, mr, mr);
        QPainterPath bite;
        // The bite is slightly smaller than the moon and moved to the upper right, so the crescent
        // that is left opens that way.
        bite.addEllipse(moon + QPointF(mr * 0.45, -mr * 0.2), mr * 0.9, mr * 0.9);
        fillPath(p, disc.subtracted(bite), QColor("#f4f0d8"));
    } else {
        paintSun(p, QPointF(0.2 * w, 0.14 * h), 0.03 * w, QColor("#fffbe6"),
                 QColor(255, 250, 220, 120));
        paintClouds(p, s, rnd, 8, 0.05, 0.35, QColor(255, 255, 255, 170));
    }

    const qreal levels[4] = {0.45, 0.53, 0.63, 0.76};
    struct Tree
    {
        QPointF at;
        qreal radius;
        QColor colour;
    };
    QList<Tree> trees;
    QList<QPointF> houses;
    for (int i = 0; i < 4; ++i) {
        const qreal phase = rnd.next();
        // Nearer hills have higher waves. The list is kept under a name because trees and houses
        // use the same waves to find the ground at their own x.
        const std::initializer_list<Wave> waves
            = {{1.2, phase, 0.035 + 0.01 * i}, {3.1, phase * 3, 0.01}};
        const QColor c = look.hills[i];
        fillPath(p, hill(s, levels[i], waves),
                 gradient(QPointF(0, (levels[i] - 0.05) * h), QPointF(0, (levels[i] + 0.25) * h),
                          {{0, c.lighter(110)}, {1, c.darker(125)}}));
        // The farthest hill stays bare. The other three get 16, 22 and 28 trees, which grow larger
        // and take less of the hill's colour the nearer they are: 38, 26 and 14 percent.
        if (i >= 1) {
            // Round trees along the slopes, darker and larger in front.
            for (int k = 0; k < 10 + 6 * i; ++k) {
                const qreal f = rnd.next();
                const qreal y = (levels[i] + waveAt(f, waves) + rnd.between(0.01, 0.08)) * h;
                trees.append({QPointF(f * w, y), (0.006 + 0.004 * i) * w * rnd.between(0.7, 1.3),
                              mix(look.tree, c, 0.5 - 0.12 * i)});
            }
        }
        // Three houses on each of the two middle hills, each set a little lower on the slope than
        // the one before.
        if (i == 1 || i == 2) {
            for (int k = 0; k < 3; ++k) {
                const qreal f = rnd.between(0.08, 0.9);
                houses.append(QPointF(f * w, (levels[i] + waveAt(f, waves) + 0.04 + 0.02 * k) * h));
            }
        }
    }

    // The river winds from the foreground, narrowing, to a gap in the far hills.
    QPainterPath course;
    // The course starts below the bottom edge, so the river's rounded end stays out of sight.
    course.moveTo(0.4 * w, 1.02 * h);
    course.cubicTo(0.26 * w, 0.9 * h, 0.64 * w, 0.82 * h, 0.5 * w, 0.72 * h);
    course.cubicTo(0.4 * w, 0.65 * h, 0.6 * w, 0.6 * h, 0.56 * w, 0.52 * h);
    const int segments = 60;
    QList<QPointF> bank;
    for (int k = 0; k < segments; ++k) {
        const qreal t0 = qreal(k) / segments, t1 = qreal(k + 1) / segments;
        // The river narrows from 0.089 of the width in front to little more than 0.004 at the far
        // end. As a pen has one width, it is drawn as 60 short lines with round caps.
        const qreal width = w * (0.004 + 0.085 * std::pow(1 - t0, 1.6));
        p.setPen(
            QPen(mix(look.river, look.river.lighter(130), t0), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(course.pointAtPercent(t0), course.pointAtPercent(t1));
        // Keeps the start of the segment, so the index in bank also tells how far along the river
        // a point lies. inRiver depends on that.
        bank.append(course.pointAtPercent(t0));
    }
    auto inRiver = [&](QPointF at, qreal margin) {
        for (int k = 0; k < bank.size(); ++k) {
            // The same width formula as in the drawing loop, halved because bank holds the middle
            // of the river; the two must be changed together. At a width of 1024 the nearest point
            // keeps things 45.6 pixels away, plus the margin.
            const qreal half = w * (0.004 + 0.085 * std::pow(1 - qreal(k) / segments, 1.6)) / 2;
            if (QLineF(at, bank[k]).length() < half + margin)
                return true;
        }
        return false;
    };

    for (const Tree &tree : trees) {
        if (inRiver(tree.at, tree.radius * 1.5))
            continue;
        p.setPen(QPen(tree.colour.darker(140), tree.radius * 0.3));
        // The trunk starts in the middle of the crown and is drawn first. It reaches 1.4 radii
        // down and the crown 1.15, so 0.25 of a radius shows below.
        p.drawLine(tree.at, tree.at + QPointF(0, tree.radius * 1.4));
        p.setPen(Qt::NoPen);
        p.setBrush(tree.colour);
        p.drawEllipse(tree.at, tree.radius, tree.radius * 1.15);
    }
    for (const QPointF &at : houses) {
        // Half the width of a house; walls, roof and window are all measured by it.
        const qreal u = 0.012 * w;
        if (inRiver(at, 2 * u))
            continue;
        p.setPen(Qt::NoPen);
        p.setBrush(look.night ? QColor("#3b4468") : QColor("#efe6d2"));
        p.drawRect(QRectF(at.x() - u, at.y() - u, 2 * u, 1.4 * u));
        QPolygonF roof;
        roof << QPointF(at.x() - 1.25 * u, at.y() - u) << QPointF(at.x(), at.y() - 2 * u)
             << QPointF(at.x() + 1.25 * u, at.y() - u);
        p.setBrush(look.night ? QColor("#252b45") : QColor("#9a4a34"));
        p.drawPolygon(roof);
        if (look.night) {
            // One lit window per house.
            const QPointF window(at.x() + 0.25 * u, at.y() - 0.35 * u);
            paintGlow(p, window, 1.2 * u, QColor(255, 200, 110, 70));
            p.setBrush(QColor("#ffd27a"));
            p.drawRect(QRectF(window.x() - 0.25 * u, window.y() - 0.25 * u, 0.5 * u, 0.5 * u));
        }
    }
}

// Spring and autumn are asked for by name, and any other scene gets the night look. The values
// follow the order of ValleyLook's fields.
ValleyLook valleyLook(Backdrops::Scene scene)
{
    using S = Backdrops::Scene;
    if (scene == S::MarrowdaleSpring)
        return {QColor("#5b97d6"),
                QColor("#dcecf5"),
                {QColor("#9fb8c9"), QColor("#8fbf78"), QColor("#6ea84f"), QColor("#4e8a36")},
                QColor("#7fb6d9"),
                QColor("#2f6b2a"),
                false,
                1111};
    if (scene == S::MarrowdaleAutumn)
        return {QColor("#6a93c2"),
                QColor("#f2e2c8"),
                {QColor("#b7aeb7"), QColor("#c9a15a"), QColor("#b5793a"), QColor("#8a5a2b")},
                QColor("#8fb3c9"),
                QColor("#a3461f"),
                false,
                1313};
    return {QColor("#050a1f"),
            QColor("#2a3a6b"),
            {QColor("#1e2a4c"), QColor("#18233f"), QColor("#121b33"), QColor("#0c1326")},
            QColor("#3b4f7f"),
            QColor("#0a1222"),
            true,
            1414};
}

void fire(QPainter &p, QSizeF s)
{
    const qreal w = s.width(), h = s.height();
    fillVertical(p, QRectF(0, 0, w, h),
                 {{0, QColor("#0d0303")}, {0.5, QColor("#3a0a04")}, {1, QColor("#8a2006")}});
    Scatter rnd(666);
    // Overlapping tongues grow brighter up to the full value of a channel instead of covering each
    // other. The mode stays on for the glow and the sparks too and is set back at the end, since
    // the painter belongs to the caller.
    p.setCompositionMode(QPainter::CompositionMode_Plus); // light adds up like flame
    for (int i = 0; i < 46; ++i) {
        const qreal x = rnd.between(-0.05, 1.05) * w;
        const qreal height = rnd.between(0.3, 0.75) * h;
        const qreal width = rnd.between(0.05, 0.12) * w;
        const qreal lean = rnd.between(-0.06, 0.06) * w;
        // The sign of the curl decides which way the tip bends; the two sides use it with
        // different weights, so the tongue is not symmetrical.
        const qreal curl = rnd.between(-1, 1) * width;
        QPainterPath tongue;
        tongue.moveTo(x - width / 2, h);
        tongue.cubicTo(x - width * 0.7, h - height * 0.4, x + lean - curl, h - height * 0.75,
                       x + lean, h - height);
        tongue.cubicTo(x + lean + curl * 0.5, h - height * 0.7, x + width * 0.7, h - height * 0.35,
                       x + width / 2, h);
        tongue.closeSubpath();
        // Scales the alphas of one tongue: at 0.5 they are 100, 85 and 55, and always 0 at the
        // tip, which therefore melts away without an edge.
        const qreal strength = rnd.between(0.35, 0.7);
        fillPath(p, tongue,
                 gradient(QPointF(0, h), QPointF(0, h - height),
                          {{0, QColor(255, 210, 90, int(200 * strength))},
                           {0.35, QColor(250, 120, 20, int(170 * strength))},
                           {0.75, QColor(180, 30, 5, int(110 * strength))},
                           {1, QColor(120, 10, 0, 0)}}));
    }
    paintGlow(p, QPointF(0.5 * w, 1.05 * h), 0.6 * w, QColor(255, 150, 40, 110));
    for (int i = 0; i < 70; ++i) {
        const qreal r = rnd.between(0.8, 2.2) * h / 768;
        paintGlow(p, QPointF(rnd.next() * w, rnd.between(0.05, 0.7) * h), r * 3,
                  QColor(255, 170, 60, int(rnd.between(60, 200))));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void breakers(QPainter &p, QSizeF s)
{
    const qreal w = s.width(), h = s.height(), horizon = 0.36 * h;
    Scatter rnd(999);
    fillVertical(p, QRectF(0, 0, w, horizon), {{0, QColor("#7d9fbf")}, {1, QColor("#e1ebf0")}});
    paintClouds(p, s, rnd, 6, 0.04, 0.26, QColor(255, 255, 255, 140));
    fillVertical(p, QRectF(0, horizon, w, h - horizon),
                 {{0, QColor("#3f6f86")}, {0.5, QColor("#23586b")}, {1, QColor("#16404f")}});

    // Rows of waves, nearer rows taller; each has a dark face under a foaming crest.
    const int rows = 5;
    for (int i = 0; i < rows; ++i) {
        // t is 0 for the farthest row and 1 for the nearest. Squaring it makes the height grow
        // mostly in front, from 0.03 to 0.12 of the picture.
        const qreal t = qreal(i) / (rows - 1);
        const qreal level = 0.42 + 0.13 * i + 0.02 * t;
        const qreal height = 0.03 + 0.09 * t * t;
        const qreal phase = rnd.next();
        // Takes a fraction of the width and gives a fraction of the height. The face, the foam
        // band, the puffs and the lace all use it, so they follow one crest.
        auto crestAt = [&](qreal f) {
            return level
                + waveAt(f, {{1.4, phase, height * 0.35}, {3.3, phase * 2, height * 0.12}});
        };
        QPainterPath face;
        face.moveTo(0, (level + height + 0.05) * h);
        for (qreal x = 0; x <= w + 4; x += 4)
            face.lineTo(x, crestAt(x / w) * h);
        face.lineTo(w + 4, (level + height + 0.05) * h);
        face.closeSubpath();
        fillPath(
            p, face,
            gradient(QPointF(0, (level - height) * h), QPointF(0, (level + height) * h),
                     {{0, QColor("#5fa8b4")}, {0.5, QColor("#2b7383")}, {1, QColor("#16404f")}}));
        // A soft band of foam along the crest, then puffs breaking over it.
        QPainterPath crest;
        for (qreal x = 0; x <= w + 4; x += 4)
            x == 0 ? crest.moveTo(x, crestAt(0) * h) : crest.lineTo(x, crestAt(x / w) * h);
        p.setBrush(Qt::NoBrush);
        // From wide and faint to narrow and strong: the alphas are 40, 60, 80 and 100. The wider
        // strokes are also moved further down, so the foam hangs below the crest more than it
        // stands above it.
        for (int k = 4; k >= 1; --k) {
            p.setPen(QPen(QColor(255, 255, 255, 40 + 20 * (4 - k)), (0.004 + 0.012 * t) * h * k,
                          Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(crest.translated(0, (0.002 + 0.004 * t) * h * k));
        }
        // From 80 puffs in the farthest row to 200 in the nearest, where they are larger as well.
        const int puffs = int(80 + 120 * t);
        for (int k = 0; k < puffs; ++k) {
            const qreal f = rnd.next();
            const qreal r = (0.008 + 0.03 * t) * w * rnd.between(0.5, 1.2);
            paintGlow(p, QPointF(f * w, crestAt(f) * h + rnd.between(-0.4, 0.3) * r), r,
                      QColor(255, 255, 255, int(rnd.between(60, 140))));
        }
        // Lace of foam sliding back down the face.
        p.setBrush(Qt::NoBrush);
        // The brush was cleared just above because paintGlow leaves its gradient set and the open
        // lace curves would be filled with it. The far row gets 10 strands and the nearest 20.
        for (int k = 0; k < 10 + 10 * t; ++k) {
            const qreal f = rnd.next();
            const qreal y = (crestAt(f) + rnd.between(0.01, height + 0.03)) * h;
            const qreal len = rnd.between(0.04, 0.14) * w;
            p.setPen(QPen(QColor(255, 255, 255, 70), (0.001 + 0.003 * t) * h));
            QPainterPath lace;
            lace.moveTo(f * w, y);
            lace.cubicTo(f * w + len / 3, y - 0.01 * h, f * w + 2 * len / 3, y + 0.01 * h,
                         f * w + len, y);
            p.drawPath(lace);
        }
    }
}

QImage plasma(QSize size)
{
    const qreal w = size.width(), h = size.height();
    return perPixel(size, [&](int px, int py) {
        // Pixels are mapped to a field 8 wide and 6 high, so the pattern is the same at any size
        // and keeps its proportions at 4:3.
        const qreal x = px / w * 8, y = py / h * 6;
        const qreal v = std::sin(x * 1.1 + 0.4) + std::sin((x * 0.7 + y) * 1.2)
            + std::sin(std::hypot(x - 5.5, y - 2.0) * 1.6)
            + std::sin(std::hypot(x - 1.0, y - 5.0) * 1.2 + 1.3);
        // The four sines add up to between -4 and 4, so a runs over at most two full turns either
        // way and the colours go round without a jump.
        const qreal a = v * std::numbers::pi / 2;
        // Violet through magenta to blue; green stays low so no muddy patches appear.
        const int r = int(120 + 70 * std::sin(a));
        // With their shifted phases the channels peak in different places. Red moves between 50
        // and 190, green between 20 and 70 and blue between 110 and 240.
        const int g = int(45 + 25 * std::sin(a + 2.0));
        const int b = int(175 + 65 * std::sin(a + 3.6));
        return qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    });
}

QImage blueLinen(QSize size)
{
    // Linen: threads of slightly uneven thickness both ways, with an occasional slub.
    Scatter rnd(4321);
    // One value for each row and each column. Every pixel in a row shares its value, and that is
    // what makes the noise look like threads running right across.
    QList<qreal> rows(size.height()), columns(size.width());
    for (qreal &v : rows)
        v = rnd.between(-1, 1);
    for (qreal &v : columns)
        v = rnd.between(-1, 1);
    for (int i = 0; i < 40; ++i) {
        // A run of up to 30 neighbouring rows is raised, cut short at the bottom edge. Runs may
        // overlap and then add up.
        const int at = int(rnd.next() * size.height());
        for (int k = 0; k < 30 && at + k < size.height(); ++k)
            rows[at + k] += 0.8;
    }
    const qreal cx = size.width() / 2.0, cy = size.height() / 2.0;
    return perPixel(size, [&](int x, int y) {
        // A checkerboard of single pixels, for threads passing over and under each other.
        const qreal weave = ((x + y) % 2 == 0 ? 0.5 : -0.5);
        // Row threads count in full at every third column and 0.6 elsewhere, which breaks their
        // lines up a little. The sum shifts the base colour of 58, 90, 140 lighter or darker.
        const qreal t = 6 * rows[y] * (x % 3 == 0 ? 1.0 : 0.6) + 5 * columns[x] + 3 * weave;
        const qreal vignette
            = 1.0 - 0.25 * (std::pow((x - cx) / cx, 2) + std::pow((y - cy) / cy, 2));
        const int r = std::clamp(int((58 + t) * vignette), 0, 255);
        const int g = std::clamp(int((90 + t) * vignette), 0, 255);
        const int b = std::clamp(int((140 + t * 1.2) * vignette), 0, 255);
        return qRgb(r, g, b);
    });
}

void popcycle(QPainter &p, QSizeF s)
{
    const qreal w = s.width(), h = s.height();
    // Wide soft candy stripes.
    const QColor stripes[] = {QColor("#ffe3c7"), QColor("#ffd0dc"), QColor("#fff3bf"),
                              QColor("#d9f4d0"), QColor("#d7ecff")};
    const qreal band = 0.14 * w;
    p.save();
    p.rotate(-25);
    // The stripes start well left of the picture and end well right of it, and they are three
    // heights long, so the turned pattern still covers the corners. Adding 80 keeps the index from
    // going negative: -8 gives 72 % 5 = 2. The extra pixel of width closes the seams.
    for (int i = -8; i < 16; ++i)
        p.fillRect(QRectF(i * band, -h, band + 1, 3 * h), stripes[(i + 80) % 5]);
    p.restore();
    p.fillRect(QRectF(0, 0, w, h), QColor(255, 255, 255, 70));

    // Draws one ice pop around its own origin, measured by unit, in the order glow, stick, body,
    // gloss. The stick begins 1.19 units below the centre and the body ends at 1.4, so its upper
    // end is hidden.
    auto pop = [&](QPointF at, qreal unit, qreal turn, QColor top, QColor bottom) {
        p.save();
        p.translate(at);
        p.rotate(turn);
        const qreal bw = 1.6 * unit, bh = 3.4 * unit;
        paintGlow(p, QPointF(0.3 * unit, 0.4 * unit), 2.4 * unit, QColor(120, 60, 40, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient(QPointF(0, bh * 0.3), QPointF(0, bh * 0.9),
                            {{0, QColor("#e2c08f")}, {1, QColor("#c59a62")}}));
        p.drawRoundedRect(QRectF(-0.25 * unit, bh * 0.35, 0.5 * unit, 1.6 * unit), 0.25 * unit,
                          0.25 * unit);
        QPainterPath body;
        body.addRoundedRect(QRectF(-bw / 2, -bh / 2 - 0.3 * unit, bw, bh), 0.8 * unit, 0.8 * unit);
        fillPath(p, body,
                 gradient(QPointF(0, -bh / 2), QPointF(0, bh / 2), {{0, top}, {1, bottom}}));
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(QRectF(-bw / 2 + 0.22 * unit, -bh / 2, 0.28 * unit, bh * 0.7),
                          0.14 * unit, 0.14 * unit);
        p.restore();
    };
    const qreal unit = 0.05 * h;
    pop(QPointF(0.66 * w, 0.5 * h), unit * 1.4, -12, QColor("#ff9a3c"), QColor("#ff4f7b"));
    pop(QPointF(0.8 * w, 0.58 * h), unit * 1.5, 8, QColor("#c6f06a"), QColor("#ffe14d"));
    pop(QPointF(0.92 * w, 0.47 * h), unit * 1.3, 20, QColor("#b66cff"), QColor("#ff6fb5"));
}

// Passes each scene to its painter; those that differ only in their colours share a function.
// There is no default: a scene without a case would keep the white that painted fills in.
void paintScene(QPainter &p, Backdrops::Scene scene, QSizeF s)
{
    using S = Backdrops::Scene;
    switch (scene) {
    case S::Sunset:
        return sunset(p, s);
    case S::Beach1:
    case S::Beach3:
    case S::Beach22:
    case S::Beach4:
    case S::Beach5:
        return beach(p, s, beachLook(scene));
    case S::Bluff:
        return bluff(p, s);
    case S::Cherry:
        return cherry(p, s);
    case S::Dune2:
        return dunes(
            p, s, {QColor("#5e9ad1"), QColor("#f3e3c4"), QColor("#f1c27d"), QColor("#b4703a"), 22});
    case S::Dune3:
        return dunes(
            p, s, {QColor("#6f6aa8"), QColor("#f6cdb2"), QColor("#f0a985"), QColor("#8d4b55"), 33});
    case S::Gray:
        return gray(p, s);
    case S::Apple:
        return apple(p, s);
    case S::MarrowdaleSpring:
    case S::MarrowdaleAutumn:
    case S::MarrowdaleNight:
        return valley(p, s, valleyLook(scene));
    case S::Fire:
        return fire(p, s);
    case S::Breakers:
        return breakers(p, s);
    // Plasma and linen are worked out pixel by pixel as whole images, so they are only copied onto
    // the canvas.
    case S::Plasma:
        return p.drawImage(QPointF(0, 0), plasma(s.toSize()));
    case S::BlueLinen:
        return p.drawImage(QPointF(0, 0), blueLinen(s.toSize()));
    case S::Popcycle:
        return popcycle(p, s);
    }
}

// Where the question band is cut from the skin, as a fraction of its height.
qreal bandCentre(Backdrops::Scene scene)
{
    using S = Backdrops::Scene;
    switch (scene) {
    case S::Sunset:
        return 0.6;
    case S::Cherry:
        return 0.3;
    case S::Fire:
        return 0.75;
    case S::Breakers:
        return 0.6;
    case S::MarrowdaleNight:
        return 0.3;
    case S::Apple:
    case S::Popcycle:
        return 0.55;
    // The middle of the picture. The cases above pick a height by the scene, and questionArea
    // still moves the band if it would reach over an edge.
    default:
        return 0.5;
    }
}

// The shared start of skin and questionArea: the scene without any toning. The white fill gives
// defined pixels to begin with.
QImage painted(Backdrops::Scene scene, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintScene(p, scene, QSizeF(size));
    return image;
}

// --- Readable labels ------------------------------------------------------------------------
//
// The skins write their labels in white or in black straight on the backdrop, all over it.
// Each backdrop's light is toned so that the text reads at a contrast of at least 4.5:1
// (WCAG 2) wherever a label may stand: under white text to a relative luminance of no more
// than 0.16, under black text to no less than 0.21, each with a margin for the JPEG's
// rounding. The scene is first exposed as a whole, darker or lighter, which keeps its shading
// and so its look; a soft knee then holds back the few highlights (a sun, foam) or shadows
// that would still reach past the limit.

enum class Ink { White, Black, Mixed };

// The ink decides the direction of the toning: white text gets a darker picture, black text a
// lighter one, and Mixed both in different places. A scene that is not listed is treated as having
// white labels.
Ink inkOn(Backdrops::Scene scene)
{
    using S = Backdrops::Scene;
    switch (scene) {
    case S::Beach4:
    case S::Dune2:
    case S::Dune3:
    case S::Apple:
    case S::MarrowdaleSpring:
    case S::MarrowdaleAutumn:
        return Ink::Black;
    case S::Breakers:
        return Ink::Mixed;
    default:
        return Ink::White;
    }
}

// White on 0.16 gives 1.05 / 0.21 = 5.0 to 1; exactly 4.5 to 1 would allow 0.183.
constexpr double kUnderWhite = 0.16;
// Black on 0.21 gives 0.26 / 0.05 = 5.2 to 1; exactly 4.5 to 1 would need 0.175.
constexpr double kOverBlack = 0.21;

// Undoes the sRGB curve for a channel from 0 to 1. Luminance and contrast are defined on linear
// light, so displayed values cannot be weighed directly.
double toLinear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The reverse of toLinear. The clamp catches values that arithmetic has pushed slightly past 0 or
// 1.
double toEncoded(double c)
{
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// The relative luminance, from 0 for black to 1 for white; the three weights add up to 1.
double luminance(QRgb c)
{
    return 0.2126 * toLinear(qRed(c) / 255.0) + 0.7152 * toLinear(qGreen(c) / 255.0)
        + 0.0722 * toLinear(qBlue(c) / 255.0);
}

// How far a value may go, `amount`, held below `limit`: straight up to a knee, then bending
// towards the limit without reaching it.
double softLimit(double amount, double limit)
{
    // Below 0.6 of the limit nothing changes. With a limit of 0.16 the knee is at 0.096, and an
    // amount of 0.16 comes out as 0.136.
    const double knee = 0.6 * limit;
    if (amount <= knee)
        return amount;
    // At the knee the curve leaves with the same slope as the straight part, so no edge shows in a
    // smooth sky. It keeps rising towards the limit, so brighter places stay brighter than their
    // surroundings.
    return knee + (limit - knee) * (1 - std::exp(-(amount - knee) / (limit - knee)));
}

// The tone of one scene for one ink: an exposure that brings the bulk of the picture (its
// 95th percentile of light, or of darkness) well inside the limit, then the soft limit.
struct Tone
{
    // A factor on the light under white text and on the darkness under black text. toneFor never
    // makes it larger than 1, so toning only takes away.
    double exposure = 1;

    // White text: the luminance is scaled down; the channels are scaled as displayed, which
    // keeps an orange orange rather than turning it olive.
    QRgb underWhite(QRgb c) const
    {
        const double l = luminance(c);
        // Black is dark enough as it is, and the division by l below would fail.
        if (l <= 0)
            return c;
        const double target = softLimit(l * exposure, kUnderWhite);
        // Slightly more than gamma 2.2 asks for, so that the result never falls short.
        const double k = std::pow(target / l, 1 / 2.0);
        // The target is never above l, so k is at most 1 and no channel can pass 255. One factor
        // for all three keeps their proportions: from 0.64 to 0.16 it is 0.5.
        return qRgb(qRound(qRed(c) * k), qRound(qGreen(c) * k), qRound(qBlue(c) * k));
    }
    // Black text: the darkness is scaled down, by mixing the colour with white.
    QRgb overBlack(QRgb c) const
    {
        const double l = luminance(c);
        // White is light enough as it is, and 1 - l would be a division by 0.
        if (l >= 1)
            return c;
        const double target = 1 - softLimit((1 - l) * exposure, 1 - kOverBlack);
        // The share of white that lifts l to the target. Mixing in linear light changes the
        // luminance in proportion, so this is exact up to rounding: with l 0.1 and an exposure of
        // 1 the target is 0.29 and t is 0.21.
        const double t = (target - l) / (1 - l);
        const auto lift = [t](int v) {
            const double linear = toLinear(v / 255.0);
            return qRound(255 * toEncoded(linear + (1 - linear) * t));
        };
        return qRgb(lift(qRed(c)), lift(qGreen(c)), lift(qBlue(c)));
    }
};

// Measures how light the picture is, or how dark when the labels are black, and picks the exposure
// from that. The image must not be empty, as the percentile is read from the sampled list.
Tone toneFor(const QImage &image, bool darkInk)
{
    QList<double> amounts;
    amounts.reserve(qsizetype(image.width()) * image.height() / 16);
    // Every fourth pixel of every fourth row, one in 16, is plenty for a percentile: 49152 values
    // at 1024 by 768.
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            const double l = luminance(image.pixel(x, y));
            amounts << (darkInk ? 1 - l : l);
        }
    }
    std::sort(amounts.begin(), amounts.end());
    // The sorted value that 95 percent of the samples do not exceed. A small sun or a streak of
    // foam lies above it and so does not darken the whole scene; softLimit deals with those.
    const double bulk = amounts.at(qsizetype(amounts.size() * 0.95));
    const double limit = darkInk ? 1 - kOverBlack : kUnderWhite;
    Tone tone;
    // Aims the bulk at 0.8 of the limit: a bulk of 0.4 under white text gives 0.8 * 0.16 / 0.4 =
    // 0.32. The minimum leaves a picture that is already within reach at its own exposure, and a
    // bulk of 0 needs no change and cannot be divided by.
    if (bulk > 0)
        tone.exposure = std::min(1.0, 0.8 * limit / bulk);
    return tone;
}

// A t of 0 gives a and 1 gives b, channel by channel in displayed values. The result is opaque.
QRgb mixed(QRgb a, QRgb b, double t)
{
    const auto channel = [t](int u, int v) { return qRound(u + (v - u) * t); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// Rises from 0 at from to 1 at to, level at both ends so that no border shows, and stays at 0 or 1
// outside. The two ends must differ, as their distance divides.
double smoothStep(double from, double to, double x)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The mixed scheme's black labels, as fractions of the picture: the table of contents'
// chapter panel and the test window's status bar and set caption lie below 0.675 of the
// height, its two count captions right of 0.885 and below 0.48; all its white labels lie
// above 0.653 (the lowest, the table of contents' request for a name, ends at 0.652) and,
// below 0.40, left of 0.84, but for one in the status bar.
double blackShare(double x, double y)
{
    // The change from one toning to the other takes place in the gap between the lowest white
    // label and the highest black one, so no label stands on the half-mixed strip.
    const double below = smoothStep(0.653, 0.675, y);
    // The product asks for both: far enough right and far enough down.
    const double right = smoothStep(0.84, 0.885, x) * smoothStep(0.40, 0.48, y);
    // The status bar's one white label, the mark of an answered position.
    const double mark = smoothStep(0.828, 0.839, x) * (1 - smoothStep(0.862, 0.871, x))
        * smoothStep(0.93, 0.945, y);
    // The larger of the two areas counts, which keeps the share at 1 or less where they overlap.
    // The mark then cuts its window out: at (0.85, 0.95) the share is 0, while at (0.5, 0.8) it is
    // 1.
    return std::max(below, right) * (1 - mark);
}

// Tones the image in place. Each result depends only on its own pixel and on the two tones, so
// pixels that have already been changed do no harm.
void keepLabelsReadable(QImage &image, Ink ink)
{
    // Both tones are measured before any pixel changes; once the loop has begun the image no
    // longer shows the scene's own light. Only the mixed scheme uses both.
    const Tone dark = toneFor(image, false);
    const Tone light = toneFor(image, true);
    const double w = image.width(), h = image.height();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Half a pixel is added to the position further down so that blackShare is asked about
            // the pixel's centre.
            const QRgb c = line[x];
            if (ink == Ink::White)
                line[x] = dark.underWhite(c);
            else if (ink == Ink::Black)
                line[x] = light.overBlack(c);
            else
                line[x] = mixed(dark.underWhite(c), light.overBlack(c),
                                blackShare((x + 0.5) / w, (y + 0.5) / h));
        }
    }
}

} // namespace

QImage Backdrops::skin(Scene scene, QSize size)
{
    QImage image = painted(scene, size);
    keepLabelsReadable(image, inkOn(scene));
    return image;
}

QImage Backdrops::questionArea(Scene scene, QSize size)
{
    // The scene is painted at this fixed size whatever is asked for, so the band shows the same
    // piece of it at any resolution of the same shape.
    const QSize full(1024, 768);
    // From the scene as painted: the band is washed out for dark question text anyway.
    const QImage whole = painted(scene, full);
    // The band gets the proportions of the requested size, so scaling does not distort it: 800 by
    // 200 takes a strip 256 high. The size must not be taller than 4:3, or the upper bound of the
    // clamp below drops under 0.
    const int bandHeight = full.width() * size.height() / size.width();
    // Centres the band at the scene's chosen height and keeps it inside the picture. For the
    // sunset and a strip of 256 this is 460 - 128 = 332.
    const int top = std::clamp(int(bandCentre(scene) * full.height()) - bandHeight / 2, 0,
                               full.height() - bandHeight);
    // Shrinking and enlarging again blurs the detail away, which keeps the band calm.
    QImage soft = whole.copy(0, top, full.width(), bandHeight)
                      .scaled(size / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&soft);
    // The white covers 160 parts in 255, so even a black pixel ends at about 160 in each channel.
    p.fillRect(soft.rect(), QColor(255, 255, 255, 160));
    // The painter has to let go of the image before it is handed back.
    p.end();
    return soft;
}
