#pragma once

#include "Shapes.h"

#include <QPointF>

#include <memory>

// A face of a 3-D column or bar: the path p1, p2, p3, p4, whose fourth side (p4 back to p1)
// is the front's own edge, outlined as the front is and filled with `fill`.
inline std::shared_ptr<FigureShape> boxFace(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                                            const QPointF &p4, const Object2D &front, Color fill)
{
    auto face = std::make_shared<FigureShape>();
    face->AddLine(p1.x(), p1.y(), p2.x(), p2.y());
    face->AddLine(p2.x(), p2.y(), p3.x(), p3.y());
    face->AddLine(p3.x(), p3.y(), p4.x(), p4.y());
    face->Border = front.Border;
    face->BorderColor = front.BorderColor;
    face->FillColor = fill;
    return face;
}
