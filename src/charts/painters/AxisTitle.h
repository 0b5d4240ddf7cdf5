#pragma once

#include "Group2D.h"
#include "Shapes.h"

#include <memory>

// Appends the title of a row or column under (or beside) the plot, centred at (x, y), at
// `opacity` per cent and turned by `rotation` radians.
inline void appendAxisTitle(Group2D &group, const QString &text, double x, double y,
                            double opacity = 100, double rotation = 0)
{
    auto title = std::make_shared<StringShape>();
    title->Text = text;
    title->Fill = opacity;
    title->X = x;
    title->Y = y;
    title->Rotation = rotation;
    group.Append(std::move(title));
}
