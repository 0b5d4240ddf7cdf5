#include "Shapes.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QSet>
#include <QStaticText>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Beyond this a coordinate or size is garbage from the data, not a drawing: QPainter would
// spend its time rasterising paths far outside any surface, or overflow its fixed point.
constexpr double kMaxExtent = 1e7;
// Glyphs are rendered as paths at their size, so text has a much lower ceiling.
constexpr double kMaxTextSize = 1e4;

bool sane(double value)
{
    return qIsFinite(value) && std::fabs(value) <= kMaxExtent;
}

bool sanePoint(const QPointF &point)
{
    return sane(point.x()) && sane(point.y());
}

bool fillVisible(const Object2D &shape)
{
    return qIsFinite(shape.Fill) && shape.Fill > 0;
}

bool outlineVisible(const Object2D &shape)
{
    return qIsFinite(shape.Border) && shape.Border > 0 && sane(shape.BorderWidth)
        && shape.BorderWidth > 0;
}

// Whether the base fields allow drawing at all.
bool placeable(const Object2D &shape)
{
    return sane(shape.X) && sane(shape.Y) && qIsFinite(shape.Rotation);
}

QPen outlinePen(const Object2D &shape)
{
    if (!outlineVisible(shape))
        return Qt::NoPen;
    QPen pen(toQColor(shape.BorderColor, shape.Border), shape.BorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush fillBrush(const Object2D &shape)
{
    if (!fillVisible(shape))
        return Qt::NoBrush;
    return QBrush(toQColor(shape.FillColor, shape.Fill));
}

// QPainter compares a new pen with the one it holds, but a brush only by identity: a brush
// made anew for each of thousands of shapes would have the engine set up its fill every time.
void useBrush(QPainter &painter, const QBrush &brush)
{
    if (painter.brush() != brush)
        painter.setBrush(brush);
}

double outlineMargin(const Object2D &shape)
{
    return outlineVisible(shape) ? shape.BorderWidth / 2 : 0;
}

QTransform rotationAbout(const Object2D &shape)
{
    QTransform transform;
    if (shape.Rotation != 0) {
        transform.translate(shape.X, shape.Y);
        transform.rotateRadians(shape.Rotation);
        transform.translate(-shape.X, -shape.Y);
    }
    return transform;
}

// Sets the painter up for one shape: aliased, rotated about the shape's centre. Only a
// rotation is undone afterwards; pen, brush, font and hints are left as the shape set them
// (Group2D::paint and DrawObject save the painter once around all of their shapes), since a
// save and restore for each of thousands of shapes costs more than most shapes do.
class ShapePainter
{
public:
    ShapePainter(QPainter &painter, const Object2D &shape)
        : m_painter(painter), m_rotated(shape.Rotation != 0)
    {
        if (m_painter.testRenderHint(QPainter::Antialiasing))
            m_painter.setRenderHint(QPainter::Antialiasing, false);
        if (!m_painter.testRenderHint(QPainter::TextAntialiasing))
            m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        if (m_rotated) {
            m_painter.save();
            m_painter.setTransform(rotationAbout(shape), true);
        }
    }
    ~ShapePainter()
    {
        if (m_rotated)
            m_painter.restore();
    }
    ShapePainter(const ShapePainter &) = delete;
    ShapePainter &operator=(const ShapePainter &) = delete;

private:
    QPainter &m_painter;
    bool m_rotated;
};

QRectF rotatedBounds(const Object2D &shape, const QRectF &rect)
{
    if (shape.Rotation == 0)
        return rect;
    return rotationAbout(shape).mapRect(rect);
}

// Remembers keys seen once, so that only what repeats gets cached: a chart of labels that
// all differ, or of markers each at its own sub-pixel phase, would otherwise pay for an
// entry that is never used again. True when the key was seen before.
template<class Key>
bool seenBefore(QSet<Key> &seen, const Key &key)
{
    constexpr qsizetype kMaxSeen = 8192;
    if (seen.remove(key))
        return true;
    if (seen.size() >= kMaxSeen)
        seen.clear();
    seen.insert(key);
    return false;
}

struct TextFont
{
    QFont font;
    QFontMetricsF metrics{QFont()};
};

TextFont textFont(int pixelSize, bool bold)
{
    thread_local QHash<int, TextFont> fonts;
    const int key = pixelSize * 2 + int(bold);
    auto found = fonts.constFind(key);
    if (found != fonts.constEnd())
        return *found;
    if (fonts.size() >= 64)
        fonts.clear();
    TextFont entry;
    entry.font = QFont(QStringLiteral("DejaVu Sans"));
    entry.font.setPixelSize(pixelSize);
    entry.font.setBold(bold);
    entry.metrics = QFontMetricsF(entry.font);
    return *fonts.insert(key, entry);
}

struct TextKey
{
    QString text;
    int pixelSize = 0;
    bool bold = false;
    bool operator==(const TextKey &) const = default;
};

size_t qHash(const TextKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.pixelSize, key.bold);
}

// Where a text goes, and, for a text that repeats, its layout. Shaping a text costs far more
// than blitting its glyphs (which Qt caches anyway), so a repeated text is laid out once as
// a static text; Qt draws that through the same glyph path as drawText, to the same pixels.
struct TextPlacement
{
    QFont font;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    QStaticText layout;
    bool laidOut = false;
};

// A chart of more distinct repeating texts than this loses the speed-up only: the cache is
// emptied when it fills.
constexpr qsizetype kMaxCachedTexts = 4096;

// A static text breaks lines where drawText at a point does not.
bool oneLine(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

TextPlacement placeText(const StringShape &shape, bool painting)
{
    struct Layout
    {
        QStaticText text;
        double width;
    };
    thread_local QHash<TextKey, Layout> layouts;
    thread_local QSet<TextKey> seen;
    // Culling measures a text just before it is painted: the last width serves both.
    thread_local TextKey lastKey;
    thread_local double lastWidth = 0;

    TextKey key{shape.Text, std::max(1, toInt32(shape.TextSize)), shape.Bold};
    const TextFont font = textFont(key.pixelSize, key.bold);
    TextPlacement placement{font.font, 0, font.metrics.ascent(), font.metrics.descent(), {}, false};
    auto found = layouts.constFind(key);
    if (found != layouts.constEnd()) {
        placement.width = found->width;
        placement.layout = found->text;
        placement.laidOut = true;
        return placement;
    }
    if (!(key == lastKey)) {
        lastWidth = font.metrics.horizontalAdvance(shape.Text);
        lastKey = key;
    }
    placement.width = lastWidth;
    if (painting && oneLine(shape.Text) && seenBefore(seen, key)) {
        if (layouts.size() >= kMaxCachedTexts)
            layouts.clear();
        QStaticText text(shape.Text);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font.font);
        layouts.insert(std::move(key), Layout{text, placement.width});
        placement.layout = text;
        placement.laidOut = true;
    }
    return placement;
}

bool textDrawable(const StringShape &shape)
{
    return placeable(shape) && fillVisible(shape) && !shape.Text.isEmpty()
        && qIsFinite(shape.TextSize) && toInt32(shape.TextSize) >= 1
        && shape.TextSize <= kMaxTextSize;
}

// Small ovals and rounded rectangles (the markers of data points, thousands to a chart)
// are drawn once into a sprite and blitted. Drawn aliased in opaque colours, a sprite pixel
// is either fully covered or empty, so the blit writes exactly what drawing would; the
// sprite is drawn at the shape's own sub-pixel phase, so that the rasteriser rounds its
// edges as it would at the shape's place. Anything else (translucent colours, rotation,
// scaling, a painter with opacity or another composition) is drawn directly.
enum class SpriteKind { Oval, RoundRect };

struct SpriteKey
{
    SpriteKind kind;
    double width;
    double height;
    double radiusX;
    double radiusY;
    QRgb fill; // 0 for none
    QRgb border; // 0 for none
    double borderWidth;
    double phaseX;
    double phaseY;
    bool operator==(const SpriteKey &) const = default;
};

size_t qHash(const SpriteKey &key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.kind), key.width, key.height, key.radiusX, key.radiusY,
                      key.fill, key.border, key.borderWidth, key.phaseX, key.phaseY);
}

