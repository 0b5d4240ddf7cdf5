#include "QuestionArt.h"

#include "Fonts.h"
#include "Scatter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace {

const QColor ink("#1f2933");
const QColor labelInk("#16324f");

QImage sheet(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A label with a leader line from the text to the part it names.
void label(QPainter &p, const QString &text, QPointF textAt, QPointF target,
           Qt::Alignment align = Qt::AlignLeft)
{
    const QFont font = Fonts::sans(13);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    QPointF origin = textAt;
    if (align & Qt::AlignRight)
        origin.rx() -= width;
    else if (align & Qt::AlignHCenter)
        origin.rx() -= width / 2;
    p.setFont(font);
    p.setPen(labelInk);
    p.drawText(origin, text);
    // The leader starts at the text edge nearest the target.
    const qreal midY = origin.y() - metrics.capHeight() / 2;
    QPointF start(target.x() < origin.x()               ? origin.x() - 3
                      : target.x() > origin.x() + width ? origin.x() + width + 3
                                                        : origin.x() + width / 2,
                  midY);
    if (target.x() >= origin.x() && target.x() <= origin.x() + width)
        start.setY(target.y() < midY ? origin.y() - metrics.capHeight() - 3 : origin.y() + 4);
    p.setPen(QPen(labelInk, 1));
    p.drawLine(start, target);
    p.setPen(Qt::NoPen);
    p.setBrush(labelInk);
    p.drawEllipse(target, 2.2, 2.2);
}

void caption(QPainter &p, const QString &text, QPointF centre, int pixelSize = 14)
{
    const QFont font = Fonts::sans(pixelSize, true);
    p.setFont(font);
    p.setPen(ink);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    p.drawText(QPointF(centre.x() - width / 2, centre.y()), text);
}

// A tube drawn as a filled band with a dark outline.
void drawTube(QPainter &p, const QPainterPath &centreLine, qreal width, const QColor &fill)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath band = stroker.createStroke(centreLine).simplified();
    p.setPen(QPen(ink, 2));
    p.setBrush(fill);
    p.drawPath(band);
    // The lumen, a thin inner line.
    p.setPen(QPen(fill.darker(135), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(centreLine);
}

} // namespace

QImage QuestionArt::airwayAdjuncts(QSize size)
{
    QPainter p;
    QImage image = sheet(size);
    p.begin(&image);
    prepare(p);
    const qreal w = size.width(), h = size.height();
    const qreal sx = w / 480, sy = h / 320;
    p.scale(sx, sy);

    // Oropharyngeal airway: a flange, a straight bite block, then the curve that follows
    // the tongue.
    const QColor opaFill("#ffd59a");
    QPainterPath opa;
    opa.moveTo(70, 80);
    opa.lineTo(110, 80);
    opa.cubicTo(190, 80, 215, 150, 200, 210);
    opa.cubicTo(194, 235, 180, 250, 165, 258);
    drawTube(p, opa, 22, opaFill);
    p.setPen(QPen(ink, 2));
    p.setBrush(opaFill.darker(115));
    p.drawRoundedRect(QRectF(58, 56, 14, 48), 4, 4); // flange
    p.setBrush(QColor("#e9e9e9"));
    p.drawRect(QRectF(72, 70, 34, 20)); // bite block
    label(p, QStringLiteral("flange"), QPointF(10, 50), QPointF(60, 62));
    label(p, QStringLiteral("bite block"), QPointF(60, 132), QPointF(88, 90));
    label(p, QStringLiteral("curve follows"), QPointF(120, 292), QPointF(196, 236), Qt::AlignLeft);
    p.setFont(Fonts::sans(13));
    p.setPen(labelInk);
    p.drawText(QPointF(120, 307), QStringLiteral("the tongue"));
    caption(p, QStringLiteral("Oropharyngeal airway"), QPointF(128, 18));
    caption(p, QStringLiteral("(OPA)"), QPointF(128, 34));

    // Nasopharyngeal airway: a flared end, a long soft tube with a gentle curve, a bevel.
    const QColor npaFill("#f3c7c7");
    QPainterPath npa;
    npa.moveTo(340, 74);
    npa.cubicTo(342, 150, 350, 210, 380, 250);
    drawTube(p, npa, 16, npaFill);
    QPainterPath flare;
    flare.moveTo(324, 60);
    flare.cubicTo(330, 68, 332, 74, 332, 80);
    flare.lineTo(348, 80);
    flare.cubicTo(348, 74, 350, 68, 356, 60);
    flare.closeSubpath();
    p.setPen(QPen(ink, 2));
    p.setBrush(npaFill.darker(110));
    p.drawPath(flare);
    p.drawEllipse(QPointF(340, 60), 16, 5);
    // The bevelled tip: the tube ends in a slanted cut.
    QPolygonF tip;
    tip << QPointF(373, 256) << QPointF(392, 274) << QPointF(388, 244);
    p.setBrush(npaFill);
    p.drawPolygon(tip);
    label(p, QStringLiteral("flared end"), QPointF(392, 62), QPointF(356, 62));
    label(p, QStringLiteral("soft tube"), QPointF(400, 160), QPointF(352, 170));
    label(p, QStringLiteral("bevel"), QPointF(420, 292), QPointF(390, 268));
    caption(p, QStringLiteral("Nasopharyngeal airway"), QPointF(360, 18));
    caption(p, QStringLiteral("(NPA)"), QPointF(360, 34));

    p.setPen(QPen(QColor("#c9d2dc"), 1, Qt::DashLine));
    p.drawLine(QPointF(252, 40), QPointF(252, 300));
    return image;
}

QImage QuestionArt::ecgStrip(QSize size)
{
    QPainter p;
    QImage image = sheet(size);
    p.begin(&image);
    prepare(p);
    const qreal w = size.width(), h = size.height();
    image.fill(QColor("#fff7f5"));

    // Paper grid: 1 mm squares, bolder every 5 mm.
    const qreal mm = 6;
    for (int i = 0; i * mm <= w; ++i) {
        p.setPen(QPen(i % 5 == 0 ? QColor("#f0a3a3") : QColor("#f9d6d6"), i % 5 == 0 ? 1.2 : 0.7));
        p.drawLine(QPointF(i * mm, 0), QPointF(i * mm, h));
    }
    for (int i = 0; i * mm <= h; ++i) {
        p.setPen(QPen(i % 5 == 0 ? QColor("#f0a3a3") : QColor("#f9d6d6"), i % 5 == 0 ? 1.2 : 0.7));
        p.drawLine(QPointF(0, i * mm), QPointF(w, i * mm));
    }

    // Coarse ventricular fibrillation: irregular waves of changing size and rate, with no
    // complexes. At 25 mm/s a second is 25 mm, so these waves run at about 4 to 7 a second.
    const qreal baseline = h * 0.55;
    const qreal pxPerSecond = 25 * mm;
    Scatter rnd(1999);
    QPainterPath trace;
    qreal phase = 0;
    qreal x = 0;
    qreal amplitude = 0.5;
    qreal target = 0.6;
    trace.moveTo(0, baseline);
    while (x <= w) {
        const qreal t = x / pxPerSecond;
        const qreal rate = 5.2 + 1.6 * std::sin(t * 2.3) + 0.8 * std::sin(t * 5.7 + 1.0);
        phase += 2 * std::numbers::pi * rate / pxPerSecond;
        if (rnd.next() < 0.02)
            target = rnd.between(0.35, 1.0);
        amplitude += (target - amplitude) * 0.04;
        const qreal wobble = std::sin(phase) + 0.35 * std::sin(2.1 * phase + 0.7)
            + 0.2 * std::sin(0.5 * phase + 2.0);
        trace.lineTo(x, baseline - wobble * amplitude * 11 * mm * 0.5);
        x += 1;
    }
    p.setPen(QPen(QColor("#111111"), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);

    p.setFont(Fonts::sans(14, true));
    p.setPen(QColor("#111111"));
    p.drawText(QPointF(10, 22), QStringLiteral("II"));
    p.setFont(Fonts::sans(12));
    const QString speed = QStringLiteral("25 mm/s   10 mm/mV");
    p.drawText(QPointF(w - 10 - QFontMetricsF(p.font()).horizontalAdvance(speed), h - 10), speed);
    return image;
}

QImage QuestionArt::tractionSplint(QSize size)
{
    QPainter p;
    QImage image = sheet(size);
    p.begin(&image);
    prepare(p);
    p.scale(size.width() / 480.0, size.height() / 320.0);

    // The leg from the side, lying flat: hip at the left, toes up at the right.
    QPainterPath leg;
    leg.moveTo(40, 150);
    leg.cubicTo(90, 138, 150, 146, 205, 152); // top of thigh to knee
    leg.cubicTo(230, 150, 250, 150, 270, 156); // kneecap
    leg.cubicTo(310, 150, 345, 160, 372, 168); // shin
    leg.cubicTo(380, 150, 386, 128, 396, 120); // top of foot up to toes
    leg.cubicTo(404, 116, 410, 122, 408, 132);
    leg.cubicTo(404, 160, 402, 182, 396, 196); // sole
    leg.cubicTo(388, 204, 376, 204, 368, 198); // heel
    leg.cubicTo(340, 200, 300, 204, 262, 200); // calf
    leg.cubicTo(240, 196, 220, 200, 200, 206); // back of knee
    leg.cubicTo(150, 214, 90, 218, 40, 212); // back of thigh
    leg.closeSubpath();
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor("#f6e0cc"));
    p.drawPath(leg);
    p.setPen(QPen(ink, 1.2, Qt::DashLine));
    p.drawLine(QPointF(40, 150), QPointF(40, 212));

    // The splint: a rail under the leg from the hip to past the foot.
    const QColor metal("#8fa3b5");
    p.setPen(QPen(ink, 1.6));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(30, 222, 420, 10), 4, 4);
    // Ischial pad at the hip.
    p.setBrush(QColor("#5b7fa6"));
    p.drawRoundedRect(QRectF(26, 140, 18, 90), 8, 8);
    // End piece with the windlass.
    p.setBrush(metal);
    p.drawRect(QRectF(440, 150, 10, 82));
    p.setBrush(QColor("#d9dee3"));
    p.drawEllipse(QPointF(445, 150), 9, 9);
    p.drawLine(QPointF(445, 141), QPointF(445, 159));
    // Kickstand.
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(430, 232), QPointF(448, 292));
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(20, 292), QPointF(470, 292));

    // Ankle hitch pulling towards the windlass.
    p.setPen(QPen(QColor("#c0392b"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(366, 170), QPointF(372, 198));
    p.drawLine(QPointF(378, 184), QPointF(445, 150));
    p.setPen(QPen(ink, 1.2, Qt::DotLine));
    p.drawLine(QPointF(372, 184), QPointF(378, 184));

    // Support straps round thigh and lower leg.
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(46, 134, 193, 170));
    const qreal straps[] = {90, 160, 290, 340};
    for (qreal x : straps)
        p.drawRoundedRect(QRectF(x, 136, 14, 98), 4, 4);

    label(p, QStringLiteral("ischial pad"), QPointF(20, 112), QPointF(36, 142));
    label(p, QStringLiteral("support straps"), QPointF(150, 112), QPointF(166, 138));
    label(p, QStringLiteral("ankle hitch"), QPointF(296, 112), QPointF(368, 178));
    label(p, QStringLiteral("windlass (traction)"), QPointF(470, 84), QPointF(445, 142),
          Qt::AlignRight);
    label(p, QStringLiteral("splint rail"), QPointF(210, 268), QPointF(240, 232));
    label(p, QStringLiteral("stand"), QPointF(400, 276), QPointF(436, 256), Qt::AlignRight);
    caption(p, QStringLiteral("Traction splint on a mid-thigh fracture"), QPointF(240, 28), 15);
    p.setPen(QPen(QColor("#c0392b"), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(126, 143), QPointF(132, 163)); // the fracture site
    p.drawLine(QPointF(132, 163), QPointF(124, 180));
    p.drawLine(QPointF(124, 180), QPointF(130, 212));
    return image;
}

namespace {

// A person seen from the front or the back, arms a little away from the body, 254 high,
// centred 60 to the right of `at`. Each part is its own path, so that its figure can be
// written on it.
struct Figure
{
    QPainterPath head, trunk, leftArm, rightArm, leftLeg, rightLeg;
};

Figure figure(QPointF at)
{
    Figure f;
    const qreal x = at.x(), y = at.y();
    f.head.addEllipse(QRectF(x + 42, y, 36, 42));
    f.trunk.addRoundedRect(QRectF(x + 30, y + 48, 60, 102), 14, 14);
    f.leftArm.addRoundedRect(QRectF(x - 4, y + 52, 30, 110), 12, 12);
    f.rightArm.addRoundedRect(QRectF(x + 94, y + 52, 30, 110), 12, 12);
    f.leftLeg.addRoundedRect(QRectF(x + 32, y + 154, 26, 100), 11, 11);
    f.rightLeg.addRoundedRect(QRectF(x + 62, y + 154, 26, 100), 11, 11);
    return f;
}

void percent(QPainter &p, const QString &text, QPointF centre)
{
    const QFont font = Fonts::sans(12, true);
    p.setFont(font);
    p.setPen(ink);
    const QFontMetricsF metrics(font);
    p.drawText(QPointF(centre.x() - metrics.horizontalAdvance(text) / 2,
                       centre.y() + metrics.capHeight() / 2),
               text);
}

void drawFigure(QPainter &p, const Figure &f, const QColor &skin)
{
    p.setPen(QPen(ink, 1.6));
    p.setBrush(skin);
    for (const QPainterPath *part :
         {&f.leftArm, &f.rightArm, &f.leftLeg, &f.rightLeg, &f.trunk, &f.head})
        p.drawPath(*part);
}

} // namespace

QImage QuestionArt::ruleOfNines(QSize size)
{
    QPainter p;
    QImage image = sheet(size);
    p.begin(&image);
    prepare(p);
    p.scale(size.width() / 480.0, size.height() / 320.0);

    const QColor skin("#f6e0cc");
    const Figure front = figure(QPointF(70, 40));
    const Figure back = figure(QPointF(290, 40));
    drawFigure(p, front, skin);
    drawFigure(p, back, skin);
    for (const Figure *f : {&front, &back}) {
        const QRectF box = f->trunk.boundingRect();
        percent(p, QStringLiteral("4.5%"), f->head.boundingRect().center());
        percent(p, QStringLiteral("18%"), box.center());
        percent(p, QStringLiteral("4.5"), f->leftArm.boundingRect().center());
        percent(p, QStringLiteral("4.5"), f->rightArm.boundingRect().center());
        percent(p, QStringLiteral("9%"), f->leftLeg.boundingRect().center());
        percent(p, QStringLiteral("9%"), f->rightLeg.boundingRect().center());
    }
    // The genital area, front only.
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor("#e8c4a8"));
    p.drawEllipse(QPointF(130, 188), 7, 7);
    label(p, QStringLiteral("1%"), QPointF(18, 214), QPointF(124, 192));
    caption(p, QStringLiteral("Front"), QPointF(130, 26));
    caption(p, QStringLiteral("Back"), QPointF(350, 26));
    p.setFont(Fonts::sans(12));
    p.setPen(labelInk);
    p.drawText(QPointF(12, 306), QStringLiteral("Adult rule of nines: percent of body surface"));
    return image;
}

