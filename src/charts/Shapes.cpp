#include "Shapes.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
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

// Saves the painter and sets it up for one shape: aliased, rotated about the shape's centre.
class ShapePainter
{
public:
    ShapePainter(QPainter &painter, const Object2D &shape) : m_painter(painter)
    {
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        if (shape.Rotation != 0)
            m_painter.setTransform(rotationAbout(shape), true);
    }
    ~ShapePainter() { m_painter.restore(); }
    ShapePainter(const ShapePainter &) = delete;
    ShapePainter &operator=(const ShapePainter &) = delete;

private:
    QPainter &m_painter;
};

QRectF rotatedBounds(const Object2D &shape, const QRectF &rect)
{
    if (shape.Rotation == 0)
        return rect;
    return rotationAbout(shape).mapRect(rect);
}

QFont textFont(const StringShape &shape)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, toInt32(shape.TextSize)));
    font.setBold(shape.Bold);
    return font;
}

bool textDrawable(const StringShape &shape)
{
    return placeable(shape) && fillVisible(shape) && !shape.Text.isEmpty()
        && qIsFinite(shape.TextSize) && toInt32(shape.TextSize) >= 1
        && shape.TextSize <= kMaxTextSize;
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
    painter.setBrush(fillBrush(*this));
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
    ShapePainter guard(painter, *this);
    painter.setPen(outlinePen(*this));
    painter.setBrush(fillBrush(*this));
    if (radiusX > 0 && radiusY > 0)
        painter.drawRoundedRect(rect, radiusX, radiusY);
    else
        painter.drawRect(rect);
}

void OvalShape::paint(QPainter &painter) const
{
    if (bounds().isNull())
        return;
    ShapePainter guard(painter, *this);
    painter.setPen(outlinePen(*this));
    painter.setBrush(fillBrush(*this));
    painter.drawEllipse(box());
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
    painter.setBrush(fillBrush(*this));
    painter.drawPath(slice);
}

// --- StringShape ---------------------------------------------------------------------------

QRectF StringShape::bounds() const
{
    if (!textDrawable(*this))
        return {};
    const QFontMetricsF metrics(textFont(*this));
    const double width = metrics.horizontalAdvance(Text);
    const QRectF rect(X - width / 2, Y - metrics.ascent(), width,
                      metrics.ascent() + metrics.descent());
    return rotatedBounds(*this, rect);
}

void StringShape::paint(QPainter &painter) const
{
    if (!textDrawable(*this))
        return;
    const QFont font = textFont(*this);
    const double width = QFontMetricsF(font).horizontalAdvance(Text);
    ShapePainter guard(painter, *this);
    painter.setFont(font);
    painter.setPen(toQColor(FillColor, Fill));
    painter.drawText(QPointF(X - width / 2, Y), Text);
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

QRectF FigureShape::bounds() const
{
    if (m_lines.isEmpty() || !placeable(*this) || !saneLines(m_lines, X, Y))
        return {};
    const bool filled = fillVisible(*this) && figurePolygon(m_lines).size() >= 3;
    if (!filled && !outlineVisible(*this))
        return {};
    // A pixel's worth of margin keeps lines along an axis from having no area.
    const double margin = std::max(outlineMargin(*this), 0.5);
    const QRectF rect
        = linesRect(m_lines).translated(X, Y).adjusted(-margin, -margin, margin, margin);
    return rotatedBounds(*this, rect);
}

void FigureShape::paint(QPainter &painter) const
{
    if (bounds().isNull())
        return;
    ShapePainter guard(painter, *this);
    painter.translate(X, Y);
    const QPolygonF polygon = figurePolygon(m_lines);
    if (fillVisible(*this) && polygon.size() >= 3) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fillBrush(*this));
        painter.drawPolygon(polygon);
    }
    if (outlineVisible(*this)) {
        painter.setPen(outlinePen(*this));
        painter.setBrush(Qt::NoBrush);
        painter.drawLines(m_lines);
    }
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
        painter.setBrush(Qt::NoBrush);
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
    QList<QLineF> lines;
    lines.reserve(m_lines.size());
    for (const Line &line : m_lines)
        lines.append(line.line);
    if (!saneLines(lines, X, Y))
        return {};
    return rotatedBounds(*this, linesRect(lines).translated(X, Y).adjusted(-0.5, -0.5, 0.5, 0.5));
}

void GradientShape::paint(QPainter &painter) const
{
    if (bounds().isNull())
        return;
    ShapePainter guard(painter, *this);
    painter.translate(X, Y);
    QPen pen(Qt::black, 1);
    for (const Line &line : m_lines) {
        pen.setColor(toQColor(line.colour));
        painter.setPen(pen);
        painter.drawLine(line.line);
    }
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