constexpr double kMaxSpriteSide = 64;
constexpr qsizetype kMaxCachedSprites = 512;

void drawRounded(QPainter &painter, SpriteKind kind, const QRectF &rect, double radiusX,
                 double radiusY)
{
    if (kind == SpriteKind::Oval)
        painter.drawEllipse(rect);
    else if (radiusX > 0 && radiusY > 0)
        painter.drawRoundedRect(rect, radiusX, radiusY);
    else
        painter.drawRect(rect);
}

bool opaqueOrNone(const QColor &colour, bool visible)
{
    return !visible || colour.alpha() == 255;
}

// Draws the shape's box as an oval or rounded rectangle, through a sprite when that gives
// the same pixels.
void paintRounded(QPainter &painter, const Object2D &shape, SpriteKind kind, const QRectF &rect,
                  double radiusX, double radiusY)
{
    const QPen pen = outlinePen(shape);
    const QBrush brush = fillBrush(shape);
    const bool hasFill = brush.style() != Qt::NoBrush;
    const bool hasOutline = pen.style() != Qt::NoPen;
    const QTransform transform = painter.combinedTransform();
    const bool spriteFits = shape.Rotation == 0 && painter.paintEngine()
        && painter.paintEngine()->type() == QPaintEngine::Raster
        && transform.type() <= QTransform::TxTranslate && painter.opacity() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && opaqueOrNone(brush.color(), hasFill) && opaqueOrNone(pen.color(), hasOutline)
        && rect.width() <= kMaxSpriteSide && rect.height() <= kMaxSpriteSide;
    if (!spriteFits) {
        ShapePainter guard(painter, shape);
        painter.setPen(pen);
        useBrush(painter, brush);
        drawRounded(painter, kind, rect, radiusX, radiusY);
        return;
    }
    const QRectF device = rect.translated(transform.dx(), transform.dy());
    const double left = std::floor(device.left());
    const double top = std::floor(device.top());
    const SpriteKey key{kind,
                        rect.width(),
                        rect.height(),
                        radiusX,
                        radiusY,
                        hasFill ? brush.color().rgba() : 0,
                        hasOutline ? pen.color().rgba() : 0,
                        hasOutline ? pen.widthF() : 0,
                        device.left() - left,
                        device.top() - top};
    // Room for half the outline beyond the box, and a pixel for the rasteriser's rounding.
    const int margin = int(std::ceil(key.borderWidth)) + 2;
    thread_local QHash<SpriteKey, QImage> cache;
    thread_local QSet<SpriteKey> seen;
    auto found = cache.constFind(key);
    if (found == cache.constEnd() && !seenBefore(seen, key)) {
        ShapePainter guard(painter, shape);
        painter.setPen(pen);
        useBrush(painter, brush);
        drawRounded(painter, kind, rect, radiusX, radiusY);
        return;
    }
    if (found == cache.constEnd()) {
        if (cache.size() >= kMaxCachedSprites)
            cache.clear();
        QImage sprite(int(std::ceil(key.phaseX + key.width)) + 2 * margin,
                      int(std::ceil(key.phaseY + key.height)) + 2 * margin,
                      QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter spritePainter(&sprite);
        spritePainter.setRenderHint(QPainter::Antialiasing, false);
        spritePainter.setPen(pen);
        spritePainter.setBrush(brush);
        drawRounded(spritePainter, kind,
                    QRectF(margin + key.phaseX, margin + key.phaseY, key.width, key.height),
                    radiusX, radiusY);
        spritePainter.end();
        found = cache.insert(key, sprite);
    }
    painter.drawImage(QPointF(left - margin - transform.dx(), top - margin - transform.dy()),
                      *found);
}

} // namespace