QImage QuestionArt::handPosition(QSize size)
{
    QPainter p;
    QImage image = sheet(size);
    p.begin(&image);
    prepare(p);
    p.scale(size.width() / 480.0, size.height() / 320.0);

    // The chest from the front: trunk outline, collarbones, sternum and nipple line.
    QPainterPath trunk;
    trunk.moveTo(110, 60);
    trunk.cubicTo(170, 40, 310, 40, 370, 60);
    trunk.cubicTo(380, 140, 370, 230, 350, 300);
    trunk.lineTo(130, 300);
    trunk.cubicTo(110, 230, 100, 140, 110, 60);
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor("#f6e0cc"));
    p.drawPath(trunk);
    p.setPen(QPen(ink, 1.4));
    p.drawLine(QPointF(150, 70), QPointF(232, 82));
    p.drawLine(QPointF(330, 70), QPointF(248, 82));
    const QColor bone("#fbf7ef");
    p.setBrush(bone);
    p.drawRoundedRect(QRectF(230, 80, 20, 130), 8, 8); // sternum
    QPolygonF xiphoid;
    xiphoid << QPointF(232, 206) << QPointF(248, 206) << QPointF(240, 226);
    p.drawPolygon(xiphoid);
    p.setBrush(QColor("#c98b6b"));
    p.drawEllipse(QPointF(178, 150), 5, 5);
    p.drawEllipse(QPointF(302, 150), 5, 5);
    p.setPen(QPen(labelInk, 1, Qt::DashLine));
    p.drawLine(QPointF(150, 150), QPointF(330, 150));

    // The heel of one hand on the lower half of the sternum, the other hand on top.
    p.setPen(QPen(ink, 1.6));
    p.setBrush(QColor(222, 170, 130, 220));
    p.drawRoundedRect(QRectF(212, 148, 56, 46), 16, 16);
    p.setBrush(QColor(205, 150, 112, 230));
    p.drawRoundedRect(QRectF(218, 142, 44, 40), 14, 14);
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(224 + i * 10, 144), QPointF(224 + i * 10, 126));

    label(p, QStringLiteral("sternum"), QPointF(290, 104), QPointF(246, 100));
    label(p, QStringLiteral("nipple line"), QPointF(390, 146), QPointF(332, 150));
    label(p, QStringLiteral("heel of the hand, lower half"), QPointF(20, 250), QPointF(212, 180));
    p.setFont(Fonts::sans(13));
    p.setPen(labelInk);
    p.drawText(QPointF(20, 266), QStringLiteral("of the sternum"));
    label(p, QStringLiteral("xiphoid: keep off"), QPointF(280, 256), QPointF(242, 220));
    caption(p, QStringLiteral("Hand position for adult chest compressions"), QPointF(240, 26), 15);
    return image;
}

