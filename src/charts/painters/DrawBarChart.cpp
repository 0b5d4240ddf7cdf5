/*
 * Draws a horizontal bar for each value, in bands: one band per column, one slot per row inside
 * it. Sizes come first, from the plot box and the value range; each bar then goes into ChartObjs,
 * with its shadow, 3-D faces, gradient and label as the style and threeD ask. Labels and titles
 * are also handed to a ValueLabels object, whose place() has to come last, once it has been given
 * all of them.
 */
#include "Chart123Graph.h"

#include "AxisTitle.h"
#include "Shapes.h"
#include "ValueLabels.h"
#include "modThemeStyle.h"

#include <cmath>
#include <memory>

namespace {

// A broken or zero range, or a broken value, lays its bars at the zero level: a chart of
// nothing but zeros is still drawn, with its labels.
double finiteOrZero(double value)
{
    return qIsFinite(value) ? value : 0;
}

} // namespace

void Chart123Graph::DrawBarChart(bool threeD)
{
    const Chart123Data &data = *ChartData;
    const ThemeStyle &plot = *Style;
    const int rows = data.Rows();
    const int columns = data.Columns();

    const float sx = threeD ? -30 : 0;
    const float sy = threeD ? 20 : 0;
    const float bandHeight
        = columns == 1 ? plot.height : float((double(plot.height) - (threeD ? 15 : 5)) / columns);
    const float bandGap = columns == 1 ? 0 : double(bandHeight) * 0.1;
    // Rows() is the last row's index, so a band has rows + 1 slots, and -1 would divide by zero. A
    // band of 100 with a gap of 10 and rows at 2 gives slots of 30 and bars 27 high.
    const float slotHeight
        = rows >= 0 ? float((double(bandHeight) - bandGap) / (double(rows) + 1)) : 0.0f;
    const float barGap = double(slotHeight) * 0.1;
    const double range = data.MaxValue - data.MinValue;
    // The longest bar ends where its 3-D end face still fits in the plot.
    const float faceRun = threeD ? kBarFaceRun : 0;
    // sx is negative in 3-D, so subtracting it adds the 30 by which the bars are moved left below.
    const double scale = range != 0 ? finiteOrZero((double(plot.width) - sx - faceRun) / range) : 0;
    // With a width of 300 and values from -50 to 100 in 2-D, scale is 2 and the zero level lies
    // 100 right of plot.x.
    float base = data.MinValue < 0 ? float(plot.x - finiteOrZero(data.MinValue * scale)) : plot.x;
    if (!qIsFinite(base)) // beyond single range
        base = plot.x;

    ValueLabels labels(ValueLabels::Side::Right);
    int owner = 0;
    for (int i = columns - 1; i >= 0; --i) {
        const float bandStart
            = double(plot.y) + double(slotHeight) / 2 + i * double(bandHeight) + bandGap / 2.0;
        for (int j = rows; j >= 0; --j) {
            const double v = data.ChartData(j, i);
            const ThemeStyle &rowStyle = *data.RowStyle.at(j);
            auto bar = std::make_shared<RoundRectShape>();
            bar->Height = double(slotHeight) - barGap;
            bar->Width = finiteOrZero(v * scale);
            bar->Y = double(float(double(bandStart) + j * double(slotHeight))) + barGap / 2.0;
            // X is the centre; a negative Width puts it left of base, so one sum serves both
            // signs.
            bar->X = double(base) + bar->Width / 2;
            if (threeD) {
                bar->X += sx;
                bar->Y += sy;
            }
            bar->Border = plot.FillTransparent;
            bar->FillColor = rowStyle.FillColor;
            bar->Fill = plot.FillTransparent;
            bar->BorderColor = RGB(0, 0, 0);
            if (plot.Shadow)
                modThemeStyle::ShadowRect(*ChartObjs, toInt32(bar->X), toInt32(bar->Y),
                                          toInt32(bar->Width), toInt32(bar->Height));
            // This shift has to precede MakeRect3DHorz, the gradient and the label, which take
            // their position from the bar.
            if (threeD && columns > 1)
                bar->Y += double(bandHeight) * 0.2;
            ChartObjs->Append(bar);
            if (threeD)
                MakeRect3DHorz(*bar, slotHeight, false);
            if (plot.Gradient)
                modThemeStyle::GradientRect(*ChartObjs, rowStyle.GradientColor, bar->FillColor,
                                            bar->X, bar->Y, bar->Width, bar->Height, 1);

            auto label = std::make_shared<StringShape>();
            label->Text = numberText(v);
            label->Fill = plot.FillTransparent;
            label->X = bar->X + bar->Width / 2;
            label->Y = bar->Y + bar->Height / 2 - 3;
            // The label starts 15 inside the bar's value end, which is the left end when v is
            // negative.
            label->X += v < 0 ? 15 : -15;
            labels.addLabel(*label, owner);
            // Past the end face in 3-D.
            labels.setEnd(owner++, bar->X + std::fabs(bar->Width) / 2 + faceRun);
            ChartObjs->Append(label);

            if (columns == 1) {
                labels.addTitle(appendAxisTitle(
                    *ChartObjs, data.RowTitle.value(j), double(yAxis->x) + sx,
                    double(yAxis->y) + j * double(slotHeight) + double(slotHeight) / 2 + sy,
                    plot.FillTransparent));
            }
        }
        if (columns > 1) {
            labels.addTitle(appendAxisTitle(
                *ChartObjs, data.ColumnTitle.value(i), double(yAxis->x) + sx,
                double(yAxis->y) + i * double(bandHeight) + double(bandHeight) / 2 + sy,
                plot.FillTransparent, -1.57));
        }
    }
    labels.place();
}
