/*
 * Draws one upright stack per table column, with a segment for each row laid on those before it.
 * The height already used is kept per column in stacked and grows after each segment, so rows have
 * to be handled in order. Each segment is appended to ChartObjs with its optional 3-D faces and
 * gradient, then its label. ValueLabels gets the stack's end and title after its last row, and
 * does the placing once all stacks are drawn.
 */
#include "Chart123Graph.h"

#include "AxisTitle.h"
#include "PainterLimits.h"
#include "Shapes.h"
#include "ValueLabels.h"
#include "modThemeStyle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using PainterLimits::placeableLength;

void Chart123Graph::DrawStackedColumnChart(bool threeD)
{
    const Chart123Data &data = *ChartData;
    const ThemeStyle &style = *Style;
    const int rows = data.Rows();
    const int columns = data.Columns();

    // The height already stacked in each column.
    std::vector<float> stacked(std::size_t(std::max(columns, 0)), 0.0f);
    const float sx = threeD ? -30.0f : 0.0f;
    const float sy = threeD ? 20.0f : 0.0f;
    const float groupWidth = double(style.width) / double(float(columns));
    const float groupGap = double(groupWidth) * 0.1;
    const float columnWidth = double(groupWidth) - double(groupGap);
    const float firstCentre = double(style.x) + double(columnWidth) / 2;
    const double scale = GetStackedScale(style.height, threeD);

    ValueLabels labels(ValueLabels::Side::Above);
    for (int c = 0; c < columns; ++c) {
        // The counters are Singles: their products and sums with Singles stay Singles.
        const float counter = float(c);
        // Y grows downwards, so the highest point is the smallest y; starting at infinity lets the
        // first segment set it.
        double stackTop = std::numeric_limits<double>::infinity();
        for (int r = 0; r <= rows; ++r) {
            const double v = data.ChartData(r, c);
            const ThemeStyle &rowStyle = *data.RowStyle.at(r);

            auto segment = std::make_shared<RoundRectShape>();
            segment->Width = columnWidth;
            segment->Height = placeableLength(v * scale);
            const float start = firstCentre + counter * groupWidth;
            segment->X = double(start) + double(groupGap) / 2;
            // The segment's lower end sits stacked[c] above the floor. In a plot 200 high, scaled
            // heights of 30 and 50 put the centres at 185 and 145 below style.y, covering 170 to
            // 200 and 120 to 170.
            segment->Y = double(style.y) + segment->Height / 2
                + (double(style.height) - segment->Height) - double(stacked[c]);
            segment->Border = 100;
            segment->FillColor = rowStyle.FillColor;
            segment->Fill = rowStyle.FillTransparent;
            segment->BorderColor = RGB(0, 0, 0);
            if (threeD) {
                segment->X += double(sx) / 2;
                segment->Y += sy;
            }
            segment->CornerHeight = 0;
            segment->CornerWidth = 0;
            ChartObjs->Append(segment);

            // The last argument is true for segments that have another one above them and false
            // for the top one.
            if (threeD)
                MakeRect3D(*segment, columnWidth, r != rows);
            if (style.Gradient)
                modThemeStyle::GradientRect(*ChartObjs, segment->FillColor,
                                            modThemeStyle::GetDarkerColor(segment->FillColor, -60),
                                            segment->X, segment->Y, segment->Width, segment->Height,
                                            0);

            auto label = std::make_shared<StringShape>();
            label->Text = numberText(v);
            label->X = segment->X;
            label->Y = segment->Y - segment->Height / 2 + 15;
            // All labels of a stack share the owner number c, matching the single setEnd call made
            // for that stack.
            labels.addLabel(*label, c);
            stackTop = std::min(stackTop, segment->Y - std::fabs(segment->Height) / 2);
            ChartObjs->Append(label);

            // Adds the Height as drawn, not v * scale, so the next segment starts exactly where
            // this one ends.
            stacked[c] = double(stacked[c]) + segment->Height;
        }
        // Above the top face in 3-D.
        labels.setEnd(c, stackTop - (threeD ? 18 : 0));
        const float offset = double(xAxis->x) + double(counter * groupWidth);
        labels.addTitle(appendAxisTitle(*ChartObjs, data.ColumnTitle.value(c),
                                        double(offset) + double(groupWidth) / 2 + sx,
                                        double(xAxis->y) + sy));
    }
    labels.place();
}