QImage QuestionArt::tourniquet(QSize size)
{
    QPainter p;
    QImage image = sheet(size);
    p.begin(&image);
    prepare(p);
    p.scale(size.width() / 480.0, size.height() / 320.0);

    // An arm stretched out to the right: shoulder at the left, hand at the right.
    QPainterPath arm;
    arm.moveTo(20, 120);
    arm.cubicTo(120, 112, 190, 120, 230, 128); // upper arm to elbow
    arm.cubicTo(300, 130, 360, 134, 400, 140); // forearm to wrist
    arm.cubicTo(430, 130, 462, 136, 466, 156); // hand
    arm.cubicTo(462, 176, 430, 182, 400, 176);
    arm.cubicTo(360, 182, 300, 188, 232, 190);
    arm.cubicTo(190, 196, 120, 204, 20, 206);
    arm.closeSubpath();
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor("#f6e0cc"));
    p.drawPath(arm);
    p.setPen(QPen(ink, 1, Qt::DotLine));
    p.drawLine(QPointF(232, 128), QPointF(232, 190)); // the elbow crease

    // The wound on the forearm.
    p.setPen(QPen(QColor("#8e1b10"), 1.5));
    p.setBrush(QColor("#c0392b"));
    p.drawEllipse(QPointF(330, 160), 16, 9);

    // The tourniquet on the forearm, a hand's width above the wound and clear of the elbow.
    p.setPen(QPen(ink, 1.6));
    p.setBrush(QColor("#2d3436"));
    p.drawRoundedRect(QRectF(262, 122, 18, 72), 4, 4);
    p.setBrush(QColor("#d35400"));
    p.drawRoundedRect(QRectF(254, 112, 34, 14), 5, 5); // windlass rod
    p.setPen(QPen(labelInk, 1.2));
    p.drawLine(QPointF(280, 214), QPointF(318, 214));
    p.drawLine(QPointF(280, 208), QPointF(280, 220));
    p.drawLine(QPointF(318, 208), QPointF(318, 220));
    p.setFont(Fonts::sans(12));
    p.drawText(QPointF(262, 238), QStringLiteral("2-3 inches"));

    label(p, QStringLiteral("tourniquet with windlass"), QPointF(150, 70), QPointF(270, 114));
    label(p, QStringLiteral("wound"), QPointF(380, 236), QPointF(338, 166));
    label(p, QStringLiteral("elbow: not over the joint"), QPointF(30, 260), QPointF(232, 192));
    caption(p, QStringLiteral("Tourniquet above a bleeding forearm wound"), QPointF(240, 26), 15);
    return image;
}