// --- RectShape and its kin -----------------------------------------------------------------

QRectF RectShape::box() const
{
    const double width = std::fabs(Width);
    const double height = std::fabs(Height);
    return QRectF(X - width / 2, Y - height / 2, width, height);
}

QRectF RectShape::bounds() const
{
    if (!placeable(*this) || !sane(Width) || !sane(Height))
        return {};
    if (!fillVisible(*this) && !outlineVisible(*this))
        return {};
    const double margin = outlineMargin(*this);
    const QRectF rect = box().adjusted(-margin, -margin, margin, margin);
    if (rect.isNull())
        return {};
    return rotatedBounds(*this, rect);
}

void RectShape::paint(QPainter &painter) const
{
    if (bounds().isNull())
        return;
    ShapePainter guard(painter, *this);
    painter.setPen(outlinePen(*this));
    useBrush(painter, fillBrush(*this));
    painter.drawRect(box());
}

void RoundRectShape::paint(QPainter &painter) const
{
    if (bounds().isNull())
        return;
    const QRectF rect = box();
    // The corners are the width and height of the ellipse that rounds them, at most the box's.
    const double radiusX = qIsFinite(CornerWidth)
        ? std::clamp(std::fabs(CornerWidth) / 2, 0.0, rect.width() / 2)
        : 0;
    const double radiusY = qIsFinite(CornerHeight)
        ? std::clamp(std::fabs(CornerHeight) / 2, 0.0, rect.height() / 2)
        : 0;
    paintRounded(painter, *this, SpriteKind::RoundRect, rect, radiusX, radiusY);
}

