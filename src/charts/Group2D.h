#pragma once

#include "Shapes.h"

#include <QList>

#include <memory>

// An ordered group of shapes, drawn first to last, later ones over earlier ones.
class Group2D : public Object2D
{
public:
    void Append(std::shared_ptr<Object2D> shape);
    // Puts the shape at `index`, 0 beneath all; an index beyond the end appends.
    void Insert(int index, std::shared_ptr<Object2D> shape);
    int Count() const { return int(m_shapes.size()); }
    const std::shared_ptr<Object2D> &Item(int index) const { return m_shapes.at(index); }
    // The shape at `index` as a T, or null when it is none.
    template<class T>
    std::shared_ptr<T> itemAs(int index) const
    {
        return index >= 0 && index < Count() ? std::dynamic_pointer_cast<T>(m_shapes.at(index))
                                             : nullptr;
    }

    // Paints the members; those wholly outside the painter's target are skipped.
    void paint(QPainter &painter) const override;
    QRectF bounds() const override;

private:
    QList<std::shared_ptr<Object2D>> m_shapes;
};

// Draws a shape or group into g shifted by (x, y).
void DrawObject(QPainter &g, const Object2D &shape, double x, double y);