QList<QImage> QuestionArt::compressionFrames(QSize size, int framesPerSecond, int seconds)
{
    QList<QImage> frames;
    const qreal perMinute = 110;
    const int count = framesPerSecond * seconds;
    for (int i = 0; i < count; ++i) {
        const qreal t = qreal(i) / framesPerSecond;
        const qreal cycles = t * perMinute / 60;
        // 0 at full recoil, 1 at full depth; down and up take the same time.
        const qreal depth = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * cycles);
        QImage image = sheet(size);
        QPainter p(&image);
        prepare(p);
        p.scale(size.width() / 320.0, size.height() / 240.0);

        // The floor, the chest from the side and the rescuer's straight arms above it.
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(10, 200), QPointF(310, 200));
        const qreal top = 120 + depth * 24;
        p.setBrush(QColor("#f6e0cc"));
        p.drawRoundedRect(QRectF(60, top, 170, 200 - top), 30, 20);
        p.setBrush(QColor("#5b7fa6"));
        p.drawRoundedRect(QRectF(132, top - 92, 26, 92), 8, 8);
        p.setBrush(QColor(205, 150, 112));
        p.drawRoundedRect(QRectF(126, top - 10, 38, 14), 6, 6);

        // The depth gauge: the band between 2 and 2.4 inches.
        p.setPen(QPen(ink, 1.2));
        p.setBrush(QColor("#dfe6e9"));
        p.drawRect(QRectF(260, 110, 18, 70));
        p.setBrush(QColor("#55efc4"));
        p.drawRect(QRectF(260, 134, 18, 10));
        p.setBrush(QColor("#c0392b"));
        p.drawRect(QRectF(256, 118 + depth * 24, 26, 4));
        p.setFont(Fonts::sans(10));
        p.drawText(QPointF(240, 104), QStringLiteral("depth"));

        p.setFont(Fonts::sans(14, true));
        p.setPen(ink);
        p.drawText(QPointF(12, 24), QStringLiteral("Push hard, push fast"));
        p.setFont(Fonts::sans(12));
        p.drawText(QPointF(12, 44), QStringLiteral("100-120 a minute, at least 2 inches deep"));
        p.drawText(QPointF(12, 226), QStringLiteral("Compressions: %1").arg(int(cycles + 0.5)));
        frames.append(image);
    }
    return frames;
}
