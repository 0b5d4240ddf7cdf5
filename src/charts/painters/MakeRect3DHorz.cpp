#include "Chart123Graph.h"

#include "BoxFace.h"
#include "Shapes.h"
#include "modThemeStyle.h"

#include <cmath>
#include <memory>

void Chart123Graph::MakeRect3DHorz(const RoundRectShape &bar, float size, bool continues)
{
    const float w = std::fabs(bar.Width);
    const float h = std::fabs(bar.Height);
    const float left = bar.X - double(w) / 2;
    const float right = double(left) + w;
    const float top = bar.Y - double(h) / 2;
    const float bottom = double(top) + h;
    // A bar out of single range has no faces to show.
    if (!allFinite(left, right, top, bottom))
        return;
    // A bar that fills its slot is a stacked segment: a flatter top keeps the stack readable.
    // A bar of height 0 never fills it.
    const bool fillsSlot = bar.Height != 0 && double(size) / bar.Height == 1;
    const int rise = toInt32(fillsSlot ? bar.Height / 4 : bar.Height / 3);
    constexpr float run = kBarFaceRun;

    if (!continues) {
        ChartObjs->Append(boxFace({right, top}, {double(right) + run, double(top) - rise},
                                  {double(right) + run, double(bottom) - rise}, {right, bottom},
                                  bar, modThemeStyle::GetDarkerColor(bar.FillColor, -30)));
    }

    auto lid = boxFace({left, top}, {double(left) + run, double(top) - rise},
                       {double(right) + run, double(top) - rise}, {right, top}, bar,
                       modThemeStyle::GetDarkerColor(bar.FillColor, 10));
    lid->Fill = bar.Fill;
    ChartObjs->Append(lid);

    if (Style->Gradient)
        modThemeStyle::GradientRectAngle(*ChartObjs, rise, bar.FillColor,
                                         modThemeStyle::GetDarkerColor(bar.FillColor, -50),
                                         toInt32(right), top, run, h, 0);
}
