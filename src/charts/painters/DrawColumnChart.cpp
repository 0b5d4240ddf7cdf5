/*
 * Draws an upright column for each value, side by side in one group per table column. The widths
 * and a common scale are derived from the plot box first; the loops then append each column to
 * ChartObjs with its optional shadow, 3-D faces and gradient, followed by its label. Y grows
 * downwards, and shapes are positioned by their centres. ValueLabels gathers the labels, column
 * ends and titles during the loops and is told to place them at the end.
 */
#include "Chart123Graph.h"

#include "AxisTitle.h"
#include "PainterLimits.h"
#include "Shapes.h"
#include "ValueLabels.h"
#include "modThemeStyle.h"

#include <algorithm>
#include <cmath>

using PainterLimits::placeableLength;

void Chart123Graph::DrawColumnChart(bool threeD)
{
    const Chart123Data &data = *ChartData;
    const ThemeStyle &style = *Style;
    const int rows = data.Rows();
    const int columns = data.Columns();

    const float sx = threeD ? -30.0f : 0.0f;
    const float sy = threeD ? 20.0f : 0.0f;
    float groupWidth = style.width;
    if (columns != 1)
        groupWidth = threeD ? (double(style.width) - 20) / columns : double(style.width) / columns;
    const float groupGap = columns == 1 ? 0.0f : float(double(groupWidth) * 0.1);
    // rows is the last row's index, hence rows + 1. A width of 300 with three columns in 2-D gives
    // groups of 100 with gaps of 10; rows at 2 then makes slots of 30 and columns 27 wide.
    const float slotWidth = (double(groupWidth) - double(groupGap)) / (rows + 1);
    const float columnGap = double(slotWidth) * 0.1;
    // Every value equal (all scores 0, say) leaves no range to spread: the columns then
    // stand at the zero level with their labels.
    const double range = data.MaxValue - data.MinValue;
    // In 3-D everything is moved down by sy, so the scale gains that height: with MinValue 0 the
    // tallest column still reaches the plot's top edge.
    float scale = range != 0 ? (double(style.height) + double(sy)) / range : 0.0;
    if (!std::isfinite(scale))
        scale = 0;
    float base = style.y;
    // The zero level is base + style.height, so lifting base leaves room below it. For a height of
    // 200 and values from -50 to 150 in 2-D, scale is 1, base rises by 50 and zero lies 150 below
    // style.y.
    if (data.MinValue < 0) {
        const float lifted = double(style.y) + data.MinValue * double(scale);
        if (std::isfinite(lifted))
            base = lifted;
    }

    ValueLabels labels(ValueLabels::Side::Above);
    int owner = 0;
    for (int i = 0; i < columns; ++i) {
        const float groupStart = double(style.x) + double(slotWidth) / 2
            + double(i) * double(groupWidth) + double(groupGap) / 2;
        for (int j = 0; j <= rows; ++j) {
            const double v = data.ChartData(j, i);
            const ThemeStyle &rowStyle = *data.RowStyle.at(j);

            auto column = std::make_shared<RoundRectShape>();
            column->Width = double(slotWidth) - double(columnGap);
            column->Height = placeableLength(v * double(scale));
            column->X = double(groupStart) + double(j) * double(slotWidth) + double(columnGap) / 2;
            // This comes to base + style.height - Height / 2, which fixes one end at the zero
            // level; a negative Height hangs the column below it.
            column->Y = double(base) + column->Height / 2 + (double(style.height) - column->Height);
            if (threeD) {
                column->X += sx;
                column->Y += sy;
            }
            column->Border = style.FillTransparent;
            column->FillColor = rowStyle.FillColor;
            column->Fill = style.FillTransparent;
            column->BorderColor = rowStyle.BorderColor;

            if (style.Shadow)
                modThemeStyle::ShadowRect(*ChartObjs, toInt32(column->X), toInt32(column->Y),
                                          toInt32(column->Width), toInt32(column->Height));
            ChartObjs->Append(column);
            if (threeD)
                MakeRect3D(*column, slotWidth, false);
            if (style.Gradient)
                modThemeStyle::GradientRect(*ChartObjs, column->FillColor,
                                            modThemeStyle::GetDarkerColor(column->FillColor, -60),
                                            column->X, column->Y, column->Width, column->Height, 0);

            auto label = std::make_shared<StringShape>();
            label->Text = numberText(v);
            label->Fill = style.FillTransparent;
            label->X = column->X;
            label->Y = column->Y - column->Height / 2;
            // Y - Height / 2 is the value end for either sign, so the label moves back into the
            // column: up from a negative end, down from a positive one.
            label->Y += v < 0 ? -10 : 20;
            // A label and its end must carry the same owner number, so owner advances only after
            // setEnd.
            labels.addLabel(*label, owner);
            // Above the top face in 3-D.
            labels.setEnd(owner++, column->Y - std::fabs(column->Height) / 2 - (threeD ? 12 : 0));
            ChartObjs->Append(label);

            if (columns == 1) {
                labels.addTitle(appendAxisTitle(*ChartObjs, data.RowTitle.value(j),
                                                double(xAxis->x) + double(j) * double(slotWidth)
                                                    + double(slotWidth) / 2 + sx,
                                                double(xAxis->y) + sy, style.FillTransparent));
            }
        }
        if (columns > 1) {
            labels.addTitle(appendAxisTitle(*ChartObjs, data.ColumnTitle.value(i),
                                            double(xAxis->x) + double(i) * double(groupWidth)
                                                + double(groupWidth) / 2 + sx,
                                            double(xAxis->y) + sy));
        }
    }
    labels.place();
}
