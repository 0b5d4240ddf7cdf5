#pragma once

#include "Group2D.h"
#include "Shapes.h"

#include <QRectF>

#include <memory>

// Appends the title of a row or column under (or beside) the plot, centred at (x, y), at
// `opacity` per cent and turned by `rotation` radians.
inline StringShape &appendAxisTitle(Group2D &group, const QString &text, double x, double y,
                                    double opacity = 100, double rotation = 0)
{
    auto title = std::make_shared<StringShape>();
    title->Text = text;
    title->Fill = opacity;
    title->X = x;
    title->Y = y;
    title->Rotation = rotation;
    StringShape &appended = *title;
    group.Append(std::move(title));
    return appended;
}

// Moves a title left by as much as it reaches past the right edge of `box`: the last column
// of a line or area chart stands on the plot's right edge, where half its title would be cut.
// An empty box moves nothing.
inline void keepInside(StringShape &title, const QRectF &box)
{
    if (box.isEmpty())
        return;
    const double over = title.bounds().right() - box.right();
    if (over > 0)
        title.X -= over;
}