void OvalShape::paint(QPainter &painter) const
{
    if (bounds().isNull())
        return;
    paintRounded(painter, *this, SpriteKind::Oval, box(), 0, 0);
}

void ArcShape::paint(QPainter &painter) const
{
    if (bounds().isNull() || !qIsFinite(StartAngle) || !qIsFinite(ArcAngle))
        return;
    // Ours turn clockwise on screen from three o'clock, Qt's counter-clockwise, in degrees.
    const double fullTurn = 2 * std::numbers::pi;
    const double start = -std::fmod(StartAngle, fullTurn) * 180 / std::numbers::pi;
    const double span = -std::clamp(ArcAngle, -fullTurn, fullTurn) * 180 / std::numbers::pi;
    const QRectF rect = box();
    QPainterPath slice;
    slice.moveTo(rect.center());
    slice.arcTo(rect, start, span);
    slice.closeSubpath();
    ShapePainter guard(painter, *this);
    painter.setPen(outlinePen(*this));
    useBrush(painter, fillBrush(*this));
    painter.drawPath(slice);
}

// --- StringShape ---------------------------------------------------------------------------

QRectF StringShape::bounds() const
{
    if (!textDrawable(*this))
        return {};
    const TextPlacement text = placeText(*this, false);
    const QRectF rect(X - text.width / 2, Y - text.ascent, text.width, text.ascent + text.descent);
    return rotatedBounds(*this, rect);
}

void StringShape::paint(QPainter &painter) const
{
    if (!textDrawable(*this))
        return;
    const TextPlacement text = placeText(*this, true);
    ShapePainter guard(painter, *this);
    if (painter.font() != text.font)
        painter.setFont(text.font);
    painter.setPen(toQColor(FillColor, Fill));
    // A static text is placed by its top left; its first baseline lies one ascent below.
    if (text.laidOut)
        painter.drawStaticText(QPointF(X - text.width / 2, Y - text.ascent), text.layout);
    else
        painter.drawText(QPointF(X - text.width / 2, Y), Text);
}

// --- FigureShape ---------------------------------------------------------------------------

void FigureShape::AddLine(float x1, float y1, float x2, float y2)
{
    m_lines.append(QLineF(x1, y1, x2, y2));
}

