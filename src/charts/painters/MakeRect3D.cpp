/*
 * Gives a column's front rectangle depth by appending a slanted top and a right side to ChartObjs;
 * the front itself is not appended here.
 */
#include "Chart123Graph.h"

#include "BoxFace.h"
#include "Shapes.h"
#include "modThemeStyle.h"

#include <cmath>

void Chart123Graph::MakeRect3D(const RoundRectShape &shape, float width, bool skipEnd)
{
    // X and Y are the centre, and a negative Height counts by its size: Y 100 with Height -40
    // spans 80 to 120.
    const float left = shape.X - shape.Width / 2;
    const float top = shape.Y - std::fabs(shape.Height) / 2;
    const float right = double(left) + shape.Width;
    const float bottom = double(top) + std::fabs(shape.Height);
    // A front that fills its slot (a stack segment) gets the deeper box.
    const bool fillsSlot = double(width) / shape.Width == 1;
    // Both depths keep the ratio 5 to 6, so slanted edges run at the same angle in either box.
    const float dx = fillsSlot ? 15 : 10;
    const float dy = fillsSlot ? 18 : 12;

    // skipEnd drops only the top and its gradient; the side is still appended.
    if (!skipEnd) {
        auto topFace = boxFace({left, top}, {double(left) + dx, double(top) - dy},
                               {double(right) + dx, double(top) - dy}, {right, top}, shape,
                               modThemeStyle::GetDarkerColor(shape.FillColor, 10));
        topFace->Fill = shape.Fill;
        ChartObjs->Append(topFace);
        if (Style->Gradient)
            modThemeStyle::GradientRectAngle(*ChartObjs, int(dy), topFace->FillColor,
                                             modThemeStyle::GetDarkerColor(topFace->FillColor, -60),
                                             toInt32(left), top, dx, shape.Width, 1);
    }

    ChartObjs->Append(boxFace({right, top}, {double(right) + dx, double(top) - dy},
                              {double(right) + dx, double(bottom) - dy}, {right, bottom}, shape,
                              modThemeStyle::GetDarkerColor(shape.FillColor, -60)));
}
