#include "Group2D.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// The part of the painter's logical plane that can show anything. The device's size in its
// own units is never smaller than its logical size, so a high-density surface is covered too.
QRectF paintTarget(const QPainter &painter)
{
    if (painter.hasClipping())
        return painter.clipBoundingRect();
    const QPaintDevice *device = painter.device();
    if (!device)
        return {};
    const QRectF deviceRect(0, 0, device->width(), device->height());
    bool invertible = false;
    const QTransform toLogical = painter.combinedTransform().inverted(&invertible);
    return invertible ? toLogical.mapRect(deviceRect) : QRectF();
}

// Closed comparisons, so that a shape of no width or height on the target still counts.
bool touches(const QRectF &shape, const QRectF &target)
{
    return shape.left() <= target.right() && shape.right() >= target.left()
        && shape.top() <= target.bottom() && shape.bottom() >= target.top();
}

} // namespace

void Group2D::Append(std::shared_ptr<Object2D> shape)
{
    m_shapes.append(std::move(shape));
}

void Group2D::Insert(int index, std::shared_ptr<Object2D> shape)
{
    m_shapes.insert(std::clamp(index, 0, Count()), std::move(shape));
}

void Group2D::paint(QPainter &painter) const
{
    if (!painter.isActive())
        return;
    const QRectF target = paintTarget(painter).normalized();
    if (target.isNull())
        return;
    // Shapes leave their pen, brush and font behind rather than each saving the painter;
    // one save for the group puts the caller's back.
    painter.save();
    for (const std::shared_ptr<Object2D> &shape : m_shapes) {
        if (!shape)
            continue;
        const QRectF area = shape->bounds();
        if (!area.isNull() && touches(area.normalized(), target))
            shape->paint(painter);
    }
    painter.restore();
}

QRectF Group2D::bounds() const
{
    bool any = false;
    QRectF all;
    for (const std::shared_ptr<Object2D> &shape : m_shapes) {
        const QRectF area = shape ? shape->bounds().normalized() : QRectF();
        if (area.isNull())
            continue;
        if (!any) {
            all = area;
            any = true;
            continue;
        }
        all.setLeft(std::min(all.left(), area.left()));
        all.setTop(std::min(all.top(), area.top()));
        all.setRight(std::max(all.right(), area.right()));
        all.setBottom(std::max(all.bottom(), area.bottom()));
    }
    return all;
}

void DrawObject(QPainter &g, const Object2D &shape, double x, double y)
{
    if (!allFinite(x, y))
        return;
    g.save();
    g.translate(x, y);
    shape.paint(g);
    g.restore();
}