namespace {

// The outline's corners, a segment that does not start where the last one ended adding its
// own start.
QPolygonF figurePolygon(const QList<QLineF> &lines)
{
    QPolygonF polygon;
    for (const QLineF &line : lines) {
        if (polygon.isEmpty() || polygon.last() != line.p1())
            polygon.append(line.p1());
        polygon.append(line.p2());
    }
    return polygon;
}

bool saneLines(const QList<QLineF> &lines, double dx, double dy)
{
    return std::all_of(lines.begin(), lines.end(), [dx, dy](const QLineF &line) {
        return sanePoint(line.p1() + QPointF(dx, dy)) && sanePoint(line.p2() + QPointF(dx, dy));
    });
}

// Every point's extent; unlike QRectF::united it keeps rectangles of no width or height.
QRectF linesRect(const QList<QLineF> &lines)
{
    double left = lines.first().x1(), right = left;
    double top = lines.first().y1(), bottom = top;
    for (const QLineF &line : lines) {
        for (const QPointF &point : {line.p1(), line.p2()}) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace

namespace {

// The figure's area, its outline included; null when it draws nothing. The polygon is
// built once, for the test and for the painting.
QRectF figureBounds(const FigureShape &figure, const QPolygonF &polygon)
{
    const QList<QLineF> &lines = figure.lines();
    if (lines.isEmpty() || !placeable(figure) || !saneLines(lines, figure.X, figure.Y))
        return {};
    const bool filled = fillVisible(figure) && polygon.size() >= 3;
    if (!filled && !outlineVisible(figure))
        return {};
    // A pixel's worth of margin keeps lines along an axis from having no area.
    const double margin = std::max(outlineMargin(figure), 0.5);
    const QRectF rect = linesRect(lines)
                            .translated(figure.X, figure.Y)
                            .adjusted(-margin, -margin, margin, margin);
    return rotatedBounds(figure, rect);
}

} // namespace

QRectF FigureShape::bounds() const
{
    return figureBounds(*this, figurePolygon(m_lines));
}

void FigureShape::paint(QPainter &painter) const
{
    const QPolygonF polygon = figurePolygon(m_lines);
    if (figureBounds(*this, polygon).isNull())
        return;
    ShapePainter guard(painter, *this);
    const QTransform unshifted = painter.transform();
    painter.translate(X, Y);
    if (fillVisible(*this) && polygon.size() >= 3) {
        painter.setPen(Qt::NoPen);
        useBrush(painter, fillBrush(*this));
        painter.drawPolygon(polygon);
    }
    if (outlineVisible(*this)) {
        painter.setPen(outlinePen(*this));
        useBrush(painter, Qt::NoBrush);
        painter.drawLines(m_lines);
    }
    painter.setTransform(unshifted);
}

// --- PixmapShape ---------------------------------------------------------------------------

PixmapShape::PixmapShape(QImage picture) : m_picture(std::move(picture)) {}

void PixmapShape::paint(QPainter &painter) const
{
    if (!placeable(*this) || !sane(Width) || !sane(Height))
        return;
    const QRectF rect = box();
    ShapePainter guard(painter, *this);
    if (!m_picture.isNull() && fillVisible(*this) && !rect.isEmpty()) {
        const QRectF source = SourceWidth > 0 && SourceHeight > 0
            ? QRectF(SourceLeft, SourceTop, SourceWidth, SourceHeight)
            : QRectF(m_picture.rect());
        painter.save();
        painter.setOpacity(std::clamp(Fill, 0.0, 100.0) / 100);
        painter.drawImage(rect, m_picture, source);
        painter.restore();
    }
    if (outlineVisible(*this)) {
        painter.setPen(outlinePen(*this));
        useBrush(painter, Qt::NoBrush);
        painter.drawRect(rect);
    }
}

// --- GradientShape -------------------------------------------------------------------------

void GradientShape::addLine(const QLineF &line, Color colour)
{
    m_lines.append({line, colour});
}

QRectF GradientShape::bounds() const
{
    if (m_lines.isEmpty() || !placeable(*this))
        return {};
    const QPointF shift(X, Y);
    double left = m_lines.first().line.x1(), right = left;
    double top = m_lines.first().line.y1(), bottom = top;
    for (const Line &line : m_lines) {
        for (const QPointF &point : {line.line.p1(), line.line.p2()}) {
            if (!sanePoint(point + shift))
                return {};
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
    }
    const QRectF rect = QRectF(QPointF(left, top), QPointF(right, bottom)).translated(shift);
    return rotatedBounds(*this, rect.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void GradientShape::paint(QPainter &painter) const
{
    if (bounds().isNull())
        return;
    ShapePainter guard(painter, *this);
    const QTransform unshifted = painter.transform();
    painter.translate(X, Y);
    QPen pen(Qt::black, 1);
    bool penSet = false;
    Color current = 0;
    for (const Line &line : m_lines) {
        if (!penSet || line.colour != current) {
            current = line.colour;
            pen.setColor(toQColor(current));
            painter.setPen(pen);
            penSet = true;
        }
        painter.drawLine(line.line);
    }
    painter.setTransform(unshifted);
}

// --- DrawString ----------------------------------------------------------------------------

void DrawString(QPainter &g, const QString &text, double x, double y, double wrapWidth)
{
    if (!g.isActive() || !sane(x) || !sane(y) || text.isEmpty())
        return;
    const bool wraps = qIsFinite(wrapWidth) && wrapWidth > 0;
    const QFontMetricsF metrics(g.font(), g.device());
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (!wraps) {
            lines.append(paragraph);
            continue;
        }
        QString current;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(candidate) > wrapWidth) {
                lines.append(current);
                current = word;
            } else {
                current = candidate;
            }
        }
        lines.append(current);
    }
    double baseline = y;
    for (const QString &line : lines) {
        if (!line.isEmpty())
            g.drawText(QPointF(x, baseline), line);
        baseline += metrics.lineSpacing();
    }
}
